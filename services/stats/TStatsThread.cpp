#include "services/stats/TStatsThread.h"

#include "model/Prefetch.h"
#include "search/match/TextRoutines.h"
#include "services/stats/RStats.h"
#include "trees/TreeDepth.h"
#include "trees/TreeDepthIndex.h"

namespace kx {

namespace {

void Prefetch(const JInd* person) {
  if (!person) return;
  PrefetchLine(&person->Sex);
  PrefetchLine(&person->ParentFamilyID);
}

} // namespace

TStatsThread::TStatsThread(Model& model, FrontEnd& frontEnd, DebugLog& log)
    : model_(model), frontEnd_(frontEnd), log_(log) {
  surnameIndex_.SetSorted(true);
  surnameIndex_.SetDuplicates(IndexDuplicates::Fold);
}

TStatsThread::~TStatsThread() {
  StopAndJoin();
}

std::string TStatsThread::CurrentRoot() const {
  const JInd* root = currentRoot_.load();
  return root ? root->ID.str() : std::string();
}

WorkerResult TStatsThread::Run(std::stop_token stop) {
  const WorkerResult result = CountAndMeasure(stop);
  if (result == WorkerResult::Terminated) return result;
  // A run halted at a loop keeps what it counted, as the index did when it
  // was filled person by person.
  try {
    FoldSurnames();
  } catch (...) {
    return WorkerResult::HaltedAbnormally;
  }
  return result;
}

WorkerResult TStatsThread::CountAndMeasure(std::stop_token stop) {
  try {
    const JInd* placeholder = model_.PlaceholderPerson();
    const auto& people = model_.Individuals;
    TreeDepthIndex depths(model_);
    const int count = people.Count();
    for (int i = 0; i < count; ++i) {
      if (stop.stop_requested()) return WorkerResult::Terminated;
      // A million people do not fit in any cache: the fields counted are
      // asked for a few people ahead, so that the memory is not waited for
      // person by person.
      if (i + kPrefetchAhead < count) Prefetch(people.Item(i + kPrefetchAhead));
      JInd* person = people.Item(i);
      if (person == placeholder || !person) continue;
      CountPerson(*person);
      if (person->ParentFamilyID == "0" && !MeasureRoot(depths, i, *person))
        return WorkerResult::HaltedAbnormally;
    }
  } catch (...) {
    return WorkerResult::HaltedAbnormally;
  }
  return WorkerResult::Completed;
}

void TStatsThread::CountPerson(const JInd& person) {
  if (person.Sex == 'M') ++males_;
  if (person.Sex == 'F') ++females_;
  if (person.Sex == ' ') ++unknownSex_;
  if (person.ParentFamilyID == "0") ++roots_;
  // The file's own spelling: how the screen prints names is not this
  // thread's business.
  std::string_view surname = person.Surname.view();
  if (Trim(surname).empty()) surname = " <none>";
  CountSurname(surname);
}

void TStatsThread::CountSurname(std::string_view surname) {
  bool added = false;
  std::uint32_t& entry = surnameAt_.FindOrAdd(surname, added);
  if (added) {
    entry = static_cast<std::uint32_t>(surnames_.size());
    surnames_.emplace_back(surname, 1);
    return;
  }
  ++surnames_[entry].second;
}

// Each spelling once into the sorted index, in the order first met: the
// index folds spellings it takes for one surname ("Smith", "SMITH") into
// the record of the first, so it ends as it would after one Add a person.
void TStatsThread::FoldSurnames() {
  for (const auto& [surname, people] : surnames_) {
    const int index = surnameIndex_.Add("", "", 0, 1, "", "", surname);
    if (people > 1) surnameIndex_.RaiseCount(index, people - 1);
  }
  surnames_.clear();
  surnameAt_.Clear();
}

bool TStatsThread::MeasureRoot(TreeDepthIndex& depths, int position, JInd& person) {
  currentRoot_.store(&person);
  LogOnUiThread(person.ID);
  std::string message;
  const int depth = depths.TreeDepth(position, &message);
  depths_.emplace_back(&person, depth);
  if (depth != TreeDepthLoop) return true;
  statsError_ = std::move(message);
  return false;
}

void TStatsThread::LogOnUiThread(std::string_view rootId) {
  // A line the log would drop is not worth making, nor a trip to the other
  // thread.
  if (!log_.Keeps(1)) return;
  std::string message = "Getting Tree Depth for " + std::string(rootId) + ".";
  frontEnd_.RunOnUiThread([&log = log_, message = std::move(message)] { log.Log(1, message); },
                          false);
}

void TStatsThread::StoreCounts(RStats& stats) const {
  stats.PersonCount = static_cast<float>(model_.Individuals.Count() - 1);
  stats.FamilyCount = static_cast<float>(model_.Families.Count() - 1);
  stats.NoteCount = static_cast<float>(model_.Notes.Count());
  stats.SourceCount = static_cast<float>(model_.Sources.Count());
  stats.MaleCount = static_cast<float>(males_);
  stats.FemaleCount = static_cast<float>(females_);
  stats.UnknownSexCount = static_cast<float>(unknownSex_);
  stats.RootCount = static_cast<float>(roots_);
}

void TStatsThread::ApplyResults() {
  if (applied_ || !Finished()) return;
  const WorkerResult code = ResultCode();
  if (code != WorkerResult::Completed && code != WorkerResult::HaltedAbnormally) return;
  applied_ = true;
  for (const auto& [person, depth] : depths_)
    person->TreeDepth = depth;
  model_.SurnameIndex = std::move(surnameIndex_);
}

} // namespace kx
