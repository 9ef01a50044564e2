/*
 * Start and RunHere both end in Execute, which stores the run's result and then sets finished_;
 * started_ makes them one-shot, and runner_ lets Join spot a call made from the worker itself.
 */
#include "services/base/WorkerThread.h"

#include <utility>

namespace kx {

WorkerThread::~WorkerThread() {
  RequestStop();
  Join();
}

void WorkerThread::Start(Run run, std::function<void()> onFinished, ThreadPool* pool) {
  if (started_ || Finished()) return;
  started_ = true;
  auto job = [this, run = std::move(run), onFinished = std::move(onFinished)] {
    // Recorded so that a Join from onFinished or from the run returns instead of joining its own
    // thread.
    runner_.store(std::this_thread::get_id());
    Execute(run);
    if (onFinished) onFinished();
  };
  if (pool)
    task_ = pool->Run(std::move(job));
  else
    thread_ = std::jthread(std::move(job));
}

void WorkerThread::RunHere(const Run& run) {
  if (started_) return;
  started_ = true;
  Execute(run);
}

void WorkerThread::Join() {
  if (runner_.load() == std::this_thread::get_id()) return;
  if (thread_.joinable()) thread_.join();
  task_.Wait();
}

void WorkerThread::Execute(const Run& run) {
  result_.store(WorkerResult::Running, std::memory_order_release);
  WorkerResult result = WorkerResult::HaltedAbnormally;
  try {
    result = run(stop_.get_token());
  } catch (...) {
    // The runs report their own failures; this only keeps one that slipped
    // through from ending the program.
    result = WorkerResult::HaltedAbnormally;
  }
  // Release stores in this order let a reader that sees Finished() also see the result and what
  // the run made.
  result_.store(result, std::memory_order_release);
  finished_.store(true, std::memory_order_release);
}

} // namespace kx
