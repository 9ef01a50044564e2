#include "services/base/RunResponsively.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "services/base/FrontEnd.h"

namespace kx {

void RunResponsively(FrontEnd& frontEnd, const std::function<void()>& work) {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard lock(mutex);
    done = true;
    finished.notify_one();
  });
  // Short work (a small file) ends well within one interval: waking when
  // it ends, rather than at the next tick, keeps the open from idling.
  std::unique_lock lock(mutex);
  while (!done) {
    lock.unlock();
    frontEnd.ProcessPendingEvents();
    lock.lock();
    finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
  }
  lock.unlock();
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

} // namespace kx
