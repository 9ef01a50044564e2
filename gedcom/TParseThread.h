#pragma once
// TParseThread: one of the worker threads of a load. It parses the record
// groups dealt to it into persons, families, notes, sources and citations,
// kept in lists of its own until the user-interface thread merges them.
//
// Generated identifiers come from the thread's own IdGenerator. With
// NumberPerGroup it is restarted before every group, so each group numbers
// from 1; Tallies tells the merge, per group, how many of each kind the
// group numbered and where its objects end in the Thread* lists, so that
// the merge can take the groups in file order and shift their identifiers
// to file-wide ones (see ThreadResultMerger).
//
// Ownership: the thread owns everything it made. The Thread* vectors and
// ThreadSources hold std::unique_ptr; the merge takes an object by moving or
// releasing its pointer (ThreadSources: Take), and whatever is still there
// is freed with the thread. Objects point at each other (a person's
// citations, a citation's source); the merge must take every object it
// keeps referring to. WorkGroups are not owned; each group is released
// (ReleaseStorage) as soon as it is parsed.
//
// Threads: Start runs the work on a worker thread owned by this object
// (WorkerThread); Execute runs it on the calling thread (tests). While it runs, other threads
// may only read ResultCode and ProcessedCount and call RequestStop. The
// result code is set last, so once it is not Running (and certainly after
// Join) the lists, Tallies, ThreadLogLines and FailureMessage may be
// read and taken. The destructor asks the run to stop and waits for it.
//
// Shared with the other parse threads: only the year range (locked by its
// owner).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "gedcom/GroupTallies.h"
#include "gedcom/NoCaseHash.h"
#include "gedcom/ThreadSourceList.h"
#include "model/IdGenerator.h"
#include "model/JFam.h"
#include "model/JGEDList.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSourCite.h"
#include "model/MultimediaRecord.h"
#include "model/StringArena.h"
#include "model/TStringListEx.h"
#include "services/base/WorkerThread.h"

namespace kx {

class YearRange;

struct ParseOptions {
  // From the settings "CONCSpace" ("" or " ") and "CONTSpace" (CR LF or "").
  std::string ConcSeparator;
  std::string ContSeparator = "\r\n";
  // Lines of a level above this are not kept (0 keeps none).
  int LogLevel = 0;
  // The calendar year for the date normalizer; 0 asks the clock once.
  int CurrentYear = 0;
  // Generated identifiers restart at 1 with every group, for a merge that
  // renumbers them (several threads); otherwise they run on through the
  // thread's groups, which with one thread is already file order.
  bool NumberPerGroup = false;
  // The file's header says GEDCOM 7: its dates follow the 7 grammar, and
  // tags of 7 that carry nothing the program shows (UID, CREA, MIME, ...)
  // are passed over like the skipped tags.
  bool Gedcom7 = false;
};

// A level-0 repository record: where it starts in the file (so that the
// first of two with one identifier wins whatever thread read it), its
// identifier and its NAME.
struct RepositoryName {
  int Line = 0;
  std::string ID;
  std::string Name;
};

class TParseThread {
public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  TParseThread(int threadNumber, YearRange& years, ParseOptions options);
  // A class derived for tests must Join in its own destructor.
  virtual ~TParseThread();
  TParseThread(const TParseThread&) = delete;
  TParseThread& operator=(const TParseThread&) = delete;

  const int ThreadNumber;
  // Dealt by the load before Start; not owned. While input is open (see
  // OpenInput) only PushGroups may add to it.
  std::vector<JGEDList*> WorkGroups;
  std::atomic<int> ProcessedCount{0};

  std::vector<std::unique_ptr<JInd>> ThreadIndividuals;
  std::vector<std::unique_ptr<JFam>> ThreadFamilies;
  // Every note made: level-0 notes and notes written inside other records.
  std::vector<std::unique_ptr<JNote>> ThreadNotes;
  ThreadSourceList ThreadSources;
  std::vector<std::unique_ptr<JSourCite>> ThreadCitations;
  std::vector<RepositoryName> ThreadRepositories;
  std::vector<MultimediaRecord> ThreadMultimedia;
  // One per group of WorkGroups parsed (or begun, when the run failed in
  // it), in WorkGroups order.
  GroupTallies Tallies;
  std::vector<std::string> ThreadLogLines;
  // Set with the result HaltedAbnormally: the text for the user-interface
  // thread to show.
  std::string FailureMessage;

  // Sorted by title (without regard to case), "title" + char 3 + source ID:
  // the inline sources this thread made, built when asked for (the parsers
  // use SourceByTitle). Before the merge only.
  TStringListEx& ThreadSourceTitles();
  // The inline source this thread made for title, or nullptr.
  JSour* SourceByTitle(std::string_view title) const;
  void AddSourceTitle(std::string_view title, JSour* source);

  // The arena of the texts this thread made; the merge hands it to the Model.
  StringArena TakeArena() { return std::move(arena_); }

  WorkerResult ResultCode() const noexcept { return worker_.Result(); }

  // The whole run, on the calling thread.
  void Execute();
  // The run on a thread of its own (one of pool's, when given);
  // onFinished (may be empty) runs on that thread once ResultCode is final.
  void Start(std::function<void()> onFinished = {}, ThreadPool* pool = nullptr);
  void RequestStop() noexcept;
  // Lets a large file be parsed while it is still read: after OpenInput
  // (before Start) the run waits for groups handed over by PushGroups until
  // CloseInput. Any thread may push; the groups must outlive the run.
  void OpenInput();
  void PushGroups(const std::vector<JGEDList*>& groups);
  void CloseInput();
  bool StopRequested() const noexcept { return worker_.StopRequested(); }
  void Join() { worker_.Join(); }

  // Whether ThreadLog keeps lines of level; callers test it before building
  // a costly text.
  bool Keeps(int level) const noexcept { return level != 0 && options_.LogLevel >= level; }
  // Appends "hh:nn:ss.zzz: " + text when Keeps(level).
  void ThreadLog(int level, std::string_view text);
  // Appends the line whatever the level.
  void ThreadLogAlways(std::string_view text);
  // Before Start only.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // See NumberPerGroup.
  IdGenerator& Ids() noexcept { return ids_; }
  YearRange& Years() noexcept { return years_; }
  int CurrentYear() const noexcept { return options_.CurrentYear; }
  bool NumbersPerGroup() const noexcept { return options_.NumberPerGroup; }
  bool Gedcom7() const noexcept { return options_.Gedcom7; }
  // Whether the parsers pass over the structure of tag: the skipped tags,
  // and in a GEDCOM 7 file the tags of Gedcom7Tags' IsGedcom7PassedOver.
  bool SkipsTag(std::string_view tag) const;
  const std::string& ConcSeparator() const noexcept { return options_.ConcSeparator; }
  const std::string& ContSeparator() const noexcept { return options_.ContSeparator; }

protected:
  // Parses one group by its RecordKind and files what it made.
  virtual void ParseGroup(JGEDList& group);

private:
  // The time "hh:nn:ss.zzz" that the run's own lines end with.
  std::string TimeText() const;
  WorkerResult Run();
  void BeginGroup();
  void EndGroup();
  // The group at position, waiting for it while input is open; false at the
  // end of the work.
  bool NextGroup(std::size_t position, JGEDList*& group);

  // The texts of what this thread made; a KString never reads its text
  // when destroyed, so the order of freeing does not matter.
  StringArena arena_;
  IdGenerator ids_;
  YearRange& years_;
  ParseOptions options_;
  Clock clock_;
  bool groupOpen_ = false;
  IdCounts issuedBefore_{};
  bool recordNote_ = false;
  std::mutex inputLock_;
  std::condition_variable inputReady_;
  bool inputOpen_ = false;
  bool stoppedWaiting_ = false; // the run ended on a stop while input was open
  TStringListEx sourceTitles_;
  // Title (its name part, case ignored) -> the inline source made for it.
  // By object, not identifier: identifiers restart with every group.
  std::unordered_map<std::string, JSour*, NoCaseHash, NoCaseEqual> titleIndex_;
  // Last: joined first when the object goes.
  WorkerThread worker_;
};

} // namespace kx
