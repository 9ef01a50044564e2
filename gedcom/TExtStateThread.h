#pragma once
// TExtStateThread: derives the state or province code of every place of the
// loaded file and builds the place index, in a thread of its own while the
// user already browses.
//
// Thread safety of the state fields: the thread never writes the model. It
// reads the place fields (which nobody writes after loading) and keeps the
// codes it finds, in model order, in a compact side list (two bytes a
// field), and builds its place index privately. When it has completed
// normally, the user-interface thread calls ApplyResults, which writes every
// state field and moves the index into the Model's StateIndex. Until then
// every state field keeps its "INVALID" and StateIndex stays empty, so
// whatever the user-interface thread reads meanwhile is consistent; no field
// needs a lock. The event lists are taken when the object is constructed,
// because the owning thread may create an absent list field meanwhile.
//
// Ownership and lifetime: owned by whoever creates it (the load pipeline,
// after link resolution). The Model must outlive it; Individuals, Families,
// the events and their places must not change from construction until
// ApplyResults (or the last ApplyStep). The destructor asks the thread to
// stop and waits for it, so destroy this object before freeing the Model.
//
// Thread rules: Start, Join, ApplyResults, ApplyStep, ApplyPending and the
// destructor on the owning (user-interface) thread; RequestStop,
// ResultCode, Finished, LogLines and FailureMessage from any thread. It may
// be constructed on another thread while the owning thread waits for that
// and leaves the model alone (the load does so). Started, stopped and
// joined as a WorkerJob.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "model/JIndexList.h"
#include "model/KString.h"
#include "model/Model.h"
#include "services/base/TextKeyTable.h"
#include "services/base/WorkerJob.h"

namespace kx {

class TExtStateThread : public WorkerJob {
public:
  static constexpr int ThreadNumber = 1;

  // usa: the setting "USA"; when off every code stays "INVALID" and every
  // place enters the index with the state "__".
  TExtStateThread(Model& model, bool usa);
  ~TExtStateThread() override;
  TExtStateThread(const TExtStateThread&) = delete;
  TExtStateThread& operator=(const TExtStateThread&) = delete;

  // A stop requested ends the run before its next person or family
  // (Terminated). Once Finished, the log and the results are final.

  // The thread's log, each line made by FormatLogLine.
  std::vector<std::string> LogLines() const;
  // After HaltedAbnormally: "ExtState Thread Execution Halted Abnormally 1",
  // CR LF and the exception's text, for the user-interface thread to show.
  std::string FailureMessage() const;

  // After a normal completion (Finished and Completed): writes the state
  // fields into the model and moves the place index into StateIndex.
  // Returns false, changing nothing, in any other case or when called again.
  // Finishes an apply begun by ApplyStep.
  bool ApplyResults();
  // The same in steps of at most `records` persons and families, so that
  // the owning thread can handle events in between: each field holds
  // "INVALID" or its final code, and StateIndex stays empty until the last
  // step. True when this call completed the apply.
  bool ApplyStep(std::size_t records);
  // A completed run whose results are not yet all applied.
  bool ApplyPending() const;

private:
  WorkerResult Run(std::stop_token stop) override;
  // Both return false when asked to stop.
  bool ExtractPersons(std::size_t& eventList);
  bool ExtractFamilies(std::size_t& eventList);
  void ExtractEvents(const JStringItemList<JGEDEvent>* events);
  void ApplyEvents(const JStringItemList<JGEDEvent>* events, std::size_t& next);
  void ApplyCode(KString& field, std::size_t& next) const;
  std::uint16_t IndexOfCode(const KString& code);
  struct PlaceTally {
    std::uint16_t Code = 0;
    std::int32_t Count = 0;
    bool Listed = false;
  };
  // The tally of a place, its code worked out when the text is first met;
  // null for an empty place (code emptyCode_, never in the index).
  PlaceTally* Look(const KString& place);
  std::uint16_t CodeOf(const PlaceTally* tally) const { return tally ? tally->Code : emptyCode_; }
  // Counts a place for the state index, in the order the index sees them.
  void Tally(PlaceTally* tally, const KString& place);
  void BuildStateIndex();
  void AddLog(std::string_view text);
  // Records the failure; returns HaltedAbnormally.
  WorkerResult Halt(std::string_view text);
  bool StopRequested() const noexcept { return stop_.stop_requested(); }

  Model& model_;
  const bool usa_;
  // The run's stop token (set when the run begins).
  std::stop_token stop_;
  bool applied_ = false;
  // Where ApplyStep goes on.
  struct ApplyCursor {
    int Person = 0, Family = 0;
    std::size_t EventList = 0, Next = 0;
  };
  ApplyCursor cursor_;

  mutable std::mutex logLock_;
  std::vector<std::string> log_;
  std::string failure_;

  // Written by Execute only, read by ApplyResults after Finished. Codes in
  // model order: per person Birth, Death, Will, Burial, then per event
  // State, State2; per family Marriage, Divorce, then per event State,
  // State2. Each is an index into codeTable_, whose entry 0 is "INVALID".
  std::vector<std::uint16_t> codes_;
  std::vector<KString> codeTable_;
  // The event list of every person and family walked (null when absent),
  // taken when constructed.
  std::vector<const JStringItemList<JGEDEvent>*> eventLists_;
  JIndexList stateIndex_;
  // Places repeat thousands of times in a large file: each distinct text is
  // looked up once, counted here and entered in the index once at the end.
  // The views point into the model's place fields, which nothing changes
  // while the thread runs.
  TextKeyTable<PlaceTally> places_;
  std::vector<std::string_view> placeOrder_;
  std::uint16_t emptyCode_ = 0;
};

} // namespace kx
