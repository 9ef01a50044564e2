#include "services/stats/TStatsThread.h"

#include "search/match/TextRoutines.h"
#include "services/stats/RStats.h"
#include "trees/TreeDepth.h"
#include "trees/TreeDepthIndex.h"

namespace kx {

namespace {

constexpr int kLookAhead = 16;

void Prefetch(const JInd* person) {
#if defined(__GNUC__)
  if (!person) return;
  __builtin_prefetch(&person->Sex);
  __builtin_prefetch(&person->ParentFamilyID);
#else
  static_cast<void>(person);
#endif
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
      if (i + kLookAhead < count) Prefetch(people.Item(i + kLookAhead));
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

namespace {

// FNV-1a: surnames are short, and most of a million are spellings met
// before.
std::size_t HashOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text)
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

} // namespace

void TStatsThread::CountSurname(std::string_view surname) {
  if (surnameSlots_.size() < 2 * (surnames_.size() + 1)) {
    // Grown (and first made) by doubling; every entry placed again.
    std::vector<std::uint32_t> slots(surnameSlots_.empty() ? 1024 : 2 * surnameSlots_.size(), 0);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t entry = 0; entry < surnames_.size(); ++entry) {
      std::size_t at = HashOf(surnames_[entry].first) & mask;
      while (slots[at] != 0)
        at = (at + 1) & mask;
      slots[at] = static_cast<std::uint32_t>(entry + 1);
    }
    surnameSlots_.swap(slots);
  }
  const std::size_t mask = surnameSlots_.size() - 1;
  for (std::size_t at = HashOf(surname) & mask;; at = (at + 1) & mask) {
    const std::uint32_t slot = surnameSlots_[at];
    if (slot == 0) {
      surnameSlots_[at] = static_cast<std::uint32_t>(surnames_.size() + 1);
      surnames_.emplace_back(surname, 1);
      return;
    }
    auto& [text, people] = surnames_[slot - 1];
    if (text == surname) {
      ++people;
      return;
    }
  }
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
  surnameSlots_.clear();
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
