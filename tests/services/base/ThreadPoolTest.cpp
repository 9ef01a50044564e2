#include "services/base/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "services/base/WorkerThread.h"

namespace kx {
namespace {

TEST(ThreadPoolTest, KeepsOneThreadForJobsOneAfterAnother) {
  ThreadPool pool;
  std::vector<std::thread::id> ran(5);
  for (auto& id : ran)
    pool.Run([&id] { id = std::this_thread::get_id(); }).Wait();
  EXPECT_EQ(pool.ThreadCount(), 1u);
  for (const auto& id : ran)
    EXPECT_EQ(id, ran.front());
  EXPECT_NE(ran.front(), std::this_thread::get_id());
}

// A job's captures may refer to what its waiter frees next.
TEST(ThreadPoolTest, WaitReturnsAfterTheJobsCapturesAreGone) {
  ThreadPool pool;
  auto held = std::make_shared<int>(1);
  std::weak_ptr<int> watch = held;
  const ThreadPool::Task task = pool.Run([held = std::move(held)] { EXPECT_EQ(*held, 1); });
  task.Wait();
  EXPECT_TRUE(task.Done());
  EXPECT_TRUE(watch.expired());
}

// A job that hands work to the pool and waits for it gets a second thread
// instead of waiting for itself; one that throws leaves the pool working.
TEST(ThreadPoolTest, NestedJobsGetThreadsOfTheirOwnAndAThrowIsContained) {
  ThreadPool pool;
  std::atomic<int> inner{0};
  pool.Run([&] {
        std::vector<ThreadPool::Task> tasks;
        for (int i = 0; i < 3; ++i)
          tasks.push_back(pool.Run([&] { ++inner; }));
        for (const auto& task : tasks)
          task.Wait();
      })
      .Wait();
  EXPECT_EQ(inner.load(), 3);
  EXPECT_GE(pool.ThreadCount(), 2u);
  pool.Run([] { throw std::runtime_error("lost"); }).Wait();
  EXPECT_TRUE(pool.Run([&] { ++inner; }).WaitFor(std::chrono::seconds(10)));
  EXPECT_EQ(inner.load(), 4);
}

// A worker on a pool keeps the worker's rules: Join waits for the run and
// its completion call, and a stop asked before Start reaches the run.
TEST(ThreadPoolTest, WorkerThreadRunsOnThePool) {
  ThreadPool pool;
  std::atomic<bool> finished{false};
  {
    WorkerThread worker;
    worker.RequestStop();
    worker.Start(
        [](std::stop_token stop) {
          return stop.stop_requested() ? WorkerResult::Terminated : WorkerResult::Completed;
        },
        [&] { finished = true; }, &pool);
    worker.Join();
    EXPECT_TRUE(finished.load());
    EXPECT_EQ(worker.Result(), WorkerResult::Terminated);
  }
  WorkerThread second;
  second.Start([](std::stop_token) { return WorkerResult::Completed; }, {}, &pool);
  second.Join();
  EXPECT_EQ(second.Result(), WorkerResult::Completed);
  EXPECT_EQ(pool.ThreadCount(), 1u);
}

} // namespace
} // namespace kx
