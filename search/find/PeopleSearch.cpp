#include "search/find/PeopleSearch.h"

#include "browse/order/FamilyLinks.h"
#include "search/find/ConditionEvaluator.h"
#include "search/find/CriteriaKeys.h"
#include "search/find/SearchWorkingSets.h"
#include "trees/TreeEntryWalk.h"

#include <climits>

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
  void NextStepAt() {
    nextAt_ = count_ > 0 ? ((position_ + 1) * count_ + 99) / 100 : LLONG_MAX;
  }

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
      for (int i = 0; i < people.Count(); ++i) {
        progress.Passed(i);
        JInd* person = people.Item(i);
        if (!person) continue;
        if (clear) person->InResults = false;
        if (IsPlaceholder(person)) continue;
        if (!clear && !person->InResults) continue;
        if (request.Scope == SearchScope::TagList && !person->Tagged) continue;
        evaluator.EvaluateCriteria(*person);
      }
    }
  }
  results_.SetResultKind(ResultKind::SR);
  results_.DisplaySR();
  log_.Log(1, "=====Leaving MainSearch=====");
  return true;
}

} // namespace kx
