#pragma once
// The calls worker threads hand to the user-interface thread, for the front
// ends without an event loop of their own (kinvex-cli, the tests): queued
// until the UI thread processes pending events, as a window would run them.
// The UI thread is the one that created the queue.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kx {

class UiCallQueue {
public:
  // From the UI thread the call runs at once; from any other it waits in
  // the queue, and with wait the caller blocks until it has run.
  void Post(std::function<void()> call, bool wait);
  // From any thread, the UI thread too: the call waits for RunPending.
  void Later(std::function<void()> call);
  // UI thread: runs every call queued so far, and those they queue.
  void RunPending();

private:
  const std::thread::id uiThread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable ran_;
  std::deque<std::function<void()>> pending_;
  unsigned long long queued_ = 0, done_ = 0;
};

} // namespace kx
