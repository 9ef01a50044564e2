#pragma once
// TStatsThread: counts the people of the loaded file by sex, counts the root
// people (no parent family), measures each root person's descendant depth
// with the loop check, and builds the surname index, in a thread of its own
// while the user browses.
//
// Thread safety: the thread only reads the model (Individuals, Families,
// Notes, Sources and the families' links); the depths and the surname index
// it makes are kept privately until ApplyResults writes them into the model
// on the user-interface thread, so nothing the user-interface thread reads
// meanwhile changes under it. Its one call into the user-interface thread,
// the log line per root person, does not wait (FrontEnd::RunOnUiThread with
// wait = false), so a close that waits for the thread cannot deadlock; the
// queued line holds no reference into the model.
//
// Ownership and lifetime: owned by Statistics (or a test). The Model must
// outlive it and must not change from Start until ApplyResults; the log and
// the front end must outlive the queued log lines. The destructor asks the
// thread to stop and waits for it, so destroy this object before freeing
// the Model.
//
// Thread rules: Start, Join, ApplyResults, StoreCounts and the destructor on
// the owning (user-interface) thread; RequestStop, ResultCode, Finished and
// CurrentRoot from any thread. Started, stopped and joined as a WorkerJob.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/JIndexList.h"
#include "model/Model.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/TextKeyTable.h"
#include "services/base/WorkerJob.h"
#include "trees/TreeDepthIndex.h"

namespace kx {

struct RStats;

class TStatsThread : public WorkerJob {
public:
  TStatsThread(Model& model, FrontEnd& frontEnd, DebugLog& log = DebugLog::Instance());
  ~TStatsThread() override;
  TStatsThread(const TStatsThread&) = delete;
  TStatsThread& operator=(const TStatsThread&) = delete;

  // A stop requested ends the run before its next person (Terminated).

  // The ID of the root person being measured (empty before the first).
  std::string CurrentRoot() const;

  // After Finished: the loop message of a probable data loop
  // (HaltedAbnormally); empty otherwise.
  const std::string& StatsError() const noexcept { return statsError_; }
  // After a Completed run: the counts into stats.
  void StoreCounts(RStats& stats) const;
  // After Finished, Completed or HaltedAbnormally: writes the depths measured into
  // the root persons' TreeDepth (the loop's -999 included) and moves the
  // surname index into the model's SurnameIndex. Only once.
  void ApplyResults();

private:
  WorkerResult Run(std::stop_token stop) override;
  WorkerResult CountAndMeasure(std::stop_token stop);
  void CountPerson(const JInd& person);
  void FoldSurnames();
  // False after a probable data loop.
  bool MeasureRoot(TreeDepthIndex& depths, int position, JInd& person);
  // "Getting Tree Depth for " + rootId + "." to the log (1).
  void LogOnUiThread(std::string_view rootId);

  Model& model_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
  // The person, not a copy of his ID: a lock and a copy a root cost more
  // than the rest of a root's count; his ID is read only when asked for.
  std::atomic<const JInd*> currentRoot_{nullptr};

  long long males_ = 0, females_ = 0, unknownSex_ = 0, roots_ = 0;
  JIndexList surnameIndex_;
  // Surnames as spelled, with their people, in the order first met; folded
  // into surnameIndex_ at the end (one sorted look-up a spelling, not a
  // person). The texts are views of the persons' own surnames (the model
  // does not change during the run); surnameAt_ finds a spelling's entry
  // without an allocation a person.
  std::vector<std::pair<std::string_view, std::int32_t>> surnames_;
  TextKeyTable<std::uint32_t> surnameAt_;
  void CountSurname(std::string_view surname);
  std::vector<std::pair<JInd*, std::int32_t>> depths_;
  std::string statsError_;
  bool applied_ = false;
};

} // namespace kx
