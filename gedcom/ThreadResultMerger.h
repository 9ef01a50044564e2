#pragma once
// ThreadResultMerger: moves what the parse threads of one load made into the
// Model, record group by record group in file order, so that the same file
// always gives the same model whatever the number of threads and however
// they were timed: the same as one thread would give.
//
// Generated identifiers: with several threads each numbered them per group
// from 1 (see GroupTally); the merge adds to each group's serials the numbers all groups
// before it in the file used, so they come out numbered in file order. It
// rewrites every copy the parsers made: the objects' own IDs, the keys they
// are listed under, and the SourceID of a citation of an inline source.
//
// Which duplicate survives: persons, families and notes are added in file
// order and the first one stays (compared without regard to case); of the
// inline sources with equal titles (made by different threads) the first
// in the file stays and the citations of the others are turned to it.
// Persons and families dropped as duplicates are freed; dropped notes are
// kept alive by the merger's caller (TakeDroppedNotes), because objects kept
// in the model may still point at them.
//
// A person or family without an identifier is not loaded (it could never be
// referenced and would sort in front of the placeholder); the debug log says
// which record was skipped.
//
// User-interface thread only: it shows messages and writes the debug log.
// The records themselves are moved on a worker while the window is kept
// alive (RunResponsively); the caller holds back whatever the window could
// do to the model meanwhile. The messages about duplicate source keys come
// once the records are merged.
// The identifiers are shifted first, on one short-lived worker per parse
// thread, before anything is merged.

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

class ThreadPool;

class ThreadResultMerger {
public:
  // The merge runs on threads of pool, when given.
  ThreadResultMerger(Model& model, FrontEnd& frontEnd, DebugLog& log, ThreadPool* pool = nullptr);
  ThreadResultMerger(const ThreadResultMerger&) = delete;
  ThreadResultMerger& operator=(const ThreadResultMerger&) = delete;
  // Ends a merge cut short by an exception, so that the lists are usable.
  ~ThreadResultMerger();

  // threads[n] must be thread number n, and have ended; group k of the file
  // was dealt to thread k mod N as its group k / N (LoadPipeline::DealGroups).
  // Takes what it keeps out of the threads' lists; whatever stays there is
  // freed with the threads. Called once.
  void MergeThreadResults(const std::vector<std::unique_ptr<TParseThread>>& threads);

  // Notes that lost to an earlier note with the same identifier.
  std::vector<std::unique_ptr<JNote>> TakeDroppedNotes() { return std::move(droppedNotes_); }

private:
  // Everything but the log and the messages; on a worker thread.
  void MergeInFileOrder(const std::vector<std::unique_ptr<TParseThread>>& threads);
  void WriteThreadLog(TParseThread& thread);
  void LogSkippedRecords(const TParseThread& thread);
  // Shifts every thread's generated identifiers to file-wide numbers, each
  // thread's objects on a worker of their own (they share nothing).
  void ShiftAllIdentifiers(const std::vector<std::unique_ptr<TParseThread>>& threads);
  static void ShiftIdentifiers(TParseThread& thread, const GroupTally& group,
                               const IdCounts& offsets);
  void MergeSources(TParseThread& thread, const GroupTally& group);
  void MergeRecords(TParseThread& thread, const GroupTally& group);
  void RedirectCitations();
  // The repositories' names, the first record of an identifier in the file
  // kept.
  void MergeRepositories(const std::vector<std::unique_ptr<TParseThread>>& threads);
  void EndBulk();

  Model& model_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
  ThreadPool* pool_;
  // Upper-cased title -> the inline source kept for it.
  std::unordered_map<std::string, JSour*> sourceTitles_;
  // Inline sources that lost to an earlier one with the same title -> it.
  std::unordered_map<const JSour*, JSour*> redirect_;
  // Upper-cased identifiers of the sources merged so far.
  std::unordered_set<std::string> sourceIDs_;
  int duplicateSourceKeys_ = 0;
  std::string firstDuplicateSourceKey_;
  bool inBulk_ = false;
  std::vector<std::unique_ptr<JNote>> droppedNotes_;
};

} // namespace kx
