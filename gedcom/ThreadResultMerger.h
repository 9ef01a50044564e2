#pragma once
// ThreadResultMerger: moves what the parse threads of one load made into the
// Model, one thread at a time, always in thread-number order, so the same
// file always gives the same model (which duplicate survives, which source
// an inline citation ends up citing).
//
// Between Begin and End the Model's Individuals, Families, Notes and
// Sources are in one bulk add (look-ups in them are not allowed): each
// thread's objects are appended and End sorts every list once, keeping the
// first entry added among equal identifiers (compared without regard to
// case). Persons and families dropped as duplicates are freed; dropped notes
// are kept alive by the merger's caller (TakeDroppedNotes), because objects
// kept in the model may still point at them.
//
// A person or family without an identifier is not loaded (it could never be
// referenced and would sort in front of the placeholder); the debug log says
// which record was skipped.
//
// User-interface thread only: it shows messages and writes the debug log.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gedcom/TParseThread.h"
#include "model/Model.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"

namespace kx {

class ThreadResultMerger {
public:
  ThreadResultMerger(Model& model, FrontEnd& frontEnd, DebugLog& log);
  ThreadResultMerger(const ThreadResultMerger&) = delete;
  ThreadResultMerger& operator=(const ThreadResultMerger&) = delete;
  ~ThreadResultMerger();

  void Begin();
  // The thread must have ended (result code not 0). Takes what it keeps out
  // of the thread's lists; whatever stays there is freed with the thread.
  void MergeThreadResults(TParseThread& thread);
  // Sorts the lists and frees the dropped duplicates. Called once.
  void End();

  // Notes that lost to an earlier note with the same identifier.
  std::vector<std::unique_ptr<JNote>> TakeDroppedNotes() { return std::move(droppedNotes_); }

private:
  void WriteThreadLog(TParseThread& thread);
  void LogSkippedRecords(const TParseThread& thread);
  void MergeSources(TParseThread& thread);
  void RedirectCitations(TParseThread& thread, const JSour* duplicate, JSour* kept);
  void AddSources(TParseThread& thread, const std::vector<bool>& keep);
  void MergeRecords(TParseThread& thread);

  Model& model_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
  bool inBulk_ = false;
  // Upper-cased title -> the inline source kept for it (across threads).
  std::unordered_map<std::string, JSour*> sourceTitles_;
  // Upper-cased identifiers of the sources merged so far.
  std::unordered_set<std::string> sourceIDs_;
  std::vector<std::unique_ptr<JNote>> droppedNotes_;
};

} // namespace kx
