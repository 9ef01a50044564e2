/*
 * Builds one tree view's list of entries from a root person, as descendants or as a pedigree, and
 * indexes it into flat arrays so a view can ask for parents, rows, children and subtree sizes by
 * node number without walking the list. Build clears the old state, fills list_, then Index
 * derives parent_, row_, size_, childStart_ and children_. Every accessor reads these arrays, so
 * they hold only after Build and are emptied by Clear. Lookups by person scan the list, and a
 * build's watch alerts are handed out once through alertsDue_.
 */
#include "trees/view/TreeViewState.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include "model/JInd.h"
#include "model/Model.h"
#include "services/base/DebugLog.h"
#include "trees/view/TreeNodeText.h"

namespace kx {

int TreeViewState::Build(JInd& root, bool pedigree, const TreeDepthLimits& limits) {
  // Clearing first means the arrays of an earlier tree never outlive its list.
  Clear();
  TreeBuildOptions options;
  options.Limits = limits;
  options.Pedigree = pedigree;
  pedigree_ = pedigree;
  const int deepest = pedigree ? BuildPedigreeList(root, list_, options)
                               : BuildDescendantList(root, list_, options);
  Index();
  // Arms TakeBuildAlerts for this build only; the later WatchAlerts calls of mark refreshes do not
  // re-arm it.
  alertsDue_ = true;
  return deepest;
}

void TreeViewState::Clear() {
  alertsDue_ = false;
  FreeTreeList(list_);
  // Swapping with an empty vector also gives back the memory, which clear() would keep.
  for (auto* v : {&parent_, &row_, &size_, &childStart_, &children_})
    std::vector<int>().swap(*v);
}

// The list is depth-first, so an entry's parent is the nearest entry before
// it one level up: a stack of the open entries per level finds it. That is
// the last node recorded for the entry's FromPerson.
void TreeViewState::Index() {
  const int n = list_.Count();
  const auto& entries = list_.Entries();
  parent_.assign(static_cast<std::size_t>(n), -1);
  row_.assign(static_cast<std::size_t>(n), 0);
  size_.assign(static_cast<std::size_t>(n), 1);
  std::vector<int> childCount(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> open; // open[level] = node
  for (int k = 0; k < n; ++k) {
    const JTreeInfo& entry = entries[static_cast<std::size_t>(k)];
    // The root is level 0; any later entry claiming level 0 or less is placed at level 1, under
    // the root.
    const int level = k == 0 ? 0 : std::max(1, entry.Level);
    // Entries at or below the new level are closed. Trace levels 0,1,2,2,1: the second level-2
    // entry cuts open to [0,1] and gets parent 1, row 1; the last entry cuts it to [0] and gets
    // parent 0, row 1.
    if (static_cast<int>(open.size()) > level) open.resize(static_cast<std::size_t>(level));
    // A jump of more than one level is padded with the deepest open node, so the entry still hangs
    // under it.
    while (static_cast<int>(open.size()) < level)
      open.push_back(open.empty() ? 0 : open.back());
    const int parent = open.empty() ? -1 : open.back();
    parent_[static_cast<std::size_t>(k)] = parent;
    // The row counts the parent's earlier children, so rows follow list order.
    if (parent >= 0)
      row_[static_cast<std::size_t>(k)] = childCount[static_cast<std::size_t>(parent)]++;
    open.push_back(k);
  }
  // A parent always comes before its children, so walking backwards adds each finished subtree to
  // its parent; in the trace above node 1 ends at 3 and the root at 5.
  for (int k = n - 1; k > 0; --k)
    size_[static_cast<std::size_t>(parent_[static_cast<std::size_t>(k)])] +=
        size_[static_cast<std::size_t>(k)];
  // childStart_ is a running sum of child counts: node p's children sit in children_ from
  // childStart_[p] up to childStart_[p+1].
  childStart_.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int k = 0; k < n; ++k)
    childStart_[static_cast<std::size_t>(k) + 1] =
        childStart_[static_cast<std::size_t>(k)] + childCount[static_cast<std::size_t>(k)];
  // Every node but the root has exactly one parent, hence n-1 slots, each filled at its parent's
  // start plus its row.
  children_.assign(static_cast<std::size_t>(std::max(0, n - 1)), 0);
  for (int k = 1; k < n; ++k) {
    const int parent = parent_[static_cast<std::size_t>(k)];
    children_[static_cast<std::size_t>(childStart_[static_cast<std::size_t>(parent)]) +
              static_cast<std::size_t>(row_[static_cast<std::size_t>(k)])] = k;
  }
}

void TreeViewState::LogPopulation() const {
  const int n = list_.Count();
  const auto& entries = list_.Entries();
  DebugLog& log = DebugLog::Instance();
  log.Log(1, Target() == TreeTarget::Tree1 ? "============POPULATING TREE============="
                                           : "============POPULATING TREE 2=============");
  if (n > 0) log.Log(2, "Root: " + TreeNodeName(*entries.front().Person));
  // The per-child lines are only built when level 3 will be written.
  if (log.LogLevel() >= 3)
    for (int k = 1; k < n; ++k)
      log.Log(3, "Child: par:(" + TreeNodeName(*entries[static_cast<std::size_t>(k)].FromPerson) +
                     " ==> " + TreeNodeName(*entries[static_cast<std::size_t>(k)].Person));
}

int TreeViewState::ChildCount(int parent) const {
  // Parent -1 stands for the invisible top, which holds just the root, or nothing when the tree is
  // empty.
  if (parent < 0) return Empty() ? 0 : 1;
  // parent must be a node below NodeCount.
  return childStart_[static_cast<std::size_t>(parent) + 1] -
         childStart_[static_cast<std::size_t>(parent)];
}

int TreeViewState::Child(int parent, int row) const {
  // The top's single row is node 0, the root.
  if (parent < 0) return 0;
  return children_[static_cast<std::size_t>(childStart_[static_cast<std::size_t>(parent)]) +
                   static_cast<std::size_t>(row)];
}

std::vector<int> TreeViewState::NodesOf(const JInd& person) const {
  std::vector<int> nodes;
  const auto& entries = list_.Entries();
  // Compares by address, so only that very JInd object matches; each entry showing it adds one
  // node.
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (entries[k].Person == &person) nodes.push_back(static_cast<int>(k));
  return nodes;
}

std::vector<int> TreeViewState::ResultNodes() const {
  std::vector<int> nodes;
  for (int k = 0; k < NodeCount(); ++k)
    if (PersonOf(k).InResults) nodes.push_back(k);
  return nodes;
}

TreeViewState::Hilite TreeViewState::FindForHilite(const Model& model, std::string_view id) const {
  const bool tree1 = Target() == TreeTarget::Tree1;
  if (Empty()) return {{}, tree1 ? "The Tree is empty." : "Tree 2 is empty."};
  JInd* person = model.Individuals.ItemOf(id);
  // An id that matches nobody yields neither nodes nor a warning, so the caller shows nothing.
  if (!person) return {};
  std::vector<int> nodes = NodesOf(*person);
  if (nodes.empty())
    return {{}, person->GivenName.str() + (tree1 ? " is not in the tree." : " is not in tree 2.")};
  return {std::move(nodes), {}};
}

TreeViewState::Hilite TreeViewState::FindForHilite(const std::vector<const JInd*>& people) const {
  if (Empty())
    return {{}, Target() == TreeTarget::Tree1 ? "The Tree is empty." : "Tree 2 is empty."};
  // One pass over the nodes, however many rows are selected.
  std::unordered_map<const JInd*, std::size_t> rank;
  // emplace keeps the first rank of a person listed twice, so a repeated selection does not push
  // its rank later.
  for (std::size_t k = 0; k < people.size(); ++k)
    rank.emplace(people[k], k);
  std::vector<int> nodes;
  std::size_t firstRank = people.size();
  std::size_t first = 0;
  for (int k = 0; k < NodeCount(); ++k) {
    const auto found = rank.find(&PersonOf(k));
    if (found == rank.end()) continue;
    // Only a strictly lower rank counts, so a later node of the same person never replaces its
    // first node.
    if (found->second < firstRank) {
      firstRank = found->second;
      first = nodes.size();
    }
    nodes.push_back(k);
  }
  if (nodes.empty()) return {{}, "Selected individual(s) not found in the tree."};
  // Moves just that one node to the front; the rest keep list order. With people [B, A] and nodes
  // 3 (A), 7 (B), 9 (A), first is 1 and the result is [7, 3, 9].
  std::rotate(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(first),
              nodes.begin() + static_cast<std::ptrdiff_t>(first) + 1);
  return {std::move(nodes), {}};
}

std::vector<std::string> TreeViewState::WatchAlerts(bool spouseWatch) const {
  std::vector<std::string> alerts;
  const std::string suffix = Suffix();
  // Each entry is visited, so a person at several nodes is passed to AppendWatchAlerts once per
  // node.
  for (const JTreeInfo& entry : list_.Entries())
    AppendWatchAlerts(*entry.Person, suffix, spouseWatch, alerts);
  return alerts;
}

std::vector<std::string> TreeViewState::TakeBuildAlerts(bool spouseWatch) {
  // The flag is cleared first, so a second call, even with another spouseWatch, gives nothing
  // until the next Build.
  if (!alertsDue_) return {};
  alertsDue_ = false;
  return WatchAlerts(spouseWatch);
}

} // namespace kx
