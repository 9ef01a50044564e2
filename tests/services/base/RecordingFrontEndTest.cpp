// The test front end hands worker calls to the user-interface thread the
// way the real front ends do, so tests see the order a window sees.

#include "tests/support/RecordingFrontEnd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace kx {
namespace {

TEST(RecordingFrontEnd, WorkerCallsWaitForPendingEvents) {
  test::RecordingFrontEnd frontEnd;
  bool ranHere = false;
  frontEnd.RunOnUiThread([&] { ranHere = true; }, true);
  EXPECT_TRUE(ranHere); // on the user-interface thread: at once

  std::atomic<bool> queuedRan{false};
  std::atomic<bool> waiterReturned{false};
  std::thread worker([&] {
    frontEnd.RunOnUiThread([&] { queuedRan = true; }, false);
    frontEnd.RunOnUiThread([] {}, true);
    waiterReturned = true;
  });
  // Nothing runs until the events are processed; the waiting call blocks.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(queuedRan);
  EXPECT_FALSE(waiterReturned);
  while (!waiterReturned) {
    frontEnd.ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.join();
  EXPECT_TRUE(queuedRan);
}

} // namespace
} // namespace kx
