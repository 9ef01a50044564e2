#pragma once
// A tidy drawing of a rooted tree along one axis (Walker's algorithm in the
// linear-time form of Buchheim, Juenger and Leipert): every node is centred
// over its first and last child, neighbours in a row keep at least `gap`
// between their extents, subtrees are packed as close as that allows, and
// a subtree is placed the same wherever it stands (mirror-free, no
// overlaps between any two nodes of a row).
//
// The tree is given as ChartWalk gives it: node 0 is the root and the
// children of a node are consecutive (FirstNext, NextCount). Each node has
// a breadth along the axis; Place returns the centre of every node, the
// root's at 0. Time and memory linear in the nodes; the recursion goes as
// deep as the tree (at most kChartMaxGenerations). Pure; any thread.

#include <vector>

namespace kx {

class TidyTree {
public:
  struct Node {
    int FirstChild = 0;
    int ChildCount = 0;
    double Breadth = 0;
  };

  TidyTree(std::vector<Node> nodes, double gap);

  std::vector<double> Place();

private:
  void FirstWalk(int v);
  int Apportion(int v, int defaultAncestor);
  void MoveSubtree(int wm, int wp, double shift);
  void ExecuteShifts(int v);
  void SecondWalk(int v, double m, std::vector<double>& x) const;
  int LeftSibling(int v) const;
  int LeftmostSibling(int v) const;
  int NextLeft(int v) const;
  int NextRight(int v) const;
  double Separation(int a, int b) const;

  std::vector<Node> nodes_;
  double gap_;
  std::vector<int> parent_, number_, thread_, ancestor_;
  std::vector<double> prelim_, mod_, shift_, change_;
};

} // namespace kx
