#pragma once
// Long work on the user-interface thread's behalf: the work runs on a
// worker thread while the calling thread keeps the window alive
// (FrontEnd::ProcessPendingEvents), and returns when it is done. An
// exception of the work is thrown again on the calling thread.
//
// The caller must make sure that nothing the window may do meanwhile
// touches what the work uses (the open sequence refuses commands while it
// is busy).

#include <functional>

#include "services/base/ThreadPool.h"

namespace kx {

class FrontEnd;

// With a pool, the work runs on one of its threads.
void RunResponsively(FrontEnd& frontEnd, const std::function<void()>& work,
                     ThreadPool* pool = nullptr);
// Keeps the window alive the same way until task (already running) is done.
void WaitResponsively(FrontEnd& frontEnd, const ThreadPool::Task& task);

} // namespace kx
