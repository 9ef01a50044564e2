/*
 * Runs the statistics thread for an open file and gathers its results into Stats on the
 * user-interface thread. Start stops any earlier thread, records the GEDCOM version and launches a
 * TStatsThread. The thread's end posts StatsThreadEnded back to the user-interface thread, guarded
 * by a weak pointer to alive_. Stop joins the thread without handling its result, and WaitForEnd
 * joins it and then handles the result directly.
 */
#include "services/stats/Statistics.h"

#include <algorithm>

namespace kx {

Statistics::Statistics(FrontEnd& frontEnd, DebugLog& log)
    : frontEnd_(frontEnd), log_(log), uiThread_(std::this_thread::get_id()) {}

Statistics::~Statistics() {
  Stop();
}

void Statistics::ResetForFile() {
  Stop();
  Stats.Reset();
  StatsReady = false;
  StatsError.clear();
}

void Statistics::Start(Model& model, ThreadPool* pool) {
  Stop();
  Stats.GedcomVersion = model.GedcomVersion;
  thread_ = std::make_unique<TStatsThread>(model, frontEnd_, log_);
  // The queued call holds only a weak reference, so lock() fails once this object is destroyed and
  // the handler is never entered.
  std::weak_ptr<int> alive = alive_;
  FrontEnd& frontEnd = frontEnd_;
  thread_->Start(
      [this, alive, &frontEnd] {
        frontEnd.RunOnUiThread(
            [this, alive] {
              if (alive.lock()) StatsThreadEnded();
            },
            false);
      },
      pool);
}

void Statistics::Stop() {
  if (!thread_) return;
  thread_->RequestStop();
  thread_->Join();
  thread_.reset();
}

void Statistics::WaitForEnd() {
  if (!thread_) return;
  thread_->Join();
  StatsThreadEnded();
}

void Statistics::StatsThreadEnded() {
  // thread_ is null after Stop or after an earlier handling, and Finished is false while a newer
  // thread still runs; each case returns early.
  if (std::this_thread::get_id() != uiThread_ || !thread_ || !thread_->Finished()) return;
  thread_->Join();
  const WorkerResult code = thread_->ResultCode();
  log_.Log(1, "Stats thread ended: " + CodeText(code));
  if (code == WorkerResult::Completed) {
    thread_->StoreCounts(Stats);
    thread_->ApplyResults();
    StatsReady = true;
    if (OnStatsReady) OnStatsReady();
  } else if (code == WorkerResult::HaltedAbnormally) {
    thread_->ApplyResults();
    StatsError = thread_->StatsError();
    log_.Log(1, "Stats thread terminated abnormally: " + CodeText(code) + "\r\n" + StatsError);
    if (MainWindowVisible && MainWindowVisible() && !StatsError.empty())
      frontEnd_.Message(StatsError);
  }
  // Resetting here makes a second queued call return at the guard above.
  thread_.reset();
}

void Statistics::RaiseTreeDepth(TreeTarget target, int level) {
  if (target == TreeTarget::Tree1) Stats.TreeDepthMax = std::max(Stats.TreeDepthMax, float(level));
  if (target == TreeTarget::Tree2)
    Stats.Tree2DepthMax = std::max(Stats.Tree2DepthMax, float(level));
}

bool Statistics::CountForCommand(const Model& model, int treeCount, int tree2Count) {
  if (!StatsReady) return false;
  // The sums run over long long counters and skip the placeholder person before converting to
  // float.
  long long results = 0, tagged = 0, watched = 0;
  const JInd* placeholder = model.PlaceholderPerson();
  for (int i = 0; i < model.Individuals.Count(); ++i) {
    const JInd* person = model.Individuals.Item(i);
    if (person == placeholder) continue;
    results += person->InResults;
    tagged += person->Tagged;
    watched += person->Watched;
  }
  Stats.ResultCount = static_cast<float>(results);
  Stats.TaggedCount = static_cast<float>(tagged);
  Stats.WatchedCount = static_cast<float>(watched);
  Stats.TreeCount = static_cast<float>(treeCount);
  Stats.Tree2Count = static_cast<float>(tree2Count);
  return true;
}

} // namespace kx
