#include "gedcom/TExtStateThread.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "gedcom/StateOfPlace.h"
#include "services/base/DebugLog.h"

namespace kx {

namespace {

const std::string kNumber = std::to_string(TExtStateThread::ThreadNumber);

bool IsPlaceholder(const JInd* person) {
  return person->ID == "0";
}

bool IsPlaceholder(const JFam* family) {
  return family->ID == "0";
}

// "hh:nn:ss.zzz" now.
std::string TimeText() {
  return FormatLogLine(std::chrono::system_clock::now(), "").substr(0, 12);
}

} // namespace

TExtStateThread::TExtStateThread(Model& model, bool usa) : model_(model), usa_(usa) {
  codeTable_.emplace_back("INVALID");
  // Taken here, on the owning thread: an event list that is absent now may
  // be created (empty) by the owning thread at any time, so the worker must
  // not look at the list fields themselves.
  for (int i = 0; i < model_.Individuals.Count(); ++i) {
    const JInd* person = model_.Individuals.Item(i);
    if (person && !IsPlaceholder(person))
      eventLists_.push_back(person->EventsCount() ? &person->Events() : nullptr);
  }
  for (int i = 0; i < model_.Families.Count(); ++i) {
    const JFam* family = model_.Families.Item(i);
    if (family && !IsPlaceholder(family))
      eventLists_.push_back(family->EventsCount() ? &family->Events() : nullptr);
  }
  stateIndex_.SetSorted(true);
  stateIndex_.SetDuplicates(IndexDuplicates::Fold);
}

TExtStateThread::~TExtStateThread() {
  RequestStop();
  Join();
}

void TExtStateThread::Start(std::function<void()> onFinished) {
  if (thread_.joinable() || Finished()) return;
  thread_ = std::jthread([this, onFinished = std::move(onFinished)] {
    Execute();
    if (onFinished) onFinished();
  });
}

void TExtStateThread::RequestStop() noexcept {
  stop_.store(true, std::memory_order_relaxed);
}

void TExtStateThread::Join() {
  if (thread_.joinable()) thread_.join();
}

void TExtStateThread::Execute() {
  resultCode_.store(Running, std::memory_order_release);
  AddLog("Starting ExtState thread " + kNumber + " at " + TimeText());
  try {
    std::size_t eventList = 0;
    bool completed = ExtractPersons(eventList);
    if (completed) {
      AddLog(" > ExtState thread processing Family data at " + TimeText());
      completed = ExtractFamilies(eventList);
    }
    if (!completed) {
      AddLog("*** TERMINATING ExtState THREAD *** " + kNumber + "  at " + TimeText());
      resultCode_.store(Terminated, std::memory_order_release);
      finished_.store(true, std::memory_order_release);
      return;
    }
    resultCode_.store(Completed, std::memory_order_release);
    AddLog("ExtState Thread Execution Completed Normally " + kNumber + "  at " + TimeText());
  } catch (const std::exception& error) {
    Halt(error.what());
  } catch (...) {
    Halt("Unknown exception");
  }
  if (!StopRequested())
    AddLog("Leaving ExtState Thread Execute method " + kNumber + "  at " + TimeText());
  finished_.store(true, std::memory_order_release);
}

bool TExtStateThread::ExtractPersons(std::size_t& eventList) {
  const JStringItemList<JInd>& people = model_.Individuals;
  codes_.reserve(static_cast<std::size_t>(people.Count()) * 4);
  for (int i = 0; i < people.Count(); ++i) {
    if (StopRequested()) return false;
    const JInd* person = people.Item(i);
    if (!person || IsPlaceholder(person)) continue;
    const KString birth = StateOfPlace(person->BirthPlace, usa_);
    const KString death = StateOfPlace(person->DeathPlace, usa_);
    const KString will = StateOfPlace(person->WillPlace, usa_);
    const KString burial = StateOfPlace(person->BurialPlace, usa_);
    for (const KString* code : {&birth, &death, &will, &burial})
      AddCode(*code);
    AddToStateIndex(stateIndex_, death, person->DeathPlace);
    AddToStateIndex(stateIndex_, birth, person->BirthPlace);
    AddToStateIndex(stateIndex_, will, person->WillPlace);
    AddToStateIndex(stateIndex_, burial, person->BurialPlace);
    ExtractEvents(eventLists_[eventList++]);
  }
  return true;
}

bool TExtStateThread::ExtractFamilies(std::size_t& eventList) {
  const JStringItemList<JFam>& families = model_.Families;
  for (int i = 0; i < families.Count(); ++i) {
    if (StopRequested()) return false;
    const JFam* family = families.Item(i);
    if (!family || IsPlaceholder(family)) continue;
    const KString marriage = StateOfPlace(family->MarriagePlace, usa_);
    const KString divorce = StateOfPlace(family->DivorcePlace, usa_);
    AddCode(marriage);
    AddCode(divorce);
    AddToStateIndex(stateIndex_, marriage, family->MarriagePlace);
    AddToStateIndex(stateIndex_, divorce, family->DivorcePlace);
    ExtractEvents(eventLists_[eventList++]);
  }
  return true;
}

void TExtStateThread::ExtractEvents(const JStringItemList<JGEDEvent>* events) {
  if (!events) return;
  for (int i = 0; i < events->Count(); ++i) {
    const JGEDEvent* event = events->Item(i);
    if (!event) continue;
    const KString state = StateOfPlace(event->Place, usa_);
    const KString state2 = StateOfPlace(event->Place2, usa_);
    AddCode(state);
    AddCode(state2);
    AddToStateIndex(stateIndex_, state, event->Place);
    AddToStateIndex(stateIndex_, state2, event->Place2);
  }
}

// Codes are few (the place table's), so a short linear search suffices.
void TExtStateThread::AddCode(const KString& code) {
  std::size_t index = 0;
  while (index < codeTable_.size() && codeTable_[index] != code)
    ++index;
  if (index == codeTable_.size()) {
    if (index > UINT16_MAX) throw std::length_error("too many distinct state codes");
    codeTable_.push_back(code);
  }
  codes_.push_back(static_cast<std::uint16_t>(index));
}

bool TExtStateThread::ApplyResults() {
  if (applied_ || !Finished() || ResultCode() != Completed) return false;
  applied_ = true;
  std::size_t next = 0;
  std::size_t eventList = 0;
  for (int i = 0; i < model_.Individuals.Count(); ++i) {
    JInd* person = model_.Individuals.Item(i);
    if (!person || IsPlaceholder(person)) continue;
    for (KString* field :
         {&person->BirthState, &person->DeathState, &person->WillState, &person->BurialState})
      ApplyCode(*field, next);
    ApplyEvents(eventLists_[eventList++], next);
  }
  for (int i = 0; i < model_.Families.Count(); ++i) {
    JFam* family = model_.Families.Item(i);
    if (!family || IsPlaceholder(family)) continue;
    ApplyCode(family->MarriageState, next);
    ApplyCode(family->DivorceState, next);
    ApplyEvents(eventLists_[eventList++], next);
  }
  model_.StateIndex = std::move(stateIndex_);
  codes_ = {};
  eventLists_ = {};
  return true;
}

void TExtStateThread::ApplyEvents(const JStringItemList<JGEDEvent>* events, std::size_t& next) {
  if (!events) return;
  for (int i = 0; i < events->Count(); ++i) {
    JGEDEvent* event = events->Item(i);
    if (!event) continue;
    ApplyCode(event->State, next);
    ApplyCode(event->State2, next);
  }
}

// The walk is the one Execute made over the same unchanged lists, so the
// codes line up; the bound only guards against a model changed meanwhile.
void TExtStateThread::ApplyCode(KString& field, std::size_t& next) const {
  if (next < codes_.size()) field = codeTable_[codes_[next++]];
}

void TExtStateThread::AddLog(std::string_view text) {
  std::string line = FormatLogLine(std::chrono::system_clock::now(), text);
  std::lock_guard guard(logLock_);
  log_.push_back(std::move(line));
}

void TExtStateThread::Halt(std::string_view text) {
  const std::string words = "ExtState Thread Execution Halted Abnormally " + kNumber;
  {
    std::lock_guard guard(logLock_);
    failure_ = words + "\r\n" + std::string(text);
  }
  AddLog(words + "  at " + TimeText() + " - " + std::string(text));
  resultCode_.store(HaltedAbnormally, std::memory_order_release);
}

std::vector<std::string> TExtStateThread::LogLines() const {
  std::lock_guard guard(logLock_);
  return log_;
}

std::string TExtStateThread::FailureMessage() const {
  std::lock_guard guard(logLock_);
  return failure_;
}

} // namespace kx
