/*
 * Positions come from two passes. FirstWalk runs post-order and gives each node a preliminary
 * position among its siblings, plus a modifier that its whole subtree inherits. Apportion pushes
 * each subtree clear of its left siblings, and MoveSubtree and ExecuteShifts spread that push over
 * the siblings in between. SecondWalk then adds the modifiers downward from the root. The
 * constructor derives each node's parent and its index among its siblings from the FirstChild
 * ranges.
 */
#include "trees/charts/TidyTree.h"

#include <cstddef>

namespace kx {

namespace {

std::size_t At(int i) {
  return static_cast<std::size_t>(i);
}

} // namespace

TidyTree::TidyTree(std::vector<Node> nodes, double gap) : nodes_(std::move(nodes)), gap_(gap) {
  const std::size_t n = nodes_.size();
  // -1 marks the root's parent and an unset thread, and each node starts as its own ancestor.
  parent_.assign(n, -1);
  number_.assign(n, 0);
  thread_.assign(n, -1);
  ancestor_.resize(n);
  prelim_.assign(n, 0);
  mod_.assign(n, 0);
  shift_.assign(n, 0);
  change_.assign(n, 0);
  for (std::size_t v = 0; v < n; ++v) {
    ancestor_[v] = static_cast<int>(v);
    for (int k = 0; k < nodes_[v].ChildCount; ++k) {
      const int child = nodes_[v].FirstChild + k;
      parent_[At(child)] = static_cast<int>(v);
      number_[At(child)] = k;
    }
  }
}

std::vector<double> TidyTree::Place() {
  std::vector<double> x(nodes_.size(), 0);
  if (nodes_.empty()) return x;
  FirstWalk(0);
  // Starting the modifier sum at minus the root's preliminary position puts the root's centre at
  // 0.
  SecondWalk(0, -prelim_[0], x);
  return x;
}

double TidyTree::Separation(int a, int b) const {
  // Example: breadths 40 and 60 with gap 10 put the centres 60 apart.
  return (nodes_[At(a)].Breadth + nodes_[At(b)].Breadth) / 2 + gap_;
}

int TidyTree::LeftSibling(int v) const {
  // Siblings are consecutive, so the left sibling is the previous index unless v is the first
  // child.
  return number_[At(v)] > 0 ? v - 1 : -1;
}

int TidyTree::LeftmostSibling(int v) const {
  const int p = parent_[At(v)];
  return p < 0 ? v : nodes_[At(p)].FirstChild;
}

int TidyTree::NextLeft(int v) const {
  const Node& node = nodes_[At(v)];
  // The next node down a contour is the leftmost child, or for a leaf its thread, or -1.
  return node.ChildCount > 0 ? node.FirstChild : thread_[At(v)];
}

int TidyTree::NextRight(int v) const {
  const Node& node = nodes_[At(v)];
  return node.ChildCount > 0 ? node.FirstChild + node.ChildCount - 1 : thread_[At(v)];
}

void TidyTree::FirstWalk(int v) {
  const Node node = nodes_[At(v)];
  const int w = LeftSibling(v);
  if (node.ChildCount == 0) {
    // A leaf sits one separation right of its left sibling, or at 0 when it is the first child.
    prelim_[At(v)] = w >= 0 ? prelim_[At(w)] + Separation(w, v) : 0;
    return;
  }
  int defaultAncestor = node.FirstChild;
  for (int k = 0; k < node.ChildCount; ++k) {
    FirstWalk(node.FirstChild + k);
    defaultAncestor = Apportion(node.FirstChild + k, defaultAncestor);
  }
  ExecuteShifts(v);
  const int last = node.FirstChild + node.ChildCount - 1;
  // Example: children at 0 and 120 put the parent at 60. If the parent has a left sibling at 0
  // with separation 110, it moves to 110, and its children get modifier 50.
  const double mid = (prelim_[At(node.FirstChild)] + prelim_[At(last)]) / 2;
  if (w >= 0) {
    prelim_[At(v)] = prelim_[At(w)] + Separation(w, v);
    mod_[At(v)] = prelim_[At(v)] - mid;
  } else {
    prelim_[At(v)] = mid;
  }
}

// Pushes the subtree of v right until its left contour keeps clear of the
// right contour of its left siblings' subtrees, following threads so that
// each contour node is looked at once.
int TidyTree::Apportion(int v, int defaultAncestor) {
  const int w = LeftSibling(v);
  if (w < 0) return defaultAncestor;
  int vip = v, vop = v, vim = w, vom = LeftmostSibling(v);
  double sip = mod_[At(vip)], sop = mod_[At(vop)], sim = mod_[At(vim)], som = mod_[At(vom)];
  while (NextRight(vim) >= 0 && NextLeft(vip) >= 0) {
    vim = NextRight(vim);
    vip = NextLeft(vip);
    vom = NextLeft(vom);
    vop = NextRight(vop);
    ancestor_[At(vop)] = v;
    // vim follows the right contour of the left siblings and vip the left contour of v's subtree,
    // each with its summed modifier; a positive shift is their overlap at this depth.
    const double shift = (prelim_[At(vim)] + sim) - (prelim_[At(vip)] + sip) + Separation(vim, vip);
    if (shift > 0) {
      const int a = ancestor_[At(vim)];
      // The push spreads from the sibling whose subtree owns vim when that node is v's sibling;
      // otherwise it spreads from the default ancestor.
      MoveSubtree(parent_[At(a)] == parent_[At(v)] ? a : defaultAncestor, v, shift);
      sip += shift;
      sop += shift;
    }
    sim += mod_[At(vim)];
    sip += mod_[At(vip)];
    som += mod_[At(vom)];
    sop += mod_[At(vop)];
  }
  // When one contour ends first, a thread links its last node to the deeper contour's next node,
  // and the modifier keeps the offset right.
  if (NextRight(vim) >= 0 && NextRight(vop) < 0) {
    thread_[At(vop)] = NextRight(vim);
    mod_[At(vop)] += sim - sop;
  }
  if (NextLeft(vip) >= 0 && NextLeft(vom) < 0) {
    thread_[At(vom)] = NextLeft(vip);
    mod_[At(vom)] += sip - som;
    defaultAncestor = v;
  }
  return defaultAncestor;
}

void TidyTree::MoveSubtree(int wm, int wp, double shift) {
  // Example: wm 0 and wp 3 with shift 30. wp moves 30 here, and ExecuteShifts later moves siblings
  // 1 and 2 by 10 and 20.
  const double subtrees = number_[At(wp)] - number_[At(wm)];
  change_[At(wp)] -= shift / subtrees;
  shift_[At(wp)] += shift;
  change_[At(wm)] += shift / subtrees;
  prelim_[At(wp)] += shift;
  mod_[At(wp)] += shift;
}

// Spreads the shifts of the subtrees between moved siblings evenly.
void TidyTree::ExecuteShifts(int v) {
  double shift = 0, change = 0;
  const Node& node = nodes_[At(v)];
  // Children are visited right to left, so each child takes the shifts accumulated from its right.
  for (int k = node.ChildCount - 1; k >= 0; --k) {
    const std::size_t w = At(node.FirstChild + k);
    prelim_[w] += shift;
    mod_[w] += shift;
    change += change_[w];
    shift += shift_[w] + change;
  }
}

void TidyTree::SecondWalk(int v, double m, std::vector<double>& x) const {
  x[At(v)] = prelim_[At(v)] + m;
  const Node& node = nodes_[At(v)];
  for (int k = 0; k < node.ChildCount; ++k)
    SecondWalk(node.FirstChild + k, m + mod_[At(v)], x);
}

} // namespace kx
