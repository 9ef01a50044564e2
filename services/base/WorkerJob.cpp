/*
 * Start and Execute both pass the WorkerThread a lambda calling the virtual Run; the destructor
 * stops and joins the run.
 */
#include "services/base/WorkerJob.h"

#include <utility>

namespace kx {

WorkerJob::~WorkerJob() {
  StopAndJoin();
}

void WorkerJob::Start(std::function<void()> onFinished, ThreadPool* pool) {
  worker_.Start([this](std::stop_token stop) { return Run(stop); }, std::move(onFinished), pool);
}

void WorkerJob::Execute() {
  worker_.RunHere([this](std::stop_token stop) { return Run(stop); });
}

} // namespace kx
