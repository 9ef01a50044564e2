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
// Thread rules: Start, RequestStop, Join, ApplyResults, StoreCounts and the
// destructor on the owning (user-interface) thread; ResultCode, Finished and
// CurrentRoot from any thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/JIndexList.h"
#include "model/Model.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "trees/TreeDepthIndex.h"

namespace kx {

struct RStats;

class TStatsThread {
public:
  static constexpr int Running = 0;
  static constexpr int Completed = 1;
  static constexpr int HaltedAbnormally = 2;
  static constexpr int Terminated = 3;

  TStatsThread(Model& model, FrontEnd& frontEnd, DebugLog& log = DebugLog::Instance());
  ~TStatsThread();
  TStatsThread(const TStatsThread&) = delete;
  TStatsThread& operator=(const TStatsThread&) = delete;

  // Runs Execute on a new thread; onFinished (may be empty) is then called
  // on that thread once Finished() is true. It must not wait for the owning
  // thread. Only once.
  void Start(std::function<void()> onFinished = {});
  // The thread ends before its next person with result code 3.
  void RequestStop() noexcept;
  // Waits for a started thread; returns at once otherwise.
  void Join();

  // The whole run, on the calling thread (Start uses it; tests call it).
  void Execute();

  int ResultCode() const noexcept { return resultCode_.load(std::memory_order_acquire); }
  bool Finished() const noexcept { return finished_.load(std::memory_order_acquire); }
  // The ID of the root person being measured (empty before the first).
  std::string CurrentRoot() const;

  // After Finished: the loop message of a probable data loop (result code
  // 2); empty otherwise.
  const std::string& StatsError() const noexcept { return statsError_; }
  // After a completed run (result code 1): the counts into stats.
  void StoreCounts(RStats& stats) const;
  // After Finished with result code 1 or 2: writes the depths measured into
  // the root persons' TreeDepth (the loop's -999 included) and moves the
  // surname index into the model's SurnameIndex. Only once.
  void ApplyResults();

private:
  void CountPerson(const JInd& person);
  // False after a probable data loop.
  bool MeasureRoot(TreeDepthIndex& depths, int position, JInd& person);
  void LogOnUiThread(const std::string& message);

  Model& model_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
  std::jthread thread_;
  std::atomic<int> resultCode_{Running};
  std::atomic<bool> finished_{false};
  std::atomic<bool> stopRequested_{false};
  mutable std::mutex rootLock_;
  std::string currentRoot_;

  long long males_ = 0, females_ = 0, unknownSex_ = 0, roots_ = 0;
  JIndexList surnameIndex_;
  std::vector<std::pair<JInd*, std::int32_t>> depths_;
  std::string statsError_;
  bool applied_ = false;
};

} // namespace kx
