#pragma once
// LoadPipeline: one opened GEDCOM file, from reading it to freeing it. Owns
// the Model, the record groups while loading, the parse threads while
// parsing and the state-extraction thread afterwards.
//
// LoadFile reads the file (GedcomReader), parses the record groups in one to
// five TParseThread workers, merges their results in file order,
// starts the state-extraction thread and resolves links while it runs (it
// reads nothing that link resolution writes). The user-interface thread
// keeps the window alive meanwhile (ProcessPendingEvents).
//
// The same file always loads to the same model, the one a single thread
// would give: the threads' results are merged record group by record group
// in file order, generated identifiers numbered in file order (see
// ThreadResultMerger), and of duplicates the first in the file stays.
//
// Threads: every member runs on the user-interface thread, the one that
// created the object. The workers never reach the front end; their failures
// and logs are reported from here. The merge, the citation sort and other
// long steps run on a worker while this thread keeps the window alive
// (RunResponsively). Every worker runs on the pipeline's ThreadPool, whose
// threads are kept from one open to the next. The state-extraction thread
// writes nothing into the model until StateThreadEnded applies its results
// on this thread, in steps between which the window handles its events.
// FreeModel and the destructor stop and join every worker before anything
// is freed.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gedcom/GedcomReader.h"
#include "gedcom/TExtStateThread.h"
#include "gedcom/TParseThread.h"
#include "gedcom/YearRange.h"
#include "model/Model.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/PhaseClock.h"
#include "services/base/Settings.h"
#include "services/base/ThreadPool.h"

namespace kx {

class LoadPipeline {
public:
  LoadPipeline(FrontEnd& frontEnd, Settings& settings, DebugLog& log = DebugLog::Instance());
  ~LoadPipeline();
  LoadPipeline(const LoadPipeline&) = delete;
  LoadPipeline& operator=(const LoadPipeline&) = delete;

  // Threads by number of record groups: 1; 2 above 5,000; 3 above 10,000;
  // 4 above 40,000; 5 above 75,000.
  static int ParseThreadCount(std::size_t groupCount);
  // Group k goes to thread k mod threadCount, in file order.
  static std::vector<std::vector<JGEDList*>>
  DealGroups(const std::vector<std::unique_ptr<JGEDList>>& groups, int threadCount);

  // Placeholders, read, parse, resolve links, start of the state thread.
  // False when the file was refused or could not be read (InvalidFile).
  // shownName, when given, names the file in the reader's messages (the
  // archive that fileName was taken from).
  bool LoadFile(const std::string& fileName, const std::string& shownName = {});
  // Parses the groups read, merging each thread's results into the model.
  void ParseAll();
  // Frees the groups read on this thread, in steps between event passes.
  void FreeRecordGroups();

  // Asks the parse threads (during a load) and the state thread to stop.
  void StopBackgroundThreads();
  // Waits for the state thread and takes its results (StateThreadEnded);
  // for callers without an event loop, such as kinvex-cli.
  void WaitForBackgroundThreads();
  // Takes the state thread's results once it has ended: copies its log,
  // applies the state codes when it completed (PlacesReady) and shows its
  // failure. Does nothing while it runs, off the user-interface thread, or
  // when done already. Returns whether the results were taken now.
  bool StateThreadEnded();
  // Called (on the user-interface thread) once the parse threads' results
  // are merged, before links are resolved, unless the load is being
  // stopped. Work that reads only the persons' identifiers and names may
  // start here beside link resolution; the caller must end it before the
  // model is freed.
  std::function<void()> OnMerged;
  // Called (on the user-interface thread) when PlacesReady becomes true.
  std::function<void()> OnPlacesReady;

  // Stops and joins the threads, then frees every loaded object. During
  // LoadFile (which keeps the window alive, so a close may arrive) it only
  // asks the threads to stop: the caller holds the close back until
  // Loading() is false.
  void FreeModel();
  bool Loading() const noexcept { return loading_; }

  Model& GetModel() noexcept { return model_; }
  const Model& GetModel() const noexcept { return model_; }
  // For the session's own workers (the navigation list, the statistics).
  ThreadPool& Threads() noexcept { return threads_; }
  bool InvalidFile() const noexcept { return invalidFile_; }
  bool PlacesReady() const noexcept { return placesReady_; }
  YearRange& Years() noexcept { return years_; }
  // The record groups read (empty outside LoadFile unless a test reads).
  GedcomReader* Reader() noexcept { return reader_.get(); }
  // Threads of the last ParseAll (for tests; reset by the next load).
  int LastThreadCount() const noexcept { return lastThreadCount_; }
  // Where the last open spent its time; LoadFile restarts it, the session
  // adds the steps after the load.
  PhaseClock Phases;
  // At most this many parse threads (1 to 5; 5 unless set): tests compare
  // a load with several threads against one with a single thread.
  void SetParseThreadLimit(int limit) noexcept { parseThreadLimit_ = std::clamp(limit, 1, 5); }

private:
  ParseOptions MakeParseOptions() const;
  void ParseGroups(const std::vector<std::unique_ptr<JGEDList>>& groups);
  void StartThreads(const std::vector<std::vector<JGEDList*>>& work, bool openInput = false);
  // Groups are dealt to the parse threads while the rest is still read: from
  // the first group when the threads' number shows nowhere (see
  // ThreadsFollowGroupCount), else once a file has more than 75,000 records,
  // which gives five threads whatever follows.
  void StreamGroup(JGEDList& group);
  // Whether the threads must be as many as the records say (one to five by
  // ParseThreadCount): when the debug log shows the threads' own lines, or
  // a test limits them. Otherwise the model is the same with any number, and
  // the parse begins with the first group on as many threads as the
  // machine runs at once (two to five).
  bool ThreadsFollowGroupCount() const;
  void EndStream(bool readOk);
  // Polls the threads until all completed (true) or one failed or was
  // stopped (false).
  bool WaitForParseThreads();
  // Sleeps up to one polling interval, less when a parse thread ends after
  // the endsSeen counted so far (updated).
  void SleepUntilChange(std::size_t& endsSeen);
  void StopAfterFailure();
  void ShowProgress();
  void StartStateThread();
  void TakeStateThreadResults(bool apply);
  void ApplyStateStep();
  void PlacesApplied();
  void WriteStateThreadLog(WorkerResult code);

  FrontEnd& frontEnd_;
  Settings& settings_;
  DebugLog& log_;
  const std::thread::id uiThread_;
  // Before everything its jobs use, so that it is destroyed after them.
  ThreadPool threads_;
  Model model_;
  YearRange years_;
  std::unique_ptr<GedcomReader> reader_;
  // Parse threads that ended, counted by the threads as they end: the wait
  // for them wakes at once instead of at its next look. Before the threads,
  // which are destroyed (and joined) first.
  std::mutex parseEndMutex_;
  std::condition_variable parseEnded_;
  std::size_t parseEnds_ = 0;
  std::vector<std::unique_ptr<TParseThread>> parseThreads_;
  std::unique_ptr<TExtStateThread> stateThread_;
  std::string stateThreadStartLine_;
  // Notes that lost to an earlier one with the same identifier; objects of
  // the model may still point at them, so they live as long as the model.
  std::vector<std::unique_ptr<JNote>> droppedNotes_;
  // Expires with this object, so a queued call from a worker can tell.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::atomic<bool> stopRequested_{false};
  bool loading_ = false;
  bool invalidFile_ = false;
  bool placesReady_ = false;
  bool stateResultsTaken_ = false;
  // Tells a queued step of the state apply whether its thread is still the
  // one of the open file.
  std::uint64_t stateGeneration_ = 0;
  int lastThreadCount_ = 0;
  int parseThreadLimit_ = 5;
  bool streaming_ = false;
  std::size_t streamedGroups_ = 0;
  std::vector<std::vector<JGEDList*>> streamBatches_;
};

} // namespace kx
