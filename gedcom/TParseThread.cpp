/*
 * Parses record groups on a worker thread, or on the calling thread when Execute is used. Run
 * fetches groups by position through NextGroup, which waits on a condition variable while input is
 * open. Between BeginGroup and EndGroup, each group's identifier counts and the sizes its result
 * lists reached are recorded in Tallies. ParseGroup files what each record kind makes into the
 * Thread* lists. Inline sources are indexed by the title part before a separator, ignoring case,
 * and ThreadSourceTitles turns that index into a sorted list on request. RequestStop wakes a
 * waiting NextGroup.
 */
#include "gedcom/TParseThread.h"

#include <exception>

#include "gedcom/NormalizeDate.h"
#include "gedcom/ParseCitation.h"
#include "gedcom/ParseFamily.h"
#include "gedcom/ParseIndividual.h"
#include "gedcom/ParseNote.h"
#include "gedcom/ParseOtherRecord.h"
#include "gedcom/TagKey.h"
#include "services/base/DebugLog.h"

namespace kx {

namespace {

// Joins title and source ID in sourceTitles_ entries, and is also that list's name-value
// separator.
constexpr char kTitleSeparator = '\x03';

// The part of a title the sorted title list orders by: up to a separator
// in it.
std::string_view TitleKey(std::string_view title) {
  // With no separator, find returns npos and the whole title is the key. Example: "Parish
  // Register" followed by the separator and "S12" gives the key "Parish Register".
  return title.substr(0, title.find(kTitleSeparator));
}

std::string_view FirstLineID(const JGEDList& group) {
  // A group with no lines falls back to the group's own RecordID.
  return group.Count() > 0 ? group.Get(0).RecordID : group.RecordID();
}

} // namespace

TParseThread::TParseThread(int threadNumber, YearRange& years, ParseOptions options)
    : ThreadNumber(threadNumber), years_(years), options_(std::move(options)),
      clock_([] { return std::chrono::system_clock::now(); }) {
  // 0 asks the clock once, here, so the year stays fixed for the whole run.
  if (options_.CurrentYear == 0) options_.CurrentYear = CurrentCalendarYear();
  sourceTitles_.SetSorted(true);
  sourceTitles_.SetNameValueSeparator(kTitleSeparator);
}

TParseThread::~TParseThread() {
  // RequestStop also wakes a NextGroup that is waiting, so Join cannot block on open input.
  RequestStop();
  Join();
}

TStringListEx& TParseThread::ThreadSourceTitles() {
  // Rebuilt from titleIndex_ on every call; clearing it first keeps repeated calls from
  // duplicating entries.
  sourceTitles_.Clear();
  sourceTitles_.BeginBulk();
  for (const auto& [key, source] : titleIndex_) {
    std::string entry(source->Title.view());
    entry += kTitleSeparator;
    entry.append(source->ID.view());
    sourceTitles_.AddObject(entry, nullptr);
  }
  sourceTitles_.EndBulk();
  return sourceTitles_;
}

JSour* TParseThread::SourceByTitle(std::string_view title) const {
  const auto found = titleIndex_.find(TitleKey(title));
  return found == titleIndex_.end() ? nullptr : found->second;
}

void TParseThread::AddSourceTitle(std::string_view title, JSour* source) {
  // try_emplace keeps the first source for a key. A later title that differs only in case, or only
  // after the separator, does not replace it.
  titleIndex_.try_emplace(std::string(TitleKey(title)), source);
}

void TParseThread::ThreadLog(int level, std::string_view text) {
  if (Keeps(level)) ThreadLogAlways(text);
}

void TParseThread::ThreadLogAlways(std::string_view text) {
  ThreadLogLines.push_back(FormatLogLine(clock_(), text));
}

std::string TParseThread::TimeText() const {
  std::string stamp = FormatLogLine(clock_(), "");
  stamp.resize(stamp.size() - 2); // the ": " behind the time
  return stamp;
}

void TParseThread::Start(std::function<void()> onFinished, ThreadPool* pool) {
  worker_.Start([this](std::stop_token) { return Run(); }, std::move(onFinished), pool);
}

void TParseThread::Execute() {
  worker_.RunHere([this](std::stop_token) { return Run(); });
}

WorkerResult TParseThread::Run() {
  ArenaScope texts(arena_);
  const std::string number = std::to_string(ThreadNumber);
  ThreadLogAlways("Starting thread " + number);
  WorkerResult code = WorkerResult::Completed;
  try {
    JGEDList* group = nullptr;
    // A null group still gets BeginGroup and EndGroup, so Tallies has one entry per position, but
    // it is neither counted nor released.
    for (std::size_t position = 0; NextGroup(position, group); ++position) {
      BeginGroup();
      if (group) ParseGroup(*group);
      EndGroup();
      if (!group) continue;
      group->SetProcessed(true);
      // Counted only after the group is marked processed. Release ordering publishes that mark to
      // any thread reading the count.
      ProcessedCount.fetch_add(1, std::memory_order_release);
      group->ReleaseStorage();
      // Checked only between groups, so a group that has begun is always parsed to its end.
      if (StopRequested()) {
        code = WorkerResult::Terminated;
        break;
      }
    }
    // NextGroup sets this when it gave up on a stop while input was still open, not at the real
    // end of input.
    if (stoppedWaiting_) code = WorkerResult::Terminated;
    if (code == WorkerResult::Terminated)
      ThreadLogAlways("*** TERMINATING THREAD *** " + number + "  at " + TimeText());
    else
      ThreadLogAlways("Thread Execution Completed Normally " + number + "  at " + TimeText());
  } catch (const std::exception& error) {
    code = WorkerResult::HaltedAbnormally;
    FailureMessage = "ParseThread Execution Halted Abnormally " + number + "\r\n" + error.what();
    ThreadLogAlways("ParseThread Execution Halted Abnormally " + number + "  at " + TimeText() +
                    " - " + error.what());
  } catch (...) {
    code = WorkerResult::HaltedAbnormally;
    FailureMessage = "ParseThread Execution Halted Abnormally " + number + "\r\nunknown exception";
    ThreadLogAlways("ParseThread Execution Halted Abnormally " + number + "  at " + TimeText() +
                    " - unknown exception");
  }
  // What a failing group made before it failed is merged too.
  if (groupOpen_) EndGroup();
  if (code != WorkerResult::Terminated && !StopRequested())
    ThreadLogAlways("Leaving Thread Execute method " + number + "  at " + TimeText());
  return code;
}

void TParseThread::BeginGroup() {
  // Counters restart before the snapshot, so the difference taken in EndGroup is the group's own
  // count whether or not they restart. Example: 5 issued before and 8 after gives 3.
  if (options_.NumberPerGroup) ids_.ResetIdentifierCounters();
  issuedBefore_ = ids_.Issued();
  recordNote_ = false;
  groupOpen_ = true;
}

void TParseThread::EndGroup() {
  IdCounts made{};
  for (std::size_t kind = 0; kind < made.size(); ++kind)
    made[kind] = ids_.Issued()[kind] - issuedBefore_[kind];
  ListEnds ends;
  // List sizes after the group: its objects lie between the previous group's ends and these.
  ends.Individuals = static_cast<std::uint32_t>(ThreadIndividuals.size());
  ends.Families = static_cast<std::uint32_t>(ThreadFamilies.size());
  ends.Notes = static_cast<std::uint32_t>(ThreadNotes.size());
  ends.Sources = static_cast<std::uint32_t>(ThreadSources.Count());
  ends.Citations = static_cast<std::uint32_t>(ThreadCitations.size());
  Tallies.Add(made, ends, recordNote_);
  groupOpen_ = false;
}

void TParseThread::RequestStop() noexcept {
  worker_.RequestStop();
  std::lock_guard hold(inputLock_);
  inputReady_.notify_all();
}

void TParseThread::OpenInput() {
  std::lock_guard hold(inputLock_);
  inputOpen_ = true;
}

void TParseThread::PushGroups(const std::vector<JGEDList*>& groups) {
  std::lock_guard hold(inputLock_);
  WorkGroups.insert(WorkGroups.end(), groups.begin(), groups.end());
  inputReady_.notify_all();
}

void TParseThread::CloseInput() {
  std::lock_guard hold(inputLock_);
  inputOpen_ = false;
  inputReady_.notify_all();
}

bool TParseThread::NextGroup(std::size_t position, JGEDList*& group) {
  std::unique_lock hold(inputLock_);
  inputReady_.wait(hold,
                   [&] { return position < WorkGroups.size() || !inputOpen_ || StopRequested(); });
  // A stop with groups still waiting does not end here; Run checks StopRequested after each group.
  if (position >= WorkGroups.size()) {
    stoppedWaiting_ = inputOpen_;
    return false;
  }
  group = WorkGroups[position];
  return true;
}

void TParseThread::ParseGroup(JGEDList& group) {
  switch (group.RecordKind()) {
  case 'O':
    ParseOtherRecord(*this, group);
    break;
  case 'I': {
    auto person = std::make_unique<JInd>();
    ParseIndividual(*this, group, *person);
    ThreadIndividuals.push_back(std::move(person));
    break;
  }
  case 'F': {
    auto family = std::make_unique<JFam>();
    ParseFamily(*this, group, *family);
    ThreadFamilies.push_back(std::move(family));
    break;
  }
  case 'N': {
    auto note = std::make_unique<JNote>(FirstLineID(group));
    ParseLevel0Note(*this, group, *note);
    ThreadNotes.push_back(std::move(note));
    // Marks the group's tally as holding a level-0 note.
    recordNote_ = true;
    break;
  }
  case 'S': {
    auto source = std::make_unique<JSour>(FirstLineID(group));
    ParseLevel0Source(*this, group, *source);
    ThreadSources.Add(std::move(source));
    break;
  }
  default:
    break;
  }
}

bool TParseThread::SkipsTag(std::string_view tag) const {
  // The fast table is checked first; the GEDCOM 7 tags below count only in a GEDCOM 7 file.
  if (IsSkippedTagFast(tag)) return true;
  if (!options_.Gedcom7) return false;
  // Identifiers of this record, its creation, media types, translations,
  // crops, sort dates and phrases left over where nothing shows them.
  switch (TagKey(tag)) {
  case Tag("UID"):
  case Tag("CREA"):
  case Tag("MIME"):
  case Tag("TRAN"):
  case Tag("CROP"):
  case Tag("SDATE"):
  case Tag("PHRASE"):
  case Tag("SCHMA"):
    return true;
  default:
    return false;
  }
}

} // namespace kx
