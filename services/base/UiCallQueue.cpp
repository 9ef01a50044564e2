/*
 * Post and Later append to pending_, and RunPending drains it on the UI thread; queued_ numbers
 * each queued call and done_ counts those run.
 */
#include "services/base/UiCallQueue.h"

namespace kx {

void UiCallQueue::RunPending() {
  std::unique_lock lock(mutex_);
  while (!pending_.empty()) {
    std::function<void()> call = std::move(pending_.front());
    pending_.pop_front();
    lock.unlock();
    call();
    lock.lock();
    ++done_;
    ran_.notify_all();
  }
}

void UiCallQueue::Post(std::function<void()> call, bool wait) {
  if (std::this_thread::get_id() == uiThread_) {
    call();
    return;
  }
  std::unique_lock lock(mutex_);
  pending_.push_back(std::move(call));
  const unsigned long long ticket = ++queued_;
  // Calls run in queue order, so done_ reaching this ticket means this call has run.
  if (wait) ran_.wait(lock, [&] { return done_ >= ticket; });
}

void UiCallQueue::Later(std::function<void()> call) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(call));
  ++queued_;
}

} // namespace kx
