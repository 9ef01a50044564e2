#pragma once
// TreeViewState: the nodes of one tree view (tree 1 or tree 2) over its
// tree list. Node k shows entry k of the list; its parent is the node of
// the entry through which it was reached, and its children are in list
// order, so a window can make rows only as they are shown.
//
// A person's nodes are found by a pass over the list's entries (a few
// milliseconds for a million), so a build does not touch every person again
// to record them: the persons' TreeNodes1 / TreeNodes2 lists stay empty.
//
// Owns the tree list. Build only reads the model, so it may run on a worker
// thread while the model does not change; everything else belongs to the
// user-interface thread.

#include <string>
#include <string_view>
#include <vector>

#include "trees/BuildDescendantList.h"
#include "trees/TreeList.h"

namespace kx {

class JInd;
class Model;

class TreeViewState {
public:
  // target: TreeTarget::Tree1 or TreeTarget::Tree2.
  explicit TreeViewState(TreeTarget target) : list_(target) {}
  TreeViewState(const TreeViewState&) = delete;
  TreeViewState& operator=(const TreeViewState&) = delete;
  ~TreeViewState() { Clear(); }

  const TreeList& List() const noexcept { return list_; }
  // Whether the list holds ancestors (the last Build was a pedigree).
  bool Pedigree() const noexcept { return pedigree_; }
  TreeTarget Target() const noexcept { return list_.Target(); }
  // The suffix of its texts: "" for tree 1, " 2" for tree 2.
  std::string Suffix() const { return Target() == TreeTarget::Tree2 ? " 2" : ""; }

  // Builds the descendant or pedigree list of root (depth from limits)
  // and its nodes; returns the deepest level made.
  int Build(JInd& root, bool pedigree, const TreeDepthLimits& limits);
  // Frees the list and empties the persons' node lists.
  void Clear();

  int NodeCount() const noexcept { return list_.Count(); }
  bool Empty() const noexcept { return list_.Empty(); }
  JInd& PersonOf(int node) const { return *list_.Entries()[static_cast<std::size_t>(node)].Person; }
  JInd* RootPerson() const { return Empty() ? nullptr : list_.Entries().front().Person; }
  // -1 for the root.
  int Parent(int node) const { return parent_[static_cast<std::size_t>(node)]; }
  // parent -1: the top level (the root alone).
  int ChildCount(int parent) const;
  int Child(int parent, int row) const;
  // The node's row under its parent.
  int Row(int node) const { return row_[static_cast<std::size_t>(node)]; }
  // Nodes in the subtree of node, itself included: node .. node+SubtreeSize-1.
  int SubtreeSize(int node) const { return size_[static_cast<std::size_t>(node)]; }

  // The nodes of person in this view, in list order.
  std::vector<int> NodesOf(const JInd& person) const;
  // The debug log lines of populating the view (user-interface thread).
  void LogPopulation() const;
  // The nodes of the people marked InResults, in list order.
  std::vector<int> ResultNodes() const;
  // HiliteInTree / HiliteInTree2: the nodes of the person with id, or the
  // warning to show ("The Tree is empty.", "... is not in the tree."); both
  // empty when id is nobody's.
  struct Hilite {
    std::vector<int> Nodes;
    std::string Warning;
  };
  Hilite FindForHilite(const Model& model, std::string_view id) const;
  // The results view's "&Hilite in Tree": the nodes of every one of people
  // (the selected rows, in row order), the first node of the first person
  // found first and the others in list order; or the warning ("The Tree is
  // empty.", "Selected individual(s) not found in the tree.").
  Hilite FindForHilite(const std::vector<const JInd*>& people) const;
  // Every node's watch alerts in list order.
  std::vector<std::string> WatchAlerts(bool spouseWatch) const;
  // The watch alerts of the last Build, once: a tree shown anew announces
  // its watched people, the refresh of its marks after every tag, bookmark
  // or tag list does not announce them again. Empty after Clear.
  std::vector<std::string> TakeBuildAlerts(bool spouseWatch);

private:
  void Index();

  TreeList list_;
  bool pedigree_ = false;
  bool alertsDue_ = false;
  std::vector<int> parent_, row_, size_, childStart_, children_;
};

} // namespace kx
