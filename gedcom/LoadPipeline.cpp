#include "gedcom/LoadPipeline.h"

#include <chrono>
#include <mutex>

#include "gedcom/ResolveLinks.h"
#include "gedcom/ResolveMultimedia.h"
#include "gedcom/ThreadResultMerger.h"
#include "services/base/RunResponsively.h"

namespace kx {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr int kLooksPerProgress = 25;

bool IsAbnormal(WorkerResult code) {
  return code == WorkerResult::HaltedAbnormally;
}

} // namespace

LoadPipeline::LoadPipeline(FrontEnd& frontEnd, Settings& settings, DebugLog& log)
    : frontEnd_(frontEnd), settings_(settings), log_(log), uiThread_(std::this_thread::get_id()) {}

LoadPipeline::~LoadPipeline() {
  StopBackgroundThreads();
  parseThreads_.clear(); // each joins its worker
  stateThread_.reset();  // joins before the model goes
}

namespace {
constexpr int kMaxParseThreads = 5;
// Groups handed to a thread at a time while streaming: fewer wake-ups.
constexpr std::size_t kStreamBatch = 256;
// Persons and families whose state fields one step of the apply writes.
constexpr std::size_t kStateRecordsPerStep = 20000;
// About 10 ms of freeing between event passes.
constexpr std::size_t kGroupsFreedPerStep = 200000;
} // namespace

int LoadPipeline::ParseThreadCount(std::size_t groupCount) {
  if (groupCount > 75000) return 5;
  if (groupCount > 40000) return 4;
  if (groupCount > 10000) return 3;
  if (groupCount > 5000) return 2;
  return 1;
}

std::vector<std::vector<JGEDList*>>
LoadPipeline::DealGroups(const std::vector<std::unique_ptr<JGEDList>>& groups, int threadCount) {
  std::vector<std::vector<JGEDList*>> work(static_cast<std::size_t>(threadCount));
  for (auto& list : work)
    list.reserve(groups.size() / static_cast<std::size_t>(threadCount) + 1);
  for (std::size_t k = 0; k < groups.size(); ++k)
    work[k % static_cast<std::size_t>(threadCount)].push_back(groups[k].get());
  return work;
}

bool LoadPipeline::LoadFile(const std::string& fileName, const std::string& shownName) {
  FreeModel();
  Phases.Restart();
  loading_ = true;
  stopRequested_ = false;
  invalidFile_ = false;
  model_.CreatePlaceholders();
  frontEnd_.ShowStatus(StatusKind::Info, "Loading...");
  frontEnd_.ShowStatus(StatusKind::Status, "Loading...");
  reader_ = std::make_unique<GedcomReader>(frontEnd_);
  streaming_ = false;
  streamedGroups_ = 0;
  reader_->OnGroupRead = [this](JGEDList& group) { StreamGroup(group); };
  reader_->ShownName = shownName;
  reader_->ReadGedcomFile(fileName);
  reader_->OnGroupRead = nullptr;
  Phases.Stamp("read");
  model_.GedcomVersion = reader_->GedcomVersion;
  EndStream(!reader_->ReadFailed && !reader_->InvalidFile);
  if (reader_->ReadFailed || reader_->InvalidFile) {
    invalidFile_ = true;
    reader_.reset();
    frontEnd_.ShowStatus(StatusKind::Error, "An Error occurred processing the GEDCOM file.");
    loading_ = false;
    return false;
  }
  frontEnd_.ShowStatus(StatusKind::Info, "Parsing...");
  frontEnd_.ShowStatus(StatusKind::Status, "Parsing...");
  frontEnd_.ProgressRange(0, static_cast<long long>(reader_->RecordGroups.size()) - 1);
  ParseAll();
  Phases.Stamp("parsed and merged");
  // The state thread reads only the lists of persons, families and events
  // and their places, which link resolution leaves alone, so the two run
  // side by side; its results are applied on this thread afterwards.
  if (!stopRequested_) StartStateThread(); // else the file is being closed
  if (!stopRequested_ && OnMerged) OnMerged();
  FreeRecordGroups();
  ResolveLinks(model_, frontEnd_, settings_.GetBool("AdopFam"), settings_.GetBool("AdopPar"),
               &threads_);
  ResolveMultimedia(model_);
  Phases.Stamp("links resolved");
  frontEnd_.ShowStatus(StatusKind::Status, "Done.");
  loading_ = false;
  StateThreadEnded(); // when it ended during the load, its hand-over was held back
  return true;
}

ParseOptions LoadPipeline::MakeParseOptions() const {
  ParseOptions options;
  options.ConcSeparator = settings_.GetBool("CONCSpace") ? " " : "";
  options.ContSeparator = settings_.GetBool("CONTSpace") ? "" : "\r\n";
  // Lines nobody will see are not collected.
  options.LogLevel = log_.LogOpen() ? log_.LogLevel() : 0;
  // The header is the first group, read before any thread starts.
  options.Gedcom7 = reader_ && reader_->Gedcom7;
  return options;
}

void LoadPipeline::ParseAll() {
  ParseGroups(reader_->RecordGroups);
}

void LoadPipeline::ParseGroups(const std::vector<std::unique_ptr<JGEDList>>& groups) {
  const int count = streaming_ ? static_cast<int>(parseThreads_.size())
                               : std::min(ParseThreadCount(groups.size()), parseThreadLimit_);
  lastThreadCount_ = count;
  if (!streaming_) StartThreads(DealGroups(groups, count));
  streaming_ = false;

  if (!WaitForParseThreads()) StopAfterFailure();
  for (auto& thread : parseThreads_)
    thread->Join();
  Phases.Stamp("parse threads ended");
  // Group by group in file order, never in the order the threads end, so
  // the same file always loads to the same model.
  ThreadResultMerger merger(model_, frontEnd_, log_, &threads_);
  merger.MergeThreadResults(parseThreads_);
  for (auto& note : merger.TakeDroppedNotes())
    droppedNotes_.push_back(std::move(note));

  frontEnd_.ProgressPosition(static_cast<long long>(groups.size()) - 1);
  parseThreads_.clear();
  frontEnd_.ProgressPosition(0);
}

bool LoadPipeline::ThreadsFollowGroupCount() const {
  return parseThreadLimit_ < kMaxParseThreads || (log_.LogOpen() && log_.Keeps(1));
}

void LoadPipeline::StreamGroup(JGEDList& group) {
  const std::size_t index = streamedGroups_++;
  if (!streaming_) {
    int count = kMaxParseThreads;
    if (!ThreadsFollowGroupCount())
      count =
          std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, kMaxParseThreads);
    else if (parseThreadLimit_ < kMaxParseThreads ||
             ParseThreadCount(streamedGroups_) < kMaxParseThreads)
      return;
    // Deals the groups read so far exactly as the whole file would be.
    StartThreads(DealGroups(reader_->RecordGroups, count), true);
    streamBatches_.assign(parseThreads_.size(), {});
    streaming_ = true;
    return;
  }
  const std::size_t number = index % parseThreads_.size();
  auto& batch = streamBatches_[number];
  batch.push_back(&group);
  if (batch.size() >= kStreamBatch) {
    parseThreads_[number]->PushGroups(batch);
    batch.clear();
  }
}

void LoadPipeline::EndStream(bool readOk) {
  if (!streaming_) return;
  for (std::size_t number = 0; number < parseThreads_.size(); ++number) {
    if (!readOk) parseThreads_[number]->RequestStop();
    parseThreads_[number]->PushGroups(streamBatches_[number]);
    parseThreads_[number]->CloseInput();
  }
  streamBatches_.clear();
  if (readOk) return;
  // A file that failed part-way is not loaded: nothing the threads made
  // is kept.
  for (auto& thread : parseThreads_)
    thread->Join();
  parseThreads_.clear();
  streaming_ = false;
}

void LoadPipeline::StartThreads(const std::vector<std::vector<JGEDList*>>& work, bool openInput) {
  parseThreads_.clear();
  ParseOptions options = MakeParseOptions();
  // One thread numbers in file order by itself; several leave it to the
  // merge.
  options.NumberPerGroup = work.size() > 1;
  for (std::size_t number = 0; number < work.size(); ++number) {
    auto thread = std::make_unique<TParseThread>(static_cast<int>(number), years_, options);
    thread->WorkGroups = work[number];
    if (openInput) thread->OpenInput();
    thread->ThreadLogAlways("Initializing Thread " + std::to_string(number));
    parseThreads_.push_back(std::move(thread));
  }
  {
    const std::lock_guard lock(parseEndMutex_);
    parseEnds_ = 0;
  }
  for (auto& thread : parseThreads_) {
    if (stopRequested_) thread->RequestStop();
    thread->Start(
        [this] {
          const std::lock_guard lock(parseEndMutex_);
          ++parseEnds_;
          parseEnded_.notify_all();
        },
        &threads_);
  }
}

void LoadPipeline::SleepUntilChange(std::size_t& endsSeen) {
  std::unique_lock lock(parseEndMutex_);
  parseEnded_.wait_for(lock, kPollInterval, [&] { return parseEnds_ != endsSeen; });
  endsSeen = parseEnds_;
}

bool LoadPipeline::WaitForParseThreads() {
  std::size_t endsSeen = 0;
  for (int look = 1;; ++look) {
    SleepUntilChange(endsSeen);
    bool allCompleted = true;
    bool failed = false;
    for (const auto& thread : parseThreads_) {
      const WorkerResult code = thread->ResultCode();
      if (code != WorkerResult::Completed) allCompleted = false;
      if (IsAbnormal(code) || code == WorkerResult::Terminated) failed = true;
    }
    // Events at every look (20 ms), the progress at every 25th (half a
    // second): the threads still parse for a while after the last line is
    // read, and the window must take clicks meanwhile.
    if (look % kLooksPerProgress == 0) ShowProgress();
    frontEnd_.ProcessPendingEvents();
    if (allCompleted) return true;
    if (failed) return false;
  }
}

void LoadPipeline::ShowProgress() {
  long long processed = 0;
  for (const auto& thread : parseThreads_)
    processed += thread->ProcessedCount.load(std::memory_order_relaxed);
  frontEnd_.ProgressPosition(processed);
}

void LoadPipeline::StopAfterFailure() {
  for (const auto& thread : parseThreads_) {
    const WorkerResult code = thread->ResultCode();
    if (!IsAbnormal(code)) {
      thread->RequestStop();
      continue;
    }
    // The worker only described its failure; it is shown from here.
    if (!thread->FailureMessage.empty()) frontEnd_.Message(thread->FailureMessage);
    frontEnd_.Message("Thread " + std::to_string(thread->ThreadNumber) +
                      " Terminated Abnormally with code: " + CodeText(code));
  }
  for (const auto& thread : parseThreads_) {
    thread->Join();
    if (IsAbnormal(thread->ResultCode()))
      frontEnd_.Message("Thread " + std::to_string(thread->ThreadNumber) +
                        " terminated abnormally");
    frontEnd_.ProcessPendingEvents();
  }
}

void LoadPipeline::FreeRecordGroups() {
  if (!reader_) return;
  // Freed on the thread that made them, a step at a time between event
  // passes. Freed by a helper thread, they went back to the allocator of
  // this thread, which took them all in one go later on: a pause of 70 to
  // 100 ms in the window at a million groups.
  auto& groups = reader_->RecordGroups;
  for (std::size_t done = 0; done < groups.size();) {
    const std::size_t end = std::min(groups.size(), done + kGroupsFreedPerStep);
    for (; done < end; ++done)
      groups[done].reset();
    frontEnd_.ProcessPendingEvents();
  }
  reader_.reset();
}

void LoadPipeline::StartStateThread() {
  stateResultsTaken_ = false;
  ++stateGeneration_;
  // Taking the event lists of a million people is a walk over all of them;
  // nothing of the window can reach the model while loading.
  const bool usa = settings_.GetBool("USA");
  RunResponsively(
      frontEnd_, [this, usa] { stateThread_ = std::make_unique<TExtStateThread>(model_, usa); },
      &threads_);
  stateThreadStartLine_ =
      FormatLogLine(std::chrono::system_clock::now(), "Initializing ExtState Thread ");
  std::weak_ptr<int> alive = alive_;
  FrontEnd* frontEnd = &frontEnd_;
  // Runs on the worker: it only queues the hand-over to this thread.
  stateThread_->Start(
      [this, alive, frontEnd] {
        frontEnd->RunOnUiThread(
            [this, alive] {
              if (!alive.expired()) StateThreadEnded();
            },
            false);
      },
      &threads_);
}

bool LoadPipeline::StateThreadEnded() {
  if (std::this_thread::get_id() != uiThread_ || loading_) return false;
  if (!stateThread_ || stateResultsTaken_ || !stateThread_->Finished()) return false;
  TakeStateThreadResults(true);
  return true;
}

void LoadPipeline::WaitForBackgroundThreads() {
  if (!stateThread_) return;
  stateThread_->Join();
  StateThreadEnded();
  // An apply still going in steps is finished at once.
  if (stateResultsTaken_ && stateThread_->ApplyResults()) PlacesApplied();
}

void LoadPipeline::TakeStateThreadResults(bool apply) {
  stateThread_->Join();
  stateResultsTaken_ = true;
  const WorkerResult code = stateThread_->ResultCode();
  if (code == WorkerResult::HaltedAbnormally) frontEnd_.Message(stateThread_->FailureMessage());
  WriteStateThreadLog(code);
  Phases.Stamp("state thread ended");
  if (apply && code == WorkerResult::Completed) ApplyStateStep();
}

// A million people's state fields take most of a second to write: they are
// written in steps, each a pass over the window's events after the one
// before, so the window never waits long.
void LoadPipeline::ApplyStateStep() {
  if (stateThread_->ApplyStep(kStateRecordsPerStep)) {
    PlacesApplied();
    return;
  }
  if (!stateThread_->ApplyPending()) return;
  std::weak_ptr<int> alive = alive_;
  const std::uint64_t generation = stateGeneration_;
  auto next = [this, alive, generation] {
    if (alive.expired() || generation != stateGeneration_ || !stateThread_) return;
    if (stateThread_->ApplyPending()) ApplyStateStep();
  };
  frontEnd_.PostToUiThread(std::move(next));
}

void LoadPipeline::PlacesApplied() {
  placesReady_ = true;
  Phases.Stamp("state applied");
  if (OnPlacesReady) OnPlacesReady();
}

void LoadPipeline::WriteStateThreadLog(WorkerResult code) {
  if (log_.LogOpen() && log_.Keeps(1)) {
    log_.Log(1, "------begin ExtThread Log------");
    log_.Log(1, "> " + stateThreadStartLine_);
    for (const std::string& line : stateThread_->LogLines())
      log_.Log(1, "> " + line);
    log_.Log(1, "------end ExtThread Log------");
  }
  log_.Log(1, "Places thread ended: " + CodeText(code));
}

void LoadPipeline::StopBackgroundThreads() {
  stopRequested_ = true;
  for (const auto& thread : parseThreads_)
    thread->RequestStop();
  if (stateThread_) stateThread_->RequestStop();
}

void LoadPipeline::FreeModel() {
  StopBackgroundThreads();
  if (loading_) return; // LoadFile finishes first; see the header
  ++stateGeneration_;   // a step of the apply still queued finds nothing to do
  if (stateThread_) {
    if (!stateResultsTaken_) TakeStateThreadResults(false);
    stateThread_.reset();
  }
  parseThreads_.clear();
  reader_.reset();
  model_.FreeModel();
  droppedNotes_.clear();
  years_.Reset();
  placesReady_ = false;
  stateResultsTaken_ = false;
}

} // namespace kx
