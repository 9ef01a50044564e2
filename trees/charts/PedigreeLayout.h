#pragma once
// The ancestors of a person as boxes of one size: generations in columns
// from left to right (a pedigree chart), or in rows going up (the upper
// half of an hourglass). A child is centred between its parents, father
// first (above, or left), and a missing line leaves no hole: the tree is
// packed tidily (TidyTree). Lines go from each child to its parents.

#include "trees/charts/ChartLayout.h"

namespace kx {

class ChartBuilder;
class ChartWalk;

class PedigreeLayout {
public:
  enum class Direction { Right, Up };

  PedigreeLayout(ChartBuilder& builder, const ChartWalk& walk, Direction direction)
      : builder_(builder), walk_(walk), direction_(direction) {}

  // Adds the boxes and lines of the walk's ancestors. rootBox: the box of
  // the root when it is drawn already (the hourglass draws it with its
  // spouses), whose centre the tree is aligned with; -1 adds the root's
  // box at the origin. The box size must be fitted first.
  void Place(const std::vector<std::vector<std::string>>& lines, int rootBox = -1);

  static ChartLayout LayOut(const ChartRequest& request);

private:
  ChartBuilder& builder_;
  const ChartWalk& walk_;
  Direction direction_;
};

} // namespace kx
