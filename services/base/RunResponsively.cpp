#include "services/base/RunResponsively.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "services/base/FrontEnd.h"

namespace kx {

void RunResponsively(FrontEnd& frontEnd, const std::function<void()>& work) {
  std::atomic<bool> done{false};
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    done.store(true, std::memory_order_release);
  });
  while (!done.load(std::memory_order_acquire)) {
    frontEnd.ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

} // namespace kx
