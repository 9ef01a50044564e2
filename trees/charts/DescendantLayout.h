#pragma once
// The descendants of a person as boxes of one size, a generation per row
// going down, each person with their spouses beside them (to the right, in
// the order of their families). A couple is centred over its children, and
// subtrees are packed as tightly as rows allow (TidyTree: linear in the
// people shown, whatever the width of a family). Lines join a person to
// each spouse and go from the couple down to the children of that family
// (from the person alone when the other parent is unknown). A Repeated
// person is drawn without spouses.

#include "browse/order/FamilyLinks.h"
#include "trees/charts/ChartLayout.h"

#include <string>
#include <vector>

namespace kx {

class ChartBuilder;
class ChartWalk;

class DescendantLayout {
public:
  DescendantLayout(ChartBuilder& builder, const ChartWalk& walk) : builder_(builder), walk_(walk) {}

  // The lines of the people and their spouses; grows the box to fit them.
  void Prepare();
  // Adds boxes and lines, the root's box with its top-left corner at the
  // origin; returns the root's box. Prepare (and any other FitBox) first.
  // generationSign: -1 numbers the generations down from the root (the
  // hourglass), 1 up.
  int Place(int generationSign = 1);

  static ChartLayout LayOut(const ChartRequest& request);

private:
  ChartBuilder& builder_;
  const ChartWalk& walk_;
  std::vector<std::vector<std::string>> lines_;
  std::vector<std::vector<SpouseLink>> spouses_;
  std::vector<std::vector<std::vector<std::string>>> spouseLines_;
};

} // namespace kx
