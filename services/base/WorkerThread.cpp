#include "services/base/WorkerThread.h"

#include <utility>

namespace kx {

WorkerThread::~WorkerThread() {
  RequestStop();
  Join();
}

void WorkerThread::Start(Run run, std::function<void()> onFinished) {
  if (started_ || Finished()) return;
  started_ = true;
  thread_ = std::jthread([this, run = std::move(run), onFinished = std::move(onFinished)] {
    Execute(run);
    if (onFinished) onFinished();
  });
}

void WorkerThread::RunHere(const Run& run) {
  if (started_) return;
  started_ = true;
  Execute(run);
}

void WorkerThread::Join() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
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
  result_.store(result, std::memory_order_release);
  finished_.store(true, std::memory_order_release);
}

} // namespace kx
