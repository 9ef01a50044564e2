#pragma once
// ThreadPool: threads kept for the next job instead of ending with it.
//
// An open starts a dozen short jobs (the parse threads, the merge, link
// resolution, the state codes, the navigation list, the statistics). A new
// thread for each costs its creation, its allocator heap's set-up and, when
// it ends, the allocator's sweep of everything that heap holds: together a
// few milliseconds of an open that takes twenty.
//
// Run never waits for a free thread: with none idle it starts another, so
// a job may hand work to the pool and wait for it. Threads are kept until
// the pool is destroyed; the destructor lets running jobs finish and joins
// every thread. A job must not throw (what escapes is caught and dropped:
// jobs report their own failures).
//
// Thread rules: Run from any thread; a Task's Wait and Done from any
// thread but the one running its job.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kx {

class ThreadPool {
public:
  // A job handed to the pool.
  class Task {
  public:
    Task() = default;
    bool Valid() const noexcept { return done_ != nullptr; }
    // Returns once the job has returned and its captures are destroyed.
    void Wait() const;
    // The same, giving up after timeout; true when the job is done.
    bool WaitFor(std::chrono::milliseconds timeout) const;
    bool Done() const;

  private:
    friend class ThreadPool;
    struct Completion {
      std::mutex mutex;
      std::condition_variable ended;
      bool done = false;
    };
    explicit Task(std::shared_ptr<Completion> done) : done_(std::move(done)) {}
    std::shared_ptr<Completion> done_;
  };

  ThreadPool() = default;
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  Task Run(std::function<void()> job);
  // Threads started so far (tests).
  std::size_t ThreadCount() const;

private:
  struct Worker {
    std::thread thread;
    std::condition_variable wake;
    std::function<void()> job;
    std::shared_ptr<Task::Completion> done;
  };
  void Loop(Worker& worker);

  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<Worker*> idle_;
  bool quit_ = false;
};

} // namespace kx
