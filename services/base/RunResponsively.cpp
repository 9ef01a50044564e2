#include "services/base/RunResponsively.h"

#include <chrono>
#include <exception>
#include <optional>

#include "services/base/FrontEnd.h"
#include "services/base/ThreadPool.h"

namespace kx {

namespace {
// Short work (a small file) ends well within one interval: waking when it
// ends, rather than at the next tick, keeps the open from idling.
constexpr std::chrono::milliseconds kEventInterval{20};
} // namespace

void RunResponsively(FrontEnd& frontEnd, const std::function<void()>& work, ThreadPool* pool) {
  // Without a pool, one of its own: one thread, ended on return.
  std::optional<ThreadPool> own;
  if (!pool) pool = &own.emplace();
  std::exception_ptr failure;
  const ThreadPool::Task task = pool->Run([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  WaitResponsively(frontEnd, task);
  if (failure) std::rethrow_exception(failure);
}

void WaitResponsively(FrontEnd& frontEnd, const ThreadPool::Task& task) {
  do {
    frontEnd.ProcessPendingEvents();
  } while (!task.WaitFor(kEventInterval));
}

} // namespace kx
