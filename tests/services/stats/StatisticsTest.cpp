/*
 * Tests a statistics service that counts a model's records on a worker thread, measures the tree
 * depth of each root, builds the surname index and hands its results back through the front end's
 * UI-thread calls. QueueingFrontEnd holds those calls until the test runs them, so the test
 * decides when results are applied and can check that the thread never asks to wait. The tests
 * cover a full run, a descendant loop that stops the thread with an error, a stop followed by
 * freeing the model before queued calls run, the thread object run directly, and the counts taken
 * for a command once statistics are ready.
 */
#include "services/stats/Statistics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "model/JNote.h"
#include "model/JSour.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"
#include "tests/trees/FamilyBuilder.h"
#include "trees/TreeDepth.h"

namespace kx {
namespace {

using test::FamilyBuilder;

// Holds the calls of other threads until the test runs them, as a window's
// event loop would; counts the calls that would have made a thread wait.
class QueueingFrontEnd : public test::RecordingFrontEnd {
public:
  // A request to wait is not honoured: the call is only queued, and the counter lets tests check
  // that the statistics thread never asks to wait.
  void RunOnUiThread(std::function<void()> call, bool wait) override {
    std::lock_guard lock(mutex_);
    if (wait) ++waitingCalls;
    queued_.push_back(std::move(call));
  }
  void RunQueued() {
    std::deque<std::function<void()>> calls;
    {
      std::lock_guard lock(mutex_);
      // The queue is swapped out under the lock and run outside it, so a call that queues another
      // does not block on mutex_; any new call waits for the next RunQueued.
      calls.swap(queued_);
    }
    for (auto& call : calls)
      call();
  }
  int waitingCalls = 0;

private:
  std::mutex mutex_;
  std::deque<std::function<void()>> queued_;
};

// Runs the queued calls until the end handler has forgotten the thread.
void RunUntilEnded(QueueingFrontEnd& frontEnd, Statistics& statistics) {
  // The deadline makes a hung thread fail the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (statistics.Running() && std::chrono::steady_clock::now() < deadline) {
    frontEnd.RunQueued();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One last drain runs whatever was queued after Running turned false.
  frontEnd.RunQueued();
  ASSERT_FALSE(statistics.Running());
}

class StatisticsTest : public ::testing::Test {
protected:
  // dir_ is declared before log_, so the log's path can be built from the folder here.
  StatisticsTest() : log_((dir_.path() / "Kinvex.log").string()) {
    log_.SetLogLevel(1);
    log_.OpenLog(false, frontEnd_);
  }
  std::string LogText() { return test::TempDir::read(dir_.path() / "Kinvex.log"); }

  test::TempDir dir_;
  QueueingFrontEnd frontEnd_;
  DebugLog log_;
};

// Roots R1, W1 and W2; R1 and W1 have C1, C2 (no SEX line) and C3 (SEX U,
// no surname); C1 and W2 (blank surname) have GC.
void SmallFamily(FamilyBuilder& b) {
  JInd& r1 = b.Person("R1", "Rob", "Smith", 'M');
  JInd& w1 = b.Person("W1", "Wendy", "Jones", 'F');
  JInd& w2 = b.Person("W2", "Wilma", "  ", 'F');
  JInd& c1 = b.Person("C1", "Carl", "Smith", 'M');
  JInd& c2 = b.Person("C2", "Chris", "smith", ' ');
  JInd& c3 = b.Person("C3", "Cay", "", 'U');
  JInd& gc = b.Person("GC", "Gus", "Smith", 'M');
  b.Family("F1", &r1, &w1, {&c1, &c2, &c3});
  b.Family("F2", &c1, &w2, {&gc});
  b.model.Notes.AddItem("N1", new JNote("N1"));
  b.model.Sources.AddItem("S1", new JSour("S1"));
  b.model.Sources.AddItem("S2", new JSour("S2"));
}

TEST_F(StatisticsTest, CountsPeopleMeasuresRootsAndFillsTheSurnameIndex) {
  FamilyBuilder b;
  SmallFamily(b);
  Statistics statistics(frontEnd_, log_);
  int enabled = 0;
  statistics.OnStatsReady = [&enabled] { ++enabled; };
  statistics.ResetForFile();
  statistics.Start(b.model);
  RunUntilEnded(frontEnd_, statistics);

  EXPECT_TRUE(statistics.StatsReady);
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(frontEnd_.waitingCalls, 0) << "the thread must never wait for this one";
  const RStats& s = statistics.Stats;
  EXPECT_EQ(s.PersonCount, 7);
  EXPECT_EQ(s.FamilyCount, 2);
  EXPECT_EQ(s.NoteCount, 1);
  EXPECT_EQ(s.SourceCount, 2);
  EXPECT_EQ(s.MaleCount, 3);
  EXPECT_EQ(s.FemaleCount, 2);
  EXPECT_EQ(s.UnknownSexCount, 1) << "SEX U counts nowhere";
  EXPECT_EQ(s.RootCount, 3);
  // R1 reaches GC two generations down, so his depth is 2; W2 has one generation below her, so
  // hers is 1.
  EXPECT_EQ(b.Get("R1").TreeDepth, 2);
  EXPECT_EQ(b.Get("W2").TreeDepth, 1);
  EXPECT_EQ(b.Get("C1").TreeDepth, -1) << "only roots are measured";

  const JIndexList& surnames = b.model.SurnameIndex;
  ASSERT_EQ(surnames.Count(), 3);
  EXPECT_EQ(surnames.At(0).MainName, " <none>");
  EXPECT_EQ(surnames.At(0).Count, 2);
  EXPECT_EQ(surnames.At(1).MainName, "Jones");
  EXPECT_EQ(surnames.At(2).MainName, "Smith");
  EXPECT_EQ(surnames.At(2).Count, 4);

  const std::string log = LogText();
  for (const char* line : {": Getting Tree Depth for R1.\r\n", ": Getting Tree Depth for W1.\r\n",
                           ": Getting Tree Depth for W2.\r\n", ": Stats thread ended: 1\r\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(StatisticsTest, DataLoopStopsTheThreadAndShowsTheMessage) {
  FamilyBuilder b;
  JInd& root = b.Person("R", "Ray", "Root");
  JInd& a = b.Person("A", "Al", "Loop");
  JInd& c = b.Person("B", "Bo", "Loop");
  b.Person("Z", "Zed", "Late");
  b.Family("F1", &root, nullptr, {&a});
  b.Family("F2", &a, nullptr, {&c});
  // F3 makes A a child of B, who is already A's child, so the descendants of R loop: R, A, B, A
  // and so on.
  JFam& back = b.Family("F3", &c, nullptr);
  b.AddChild(back, a);

  // The same model is run twice, once with the window visible and once hidden, and only the
  // visible run shows the error.
  for (bool visible : {true, false}) {
    frontEnd_.messages.clear();
    Statistics statistics(frontEnd_, log_);
    bool enabled = false;
    statistics.OnStatsReady = [&enabled] { enabled = true; };
    statistics.MainWindowVisible = [visible] { return visible; };
    statistics.Start(b.model);
    RunUntilEnded(frontEnd_, statistics);
    EXPECT_FALSE(statistics.StatsReady);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(statistics.StatsError.rfind("Probable Data Loop detected for descendants of B Bo "
                                          "Loop. Check the GEDCOM file and/or contact Kinvex "
                                          "support.  (Tree Depth for R). ",
                                          0),
              0u)
        << statistics.StatsError.substr(0, 100);
    EXPECT_EQ(frontEnd_.messages, visible ? std::vector<std::string>{statistics.StatsError}
                                          : std::vector<std::string>{});
    // The stopped run stores no counts; only the surnames of R, A and B, read before the loop was
    // found, reach the index.
    EXPECT_EQ(statistics.Stats.PersonCount, 0) << "counts are stored only after a full run";
    EXPECT_EQ(root.TreeDepth, TreeDepthLoop);
    // Z comes after R and is never reached, so his depth stays unmeasured.
    EXPECT_EQ(b.Get("Z").TreeDepth, -1) << "the thread stopped at the loop";
    // The surnames of the people counted before the loop, and no others.
    const JIndexList& surnames = b.model.SurnameIndex;
    ASSERT_EQ(surnames.Count(), 2);
    EXPECT_EQ(surnames.At(0).MainName, "Loop");
    EXPECT_EQ(surnames.At(0).Count, 2);
    EXPECT_EQ(surnames.At(1).MainName, "Root");
    EXPECT_NE(LogText().find(": Stats thread terminated abnormally: 2\r\n" + statistics.StatsError),
              std::string::npos);
  }
}

TEST_F(StatisticsTest, CloseStopsTheThreadAndLateCallsDoNothing) {
  QueueingFrontEnd frontEnd;
  {
    auto b = std::make_unique<FamilyBuilder>();
    SmallFamily(*b);
    Statistics statistics(frontEnd, log_);
    statistics.Start(b->model);
    // Stop is called before any queued call runs; Running must already be false and no result may
    // be applied.
    statistics.Stop();
    EXPECT_FALSE(statistics.Running());
    EXPECT_FALSE(statistics.StatsReady);
    // Freeing the model before the queued calls run checks that a late call does not apply
    // results.
    b.reset(); // the close frees the model
    frontEnd.RunQueued();
    EXPECT_FALSE(statistics.StatsReady);
  }
  // Whatever the thread queued may arrive after the window dropped it.
  frontEnd.RunQueued();
  EXPECT_EQ(frontEnd.waitingCalls, 0);
}

TEST(TStatsThreadTest, StopBeforeTheFirstPersonEndsWithCode3) {
  FamilyBuilder b;
  SmallFamily(b);
  test::RecordingFrontEnd frontEnd;
  // The thread object is used without a worker: Execute runs on this thread, and the stop is asked
  // first.
  TStatsThread thread(b.model, frontEnd);
  thread.RequestStop();
  thread.Execute();
  EXPECT_TRUE(thread.Finished());
  EXPECT_EQ(thread.ResultCode(), WorkerResult::Terminated);
  // Applying the results of a stopped run leaves the index empty and the depths unmeasured.
  thread.ApplyResults();
  EXPECT_EQ(b.model.SurnameIndex.Count(), 0);
  EXPECT_EQ(b.Get("R1").TreeDepth, -1);
}

TEST(StatisticsCommandTest, CountsMarkersAndTreesOnceReady) {
  FamilyBuilder b;
  SmallFamily(b);
  test::RecordingFrontEnd frontEnd;
  Statistics statistics(frontEnd);
  // Before a full run has finished, CountForCommand returns false and leaves the counts untouched.
  EXPECT_FALSE(statistics.CountForCommand(b.model, 5, 6));
  EXPECT_EQ(statistics.Stats.TreeCount, 0);
  statistics.Start(b.model);
  statistics.WaitForEnd();
  ASSERT_TRUE(statistics.StatsReady);
  b.Get("R1").Tagged = b.Get("W1").Tagged = true;
  b.Get("C1").Watched = true;
  b.Get("GC").InResults = b.Get("C2").InResults = b.Get("C3").InResults = true;
  // The placeholder is tagged too, to show that it is left out of the tagged count.
  b.model.PlaceholderPerson()->Tagged = true;
  statistics.RaiseTreeDepth(TreeTarget::Tree1, 4);
  // RaiseTreeDepth keeps the larger depth for each tree, so Tree1 stays at 4 after 2. The Scratch
  // target does not reach either maximum.
  statistics.RaiseTreeDepth(TreeTarget::Tree1, 2);
  statistics.RaiseTreeDepth(TreeTarget::Tree2, 7);
  statistics.RaiseTreeDepth(TreeTarget::Scratch, 99);
  // The two numbers passed here come back as TreeCount and Tree2Count.
  EXPECT_TRUE(statistics.CountForCommand(b.model, 5, 6));
  const RStats& s = statistics.Stats;
  EXPECT_EQ(s.TaggedCount, 2) << "the placeholder is not counted";
  EXPECT_EQ(s.WatchedCount, 1);
  EXPECT_EQ(s.ResultCount, 3);
  EXPECT_EQ(s.TreeCount, 5);
  EXPECT_EQ(s.Tree2Count, 6);
  EXPECT_EQ(s.TreeDepthMax, 4);
  EXPECT_EQ(s.Tree2DepthMax, 7);

  // ResetForFile clears the ready flag and the counts, ready for the next file.
  statistics.ResetForFile();
  EXPECT_FALSE(statistics.StatsReady);
  EXPECT_EQ(statistics.Stats.TreeDepthMax, 0);
}

} // namespace
} // namespace kx
