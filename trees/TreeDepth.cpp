/*
 * Counts the descendant generations below a person by running the shared treedepth::Walk over
 * PersonGraph, which treats persons as pointers. The walk calls BeginLevel once for each
 * generation, so seen_ folds duplicates within that generation only, and SortLevel orders each
 * generation by ID.
 */
#include "trees/TreeDepth.h"

#include "browse/order/FamilyLinks.h"
#include "search/match/TextRoutines.h"
#include "trees/TreeDepthWalk.h"

#include <algorithm>
#include <unordered_set>

namespace kx {
namespace {

// Persons as pointers; children through ChildrenOf.
class PersonGraph {
public:
  using Node = const JInd*;
  const JInd& Person(Node node) const { return *node; }
  bool IsPlaceholder(Node node) const { return kx::IsPlaceholder(node); }
  void FirstLevel(Node node, std::vector<Node>& level) {
    for (JInd* child : ChildrenOf(node))
      if (child) level.push_back(child);
  }
  void BeginLevel() { seen_.clear(); }
  int AddChildren(Node node, std::vector<Node>& next) {
    int count = 0;
    for (JInd* child : ChildrenOf(node)) {
      if (!child) continue;
      ++count;
      // The count includes duplicates, while only a child first seen in this generation goes into
      // next.
      if (seen_.insert(child).second) next.push_back(child);
    }
    return count;
  }
  void SortLevel(std::vector<Node>& level) {
    std::sort(level.begin(), level.end(),
              [](Node a, Node b) { return CompareText(a->ID, b->ID) < 0; });
  }

private:
  std::unordered_set<const JInd*> seen_;
};

} // namespace

int TreeDepth(const JInd* person, std::string* loopMessage) {
  PersonGraph graph;
  return treedepth::Walk(graph, person, loopMessage);
}

} // namespace kx
