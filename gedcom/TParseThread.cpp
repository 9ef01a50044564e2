#include "gedcom/TParseThread.h"

#include <exception>

#include "gedcom/NormalizeDate.h"
#include "gedcom/ParseCitation.h"
#include "gedcom/ParseFamily.h"
#include "gedcom/ParseIndividual.h"
#include "gedcom/ParseNote.h"
#include "gedcom/ParseOtherRecord.h"
#include "services/base/DebugLog.h"

namespace kx {

namespace {

constexpr char kTitleSeparator = '\x03';

// The part of a title the sorted title list orders by: up to a separator
// in it.
std::string_view TitleKey(std::string_view title) {
  return title.substr(0, title.find(kTitleSeparator));
}

std::string_view FirstLineID(const JGEDList& group) {
  return group.Count() > 0 ? group.Get(0).RecordID : group.RecordID();
}

} // namespace

TParseThread::TParseThread(int threadNumber, IdGenerator& ids, YearRange& years,
                           ParseOptions options)
    : ThreadNumber(threadNumber), ids_(ids), years_(years), options_(std::move(options)),
      clock_([] { return std::chrono::system_clock::now(); }) {
  if (options_.CurrentYear == 0) options_.CurrentYear = CurrentCalendarYear();
  sourceTitles_.SetSorted(true);
  sourceTitles_.SetNameValueSeparator(kTitleSeparator);
  sourceTitles_.BeginBulk();
}

TParseThread::~TParseThread() {
  RequestStop();
  Join();
}

TStringListEx& TParseThread::ThreadSourceTitles() {
  FinishSourceTitles();
  return sourceTitles_;
}

void TParseThread::FinishSourceTitles() {
  if (sourceTitles_.InBulk()) sourceTitles_.EndBulk();
}

const std::string* TParseThread::SourceTitleID(std::string_view title) const {
  const auto found = titleIndex_.find(TitleKey(title));
  return found == titleIndex_.end() ? nullptr : &found->second;
}

void TParseThread::AddSourceTitle(std::string_view title, std::string_view id) {
  if (!titleIndex_.try_emplace(std::string(TitleKey(title)), id).second) return;
  std::string entry(title);
  entry += kTitleSeparator;
  entry += id;
  // After the list was handed out sorted, entries go in at their place.
  if (sourceTitles_.InBulk())
    sourceTitles_.AddObject(entry, nullptr);
  else
    sourceTitles_.AddEntry(entry);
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

void TParseThread::Start() {
  worker_ = std::jthread([this] { Execute(); });
}

void TParseThread::Join() {
  if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

void TParseThread::Execute() {
  result_.store(Running, std::memory_order_release);
  ArenaScope texts(arena_);
  const std::string number = std::to_string(ThreadNumber);
  ThreadLogAlways("Starting thread " + number);
  int code = Completed;
  try {
    JGEDList* group = nullptr;
    for (std::size_t position = 0; NextGroup(position, group); ++position) {
      if (!group) continue;
      ParseGroup(*group);
      group->SetProcessed(true);
      ProcessedCount.fetch_add(1, std::memory_order_release);
      group->ReleaseStorage();
      if (StopRequested()) {
        code = Terminated;
        break;
      }
    }
    if (stoppedWaiting_) code = Terminated;
    if (code == Terminated)
      ThreadLogAlways("*** TERMINATING THREAD *** " + number + "  at " + TimeText());
    else
      ThreadLogAlways("Thread Execution Completed Normally " + number + "  at " + TimeText());
  } catch (const std::exception& error) {
    code = Halted;
    FailureMessage = "ParseThread Execution Halted Abnormally " + number + "\r\n" + error.what();
    ThreadLogAlways("ParseThread Execution Halted Abnormally " + number + "  at " + TimeText() +
                    " - " + error.what());
  } catch (...) {
    code = Halted;
    FailureMessage = "ParseThread Execution Halted Abnormally " + number + "\r\nunknown exception";
    ThreadLogAlways("ParseThread Execution Halted Abnormally " + number + "  at " + TimeText() +
                    " - unknown exception");
  }
  if (code != Terminated && !StopRequested())
    ThreadLogAlways("Leaving Thread Execute method " + number + "  at " + TimeText());
  FinishSourceTitles();
  result_.store(code, std::memory_order_release);
}

void TParseThread::RequestStop() noexcept {
  stopRequested_.store(true, std::memory_order_release);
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

} // namespace kx
