#pragma once
// WorkerJob: the face that every job running on a worker thread of its own
// shows its owner (the state extraction, the statistics): start it, ask it
// to stop, wait for it, run it on the calling thread in a test, and read
// how it ended. A job derives from it and writes Run; the thread itself is
// a WorkerThread.
//
// Lifetime: the derived job's members go before this base, and its run may
// still be reading them, so a derived destructor calls StopAndJoin first.
// The model a job reads must outlive the job.
//
// Thread rules: Start, Execute, Join, StopAndJoin and the destructor on the
// owning thread; RequestStop, ResultCode and Finished from any thread.

#include <functional>
#include <stop_token>

#include "services/base/WorkerThread.h"

namespace kx {

class WorkerJob {
public:
  WorkerJob(const WorkerJob&) = delete;
  WorkerJob& operator=(const WorkerJob&) = delete;

  // Runs the job on a new thread (one of pool's, when given; the pool must
  // outlive the job); onFinished (may be empty) is then called on that
  // thread once Finished() is true. It must not wait for the owning thread
  // (use FrontEnd::RunOnUiThread without waiting). Only once.
  void Start(std::function<void()> onFinished = {}, ThreadPool* pool = nullptr);
  // The whole run on the calling thread (tests). Only once.
  void Execute();
  // The run ends at its next check of the stop token (Terminated).
  void RequestStop() noexcept { worker_.RequestStop(); }
  // Waits for a started run; returns at once otherwise.
  void Join() { worker_.Join(); }

  WorkerResult ResultCode() const noexcept { return worker_.Result(); }
  // True once the run has returned: what it made may be read.
  bool Finished() const noexcept { return worker_.Finished(); }

protected:
  WorkerJob() = default;
  virtual ~WorkerJob();
  void StopAndJoin() {
    RequestStop();
    Join();
  }

private:
  // The job's work; returns how it ended. An exception that escapes counts
  // as HaltedAbnormally.
  virtual WorkerResult Run(std::stop_token stop) = 0;

  WorkerThread worker_;
};

} // namespace kx
