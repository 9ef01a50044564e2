#pragma once
// Statistics: the statistics of the open file: the record RStats, the ready
// flag, the loop message, and the statistics thread from its start after
// loading to its end handler (StatsThreadEnded) or the close.
//
// Ownership: owned by the main window (or kinvex-cli); owns its thread. The
// Model given to Start must outlive the thread: Stop (or the destructor)
// waits for it, so the close calls Stop before freeing the model.
//
// Thread rules: every member on the user-interface thread, the one that
// created the object. The thread's end reaches StatsThreadEnded through
// FrontEnd::RunOnUiThread without waiting; a call that arrives after Stop,
// after a new Start or after the object is gone does nothing.

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "model/Model.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/stats/RStats.h"
#include "services/stats/TStatsThread.h"
#include "trees/TreeList.h"

namespace kx {

class Statistics {
public:
  explicit Statistics(FrontEnd& frontEnd, DebugLog& log = DebugLog::Instance());
  ~Statistics();
  Statistics(const Statistics&) = delete;
  Statistics& operator=(const Statistics&) = delete;

  // The open file's statistics; EarliestYear and LatestYear are the load's
  // (its YearRange), set by the opener after ResetForFile.
  RStats Stats;
  // True once the thread completed normally; the commands "Find &Roots",
  // "Statistics" and "Surname Distribution" wait for it.
  bool StatsReady = false;
  // The loop message when the thread stopped at a probable data loop.
  std::string StatsError;

  // Called by StatsThreadEnded when StatsReady becomes true: the window
  // enables the three commands.
  std::function<void()> OnStatsReady;
  // Whether the main window is visible, so that a loop message is shown;
  // unset: not shown.
  std::function<bool()> MainWindowVisible;

  // Opening a file: stops a running thread, record back to empty, not
  // ready, no error.
  void ResetForFile();
  // After loading: measures model in a new thread.
  // The thread is one of pool's, when given (the pool must outlive this).
  void Start(Model& model, ThreadPool* pool = nullptr);
  // Closing: asks the thread to stop and waits for it; its end handler does
  // not run and nothing is written into the model.
  void Stop();
  // For callers without an event loop: waits for the thread, then runs the
  // end handler.
  void WaitForEnd();
  bool Running() const noexcept { return thread_ != nullptr; }

  // The end handler: logs the result; code 1 sets StatsReady and the
  // results, code 2 logs and (window visible) shows StatsError. Does
  // nothing off the user-interface thread, while the thread runs, or once
  // handled.
  void StatsThreadEnded();

  // The tree builders' deepest level for tree list 1 or 2.
  void RaiseTreeDepth(TreeTarget target, int level);
  // The "Statistics" command's counts: tagged, watched and result persons
  // and the sizes of the two tree lists. False (nothing counted) unless
  // StatsReady.
  bool CountForCommand(const Model& model, int treeCount, int tree2Count);

private:
  FrontEnd& frontEnd_;
  DebugLog& log_;
  const std::thread::id uiThread_;
  std::unique_ptr<TStatsThread> thread_;
  // Expires with this object, so a queued end call can tell.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace kx
