/*
 * Works out a state code for every place field on a worker thread, then writes the codes into the
 * model on the owning thread. The constructor records each person's and family's event list and
 * reserves room for the codes. Run then walks persons, their events, families and their events in
 * model order. Each distinct place text is looked up once in places_, and one two-byte index into
 * codeTable_ is pushed into codes_ per field. Places are also counted in the order first met, and
 * BuildStateIndex turns these counts into the index. ApplyStep later repeats the same walk with a
 * resumable cursor, reading codes_ in the same order, and moves the index into the model at the
 * end.
 */
#include "gedcom/TExtStateThread.h"

#include <chrono>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "gedcom/StateOfPlace.h"
#include "model/Prefetch.h"
#include "services/base/DebugLog.h"

namespace kx {

namespace {

// The thread number as text, used in every log line this file writes.
const std::string kNumber = std::to_string(TExtStateThread::ThreadNumber);

// Records with ID "0" are skipped by the constructor, the extract walk and the apply walk alike,
// so all three walks count the same objects and eventLists_ and codes_ line up.
bool IsPlaceholder(const JInd* person) {
  return person->ID == "0";
}

bool IsPlaceholder(const JFam* family) {
  return family->ID == "0";
}

// "hh:nn:ss.zzz" now.
std::string TimeText() {
  // The first 12 characters of a log line made with empty text are taken as the time stamp.
  return FormatLogLine(std::chrono::system_clock::now(), "").substr(0, 12);
}

} // namespace

TExtStateThread::TExtStateThread(Model& model, bool usa) : model_(model), usa_(usa) {
  // Entry 0 is "INVALID", so a PlaceTally's default Code of 0 and emptyCode_'s initial 0 both read
  // as "INVALID".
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
  // Exactly as many codes as the walk makes, so the list never grows by
  // copying at the moment the load needs the most memory.
  std::size_t codeCount = 0;
  // Example: 3 persons, 1 family, and event lists of 2 and 1 events give 3*4 + 1*2 + 2*3 = 20
  // codes, one for each ApplyCode the apply walk makes.
  for (int i = 0; i < model_.Individuals.Count(); ++i)
    if (const JInd* person = model_.Individuals.Item(i); person && !IsPlaceholder(person))
      codeCount += 4;
  for (int i = 0; i < model_.Families.Count(); ++i)
    if (const JFam* family = model_.Families.Item(i); family && !IsPlaceholder(family))
      codeCount += 2;
  for (const auto* events : eventLists_)
    if (events) codeCount += 2 * static_cast<std::size_t>(events->Count());
  codes_.reserve(codeCount);
  // Set before the worker fills the index, so the records handed over by BuildStateIndex are kept
  // sorted with equal entries folded.
  stateIndex_.SetSorted(true);
  stateIndex_.SetDuplicates(IndexDuplicates::Fold);
}

TExtStateThread::~TExtStateThread() {
  StopAndJoin();
}

WorkerResult TExtStateThread::Run(std::stop_token stop) {
  // Kept so that StopRequested, called from the extract loops, sees this run's token.
  stop_ = stop;
  AddLog("Starting ExtState thread " + kNumber + " at " + TimeText());
  WorkerResult result = WorkerResult::Completed;
  try {
    // The code for an empty field comes from the same StateOfPlace rule as any other place, and is
    // entered into codeTable_ if it is new.
    emptyCode_ = IndexOfCode(StateOfPlace("", usa_));
    // One counter across both walks: eventLists_ holds the persons' lists first, then the
    // families', so ExtractFamilies continues where ExtractPersons stopped.
    std::size_t eventList = 0;
    bool completed = ExtractPersons(eventList);
    if (completed) {
      AddLog(" > ExtState thread processing Family data at " + TimeText());
      completed = ExtractFamilies(eventList);
    }
    // A stop that arrives after the last family still ends the run as Terminated, before the index
    // is built.
    if (completed) completed = !StopRequested();
    if (completed) BuildStateIndex();
    if (!completed) {
      AddLog("*** TERMINATING ExtState THREAD *** " + kNumber + "  at " + TimeText());
      // This return skips the closing "Leaving" log line.
      return WorkerResult::Terminated;
    }
    AddLog("ExtState Thread Execution Completed Normally " + kNumber + "  at " + TimeText());
  } catch (const std::exception& error) {
    result = Halt(error.what());
  } catch (...) {
    result = Halt("Unknown exception");
  }
  if (!StopRequested())
    AddLog("Leaving ExtState Thread Execute method " + kNumber + "  at " + TimeText());
  return result;
}

bool TExtStateThread::ExtractPersons(std::size_t& eventList) {
  const JStringItemList<JInd>& people = model_.Individuals;
  for (int i = 0; i < people.Count(); ++i) {
    if (StopRequested()) return false;
    if (i + kPrefetchAhead < people.Count()) PrefetchObject(people.Item(i + kPrefetchAhead));
    const JInd* person = people.Item(i);
    if (!person || IsPlaceholder(person)) continue;
    // One look-up a field: codes in the order Birth, Death, Will, Burial,
    // tallies (the index's first spellings) Death, Birth, Will, Burial.
    places_.Reserve(places_.Count() + 4);
    PlaceTally* birth = Look(person->BirthPlace);
    PlaceTally* death = Look(person->DeathPlace);
    PlaceTally* will = Look(person->WillPlace);
    PlaceTally* burial = Look(person->BurialPlace);
    // Pushed in Birth, Death, Will, Burial order, the order ApplyStep writes the fields in.
    for (const PlaceTally* tally : {birth, death, will, burial})
      codes_.push_back(CodeOf(tally));
    Tally(death, person->DeathPlace);
    Tally(birth, person->BirthPlace);
    Tally(will, person->WillPlace);
    Tally(burial, person->BurialPlace);
    // The slot is used up even when it is null, matching the constructor, which pushed one entry
    // for every person walked here.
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
    places_.Reserve(places_.Count() + 2);
    PlaceTally* marriage = Look(family->MarriagePlace);
    PlaceTally* divorce = Look(family->DivorcePlace);
    codes_.push_back(CodeOf(marriage));
    codes_.push_back(CodeOf(divorce));
    Tally(marriage, family->MarriagePlace);
    Tally(divorce, family->DivorcePlace);
    ExtractEvents(eventLists_[eventList++]);
  }
  return true;
}

void TExtStateThread::ExtractEvents(const JStringItemList<JGEDEvent>* events) {
  // A list that was absent at construction pushes no codes; ApplyEvents skips it the same way.
  if (!events) return;
  for (int i = 0; i < events->Count(); ++i) {
    const JGEDEvent* event = events->Item(i);
    // A null event pushes nothing, and ApplyEvents skips null events too, so the codes stay
    // aligned.
    if (!event) continue;
    places_.Reserve(places_.Count() + 2);
    PlaceTally* place = Look(event->Place);
    PlaceTally* place2 = Look(event->Place2);
    codes_.push_back(CodeOf(place));
    codes_.push_back(CodeOf(place2));
    Tally(place, event->Place);
    Tally(place2, event->Place2);
  }
}

// Codes are few (the place table's), so a short linear search suffices.
std::uint16_t TExtStateThread::IndexOfCode(const KString& code) {
  std::size_t index = 0;
  while (index < codeTable_.size() && codeTable_[index] != code)
    ++index;
  // A code that is not yet in the table is appended. With 65536 entries (indexes 0 to 65535), the
  // next new code would need index 65536. That exceeds UINT16_MAX, so the call throws, and Run
  // turns the exception into HaltedAbnormally.
  if (index == codeTable_.size()) {
    if (index > UINT16_MAX) throw std::length_error("too many distinct state codes");
    codeTable_.push_back(code);
  }
  return static_cast<std::uint16_t>(index);
}

TExtStateThread::PlaceTally* TExtStateThread::Look(const KString& place) {
  // Empty fields take emptyCode_ through CodeOf and are never tallied.
  if (place.empty()) return nullptr;
  bool added = false;
  PlaceTally& tally = places_.FindOrAdd(place.view(), added);
  // Only on first sight; every repeat of the text reuses this code.
  if (added) tally.Code = IndexOfCode(StateOfPlace(place, usa_));
  return &tally;
}

void TExtStateThread::Tally(PlaceTally* tally, const KString& place) {
  if (!tally) return; // a blank place is never in the index
  if (!tally->Listed) {
    tally->Listed = true;
    // Keeps the first spelling met, a view into the model's field, and decides the order of the
    // index records.
    placeOrder_.push_back(place.view());
  }
  ++tally->Count;
}

// Entered in the order first met, so each entry keeps the letter case of
// the place that made it, as one add per place would.
void TExtStateThread::BuildStateIndex() {
  std::vector<JIndexRecord> records;
  records.reserve(placeOrder_.size());
  JIndexRecord record;
  for (std::string_view place : placeOrder_) {
    bool added = false;
    // Every place in placeOrder_ was added earlier, so this only finds its tally.
    const PlaceTally& tally = places_.FindOrAdd(place, added);
    if (StateIndexRecord(codeTable_[tally.Code], place, tally.Count, record))
      records.push_back(std::move(record));
  }
  stateIndex_.AssignFolded(std::move(records));
  // Both are released once the records are built; their views are not needed after this.
  places_ = {};
  placeOrder_ = {};
}

bool TExtStateThread::ApplyPending() const {
  // applied_ blocks a second apply after the last step has succeeded.
  return !applied_ && Finished() && ResultCode() == WorkerResult::Completed;
}

bool TExtStateThread::ApplyResults() {
  // A step limit of the largest size_t means the whole apply happens in one call.
  return ApplyStep(std::numeric_limits<std::size_t>::max());
}

bool TExtStateThread::ApplyStep(std::size_t records) {
  if (!ApplyPending()) return false;
  // The cursor persists between calls, so each step resumes at the person, family, event list and
  // code where the last step stopped.
  ApplyCursor& at = cursor_;
  // records counts persons and families written, not fields. Skipped entries do not use it up.
  // Example: with 3 persons, ApplyStep(2) writes persons 0 and 1, stops with Person at 2, and
  // returns false.
  for (; records > 0 && at.Person < model_.Individuals.Count(); ++at.Person) {
    if (at.Person + kPrefetchAhead < model_.Individuals.Count())
      PrefetchObject(model_.Individuals.Item(at.Person + kPrefetchAhead));
    if (at.EventList + kPrefetchAhead < eventLists_.size())
      PrefetchObject(eventLists_[at.EventList + kPrefetchAhead]);
    JInd* person = model_.Individuals.Item(at.Person);
    if (!person || IsPlaceholder(person)) continue;
    // Same order as ExtractPersons pushed the codes.
    for (KString* field :
         {&person->BirthState, &person->DeathState, &person->WillState, &person->BurialState})
      ApplyCode(*field, at.Next);
    ApplyEvents(eventLists_[at.EventList++], at.Next);
    --records;
  }
  for (; records > 0 && at.Family < model_.Families.Count(); ++at.Family) {
    JFam* family = model_.Families.Item(at.Family);
    if (!family || IsPlaceholder(family)) continue;
    ApplyCode(family->MarriageState, at.Next);
    ApplyCode(family->DivorceState, at.Next);
    ApplyEvents(eventLists_[at.EventList++], at.Next);
    --records;
  }
  // Until both walks are complete, StateIndex is untouched and the cursor keeps its place.
  if (at.Person < model_.Individuals.Count() || at.Family < model_.Families.Count()) return false;
  applied_ = true;
  // The index reaches the model only in the final step.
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
  // Under the lock, because LogLines and FailureMessage may read from other threads while the run
  // appends.
  std::lock_guard guard(logLock_);
  log_.push_back(std::move(line));
}

WorkerResult TExtStateThread::Halt(std::string_view text) {
  const std::string words = "ExtState Thread Execution Halted Abnormally " + kNumber;
  {
    std::lock_guard guard(logLock_);
    // Set under the same lock as the log, since FailureMessage reads it from any thread.
    failure_ = words + "\r\n" + std::string(text);
  }
  AddLog(words + "  at " + TimeText() + " - " + std::string(text));
  return WorkerResult::HaltedAbnormally;
}

std::vector<std::string> TExtStateThread::LogLines() const {
  std::lock_guard guard(logLock_);
  // Returns a copy taken under the lock, so the caller never shares log_ with the writer.
  return log_;
}

std::string TExtStateThread::FailureMessage() const {
  std::lock_guard guard(logLock_);
  return failure_;
}

} // namespace kx
