#pragma once
// WorkerThread: the one shape of the program's worker threads (the parse
// threads, the state-extraction thread and the statistics thread): a thread
// of its own or one lent by a ThreadPool, a stop request the run polls
// through its stop token, the run's result and a finished flag.
//
// A run returns its WorkerResult; an exception that escapes it counts as
// HaltedAbnormally. The result is stored first, then Finished() becomes
// true, then the completion call (if any) runs on the worker thread. That
// call must not wait for the owning thread (use FrontEnd::RunOnUiThread
// without waiting), or a close that joins the worker would deadlock.
//
// Thread rules: Start, RunHere, Join and the destructor on the owning
// thread; RequestStop, StopRequested, Result and Finished from any thread.
// The destructor asks the run to stop and waits for it, so an owner that
// holds one as its last member has the worker gone before the data the run
// reads.

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

#include "services/base/ThreadPool.h"

namespace kx {

// The numbers are what the debug log prints ("... Finished with code: 1").
enum class WorkerResult : int {
  Running = 0,
  Completed = 1,
  HaltedAbnormally = 2,
  Terminated = 3,
};

// "0" to "3", for the log lines.
inline std::string CodeText(WorkerResult result) {
  return std::to_string(static_cast<int>(result));
}

class WorkerThread {
public:
  using Run = std::function<WorkerResult(std::stop_token)>;

  WorkerThread() = default;
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Runs run on a new thread (on one of pool's, when given), then onFinished
  // (may be empty) on that thread. Only once: a worker that started or
  // finished ignores further calls. The pool must outlive this object.
  void Start(Run run, std::function<void()> onFinished = {}, ThreadPool* pool = nullptr);
  // The same run on the calling thread (tests, and callers without threads).
  void RunHere(const Run& run);

  // Asks the run to end; a request made before Start holds for the run.
  void RequestStop() noexcept { stop_.request_stop(); }
  bool StopRequested() const noexcept { return stop_.stop_requested(); }
  // Waits for a started run; returns at once otherwise or on the worker.
  void Join();

  WorkerResult Result() const noexcept { return result_.load(std::memory_order_acquire); }
  // True once the run has returned: what it made may be read.
  bool Finished() const noexcept { return finished_.load(std::memory_order_acquire); }

private:
  void Execute(const Run& run);

  std::stop_source stop_;
  std::atomic<WorkerResult> result_{WorkerResult::Running};
  std::atomic<bool> finished_{false};
  bool started_ = false;
  std::jthread thread_;
  ThreadPool::Task task_;
  std::atomic<std::thread::id> runner_{};
};

} // namespace kx
