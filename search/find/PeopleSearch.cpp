#include "search/find/PeopleSearch.h"

#include "browse/order/FamilyLinks.h"
#include "model/Prefetch.h"
#include "search/find/ConditionEvaluator.h"
#include "search/find/CriteriaKeys.h"
#include "search/find/SearchWorkingSets.h"
#include "trees/TreeEntryWalk.h"

#include <climits>
#include <optional>
#include <vector>

namespace kx {

namespace {

// The progress bar advances one step whenever the whole percentage of the
// people passed grows beyond its position: at most about a hundred calls.
// The person at which it next grows is worked out once a step, not a
// division a person.
class SearchProgress {
public:
  SearchProgress(FrontEnd& frontEnd, long long count) : frontEnd_(frontEnd), count_(count) {
    frontEnd_.ProgressRange(0, 100);
    frontEnd_.ProgressPosition(0);
    frontEnd_.ProgressVisible(true);
    frontEnd_.ProcessPendingEvents();
    NextStepAt();
  }
  ~SearchProgress() { frontEnd_.ProgressVisible(false); }
  SearchProgress(const SearchProgress&) = delete;
  SearchProgress& operator=(const SearchProgress&) = delete;

  void Passed(long long i) {
    if (i < nextAt_) return;
    frontEnd_.ProgressPosition(++position_);
    NextStepAt();
  }

private:
  // The least i with i * 100 / count_ > position_.
  void NextStepAt() { nextAt_ = count_ > 0 ? ((position_ + 1) * count_ + 99) / 100 : LLONG_MAX; }

  FrontEnd& frontEnd_;
  long long count_;
  long long position_ = 0;
  long long nextAt_ = 0;
};

// Each person of the tree once: evaluating a person again gives the same
// InResults, so only who is examined matters, not how often. A person is
// examined when some way down from the root reaches him without passing a
// tagged person (with Ignore Tagged Branches), as the walk over the list
// entries with its skip level would; the tagged person himself is examined.
void WalkTree(const TreeList& tree, const SearchRequest& request,
              const ConditionEvaluator& evaluator) {
  WalkTreePeople(tree.Shape(), [&](JInd& person) {
    evaluator.EvaluateCriteria(person);
    if (request.IncludeSpouses) {
      // A list of its own: the evaluation asks for spouses too.
      const std::vector<JInd*> spouses = SpousesOf(person);
      for (JInd* spouse : spouses)
        if (spouse) evaluator.EvaluateCriteria(*spouse);
    }
    return !(request.IgnoreTaggedBranches && person.Tagged);
  });
}

// A million people do not fit in any cache, and the walk below would wait
// for memory at every person: it asks for the people a few places ahead
// while it tests the current one (the result flag and the fields the tests
// read), and for the texts those fields point to half as far ahead.
constexpr int kLookAhead = kPrefetchAhead;

void PrefetchPerson(const JInd* person, const ConditionEvaluator& evaluator) {
  if (!person) return;
  PrefetchLine(&person->InResults);
  evaluator.Prefetch(*person);
}

} // namespace

PeopleSearch::PeopleSearch(Model& model, ResultsState& results, FrontEnd& frontEnd, DebugLog& log)
    : model_(model), results_(results), frontEnd_(frontEnd), log_(log) {}

void PeopleSearch::ClearResults() {
  for (int i = 0; i < model_.Individuals.Count(); ++i)
    if (JInd* person = model_.Individuals.Item(i)) person->InResults = false;
}

bool PeopleSearch::MainSearch(SearchRequest request, const TreeList* tree1) {
  log_.Log(1, "=====Entering MainSearch=====");
  const CriteriaKeyList keys = BuildCriteriaKeys(request);
  if (keys.empty()) {
    frontEnd_.ShowStatus(StatusKind::Warning, "No search criteria was entered.");
    return false;
  }
  // The people found in Individuals order, when the walk meets each person
  // once in that order (every scope but Tree).
  std::optional<std::vector<JInd*>> found;
  {
    const SearchWorkingSets sets = SearchWorkingSets::Build(model_, request, keys);
    const ConditionEvaluator evaluator(request, keys, sets, frontEnd_);
    SearchProgress progress(frontEnd_, model_.Individuals.Count());
    if (request.Scope == SearchScope::Tree) {
      ClearResults();
      if (tree1) WalkTree(*tree1, request, evaluator);
    } else {
      // New Search and Tag List clear the results as they pass each person
      // (one walk over a million people instead of two).
      const bool clear = request.Scope != SearchScope::WithinResults;
      const auto& people = model_.Individuals;
      found.emplace();
      const int count = people.Count();
      for (int i = 0; i < count; ++i) {
        progress.Passed(i);
        if (i + kLookAhead < count) PrefetchPerson(people.Item(i + kLookAhead), evaluator);
        if (i + kLookAhead / 2 < count)
          if (const JInd* ahead = people.Item(i + kLookAhead / 2)) evaluator.PrefetchTexts(*ahead);
        JInd* person = people.Item(i);
        if (!person) continue;
        if (!clear && !person->InResults) continue;
        if (request.Scope == SearchScope::TagList && !person->Tagged) {
          if (person->InResults) person->InResults = false;
          continue;
        }
        // Whether he is the placeholder (whose flag is cleared, or left with
        // Within Results, and who is never examined) matters only when the
        // flag is set or would be: most people are passed over without a
        // look at their ID.
        const bool in = evaluator.Meets(*person);
        if (!in && !person->InResults) continue;
        if (IsPlaceholder(person)) {
          if (clear) person->InResults = false;
          continue;
        }
        person->InResults = in;
        if (in) found->push_back(person);
      }
    }
  }
  results_.SetResultKind(ResultKind::SR);
  if (found)
    results_.DisplaySearchResult(*found);
  else
    results_.DisplaySR();
  log_.Log(1, "=====Leaving MainSearch=====");
  return true;
}

} // namespace kx
