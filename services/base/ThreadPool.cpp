#include "services/base/ThreadPool.h"

namespace kx {

void ThreadPool::Task::Wait() const {
  if (!done_) return;
  std::unique_lock lock(done_->mutex);
  done_->ended.wait(lock, [this] { return done_->done; });
}

bool ThreadPool::Task::WaitFor(std::chrono::milliseconds timeout) const {
  if (!done_) return true;
  std::unique_lock lock(done_->mutex);
  return done_->ended.wait_for(lock, timeout, [this] { return done_->done; });
}

bool ThreadPool::Task::Done() const {
  if (!done_) return true;
  std::lock_guard lock(done_->mutex);
  return done_->done;
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    for (const auto& worker : workers_)
      worker->wake.notify_one();
  }
  for (const auto& worker : workers_)
    worker->thread.join();
}

ThreadPool::Task ThreadPool::Run(std::function<void()> job) {
  auto done = std::make_shared<Task::Completion>();
  std::lock_guard lock(mutex_);
  if (!idle_.empty()) {
    Worker* worker = idle_.back();
    idle_.pop_back();
    worker->job = std::move(job);
    worker->done = done;
    worker->wake.notify_one();
    return Task(std::move(done));
  }
  auto worker = std::make_unique<Worker>();
  worker->job = std::move(job);
  worker->done = done;
  Worker& started = *worker;
  workers_.push_back(std::move(worker));
  try {
    // It waits for the lock held here before it looks at its job.
    started.thread = std::thread([this, &started] { Loop(started); });
  } catch (...) {
    workers_.pop_back();
    throw;
  }
  return Task(std::move(done));
}

std::size_t ThreadPool::ThreadCount() const {
  std::lock_guard lock(mutex_);
  return workers_.size();
}

void ThreadPool::Loop(Worker& worker) {
  std::unique_lock lock(mutex_);
  for (;;) {
    worker.wake.wait(lock, [&] { return worker.job || quit_; });
    if (!worker.job) return;
    std::function<void()> job = std::move(worker.job);
    worker.job = nullptr;
    std::shared_ptr<Task::Completion> done = std::move(worker.done);
    lock.unlock();
    try {
      job();
    } catch (...) {
    }
    // Before the waiter hears of it: the job's captures may refer to what
    // the waiter frees next.
    job = nullptr;
    lock.lock();
    // Idle before the waiter hears of it too, so that a job it starts next
    // gets this thread rather than a new one.
    idle_.push_back(&worker);
    {
      std::lock_guard ended(done->mutex);
      done->done = true;
    }
    done->ended.notify_all();
    done.reset();
  }
}

} // namespace kx
