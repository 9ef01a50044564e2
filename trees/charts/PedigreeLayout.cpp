/*
 * Places an ancestor walk as equal boxes. TidyTree packs the nodes along one axis, and each
 * generation gets a fixed column (Right) or row (Up) across it. Each box is joined to its child's
 * box by a three-segment elbow. boxOf fills as the loop runs, so a node's From must come earlier
 * in the walk for its line to be drawn.
 */
#include "trees/charts/PedigreeLayout.h"

#include "trees/charts/ChartBuilder.h"
#include "trees/charts/ChartWalk.h"
#include "trees/charts/TidyTree.h"

namespace kx {

void PedigreeLayout::Place(const std::vector<std::vector<std::string>>& lines, int rootBox) {
  const std::vector<ChartNode>& nodes = walk_.Nodes();
  const double w = builder_.BoxWidth();
  const double h = builder_.BoxHeight();
  const bool right = direction_ == Direction::Right;
  std::vector<TidyTree::Node> tree;
  tree.reserve(nodes.size());
  for (const ChartNode& node : nodes)
    tree.push_back({node.FirstNext, node.NextCount, right ? h : w});
  // Columns stack boxes vertically and use half the sibling gap; rows keep the full gap.
  const std::vector<double> along =
      TidyTree(std::move(tree), right ? ChartSpacing::SiblingGap / 2 : ChartSpacing::SiblingGap)
          .Place();

  // The root's box fixes where generation 0 is and where the tree's axis
  // runs through it.
  double originX = 0, originY = 0;
  if (rootBox >= 0) {
    const ChartRect& box = builder_.Layout().Boxes[static_cast<std::size_t>(rootBox)].Box;
    originX = box.X;
    originY = box.Y;
  }
  // TidyTree puts the root's centre at 0, and shift moves every centre so the root lands on the
  // root box's centre. Example: Up, no root box, w 100 gives a root box at X 0.
  const double shift = right ? originY + h / 2 - along[0] : originX + w / 2 - along[0];
  std::vector<int> boxOf(nodes.size(), -1);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const ChartNode& node = nodes[i];
    // A root already drawn by the caller keeps its box, and its parents connect to it through
    // boxOf.
    if (i == 0 && rootBox >= 0) {
      boxOf[i] = rootBox;
      continue;
    }
    const double g = node.Generation;
    const double x =
        right ? originX + g * (w + ChartSpacing::GenerationGap) : along[i] + shift - w / 2;
    // In Up, y falls by one box height plus RowGap per generation, so older generations sit
    // higher.
    const double y = right ? along[i] + shift - h / 2 : originY - g * (h + ChartSpacing::RowGap);
    // The root, with From below 0, gets no line.
    const int from = node.From < 0 ? -1 : boxOf[static_cast<std::size_t>(node.From)];
    boxOf[i] = builder_.AddBox(x, y, *node.Person, node.Generation, node.Repeated, from, lines[i]);
    if (from < 0) continue;
    const ChartRect& child = builder_.Layout().Boxes[static_cast<std::size_t>(from)].Box;
    if (right) {
      // The bend lies halfway across the gap between columns, so the line runs from the child's
      // right edge to the parent's left edge at mid-height.
      const double bend = child.X + w + ChartSpacing::GenerationGap / 2;
      builder_.AddLine({{child.X + w, child.Y + h / 2},
                        {bend, child.Y + h / 2},
                        {bend, y + h / 2},
                        {x, y + h / 2}});
    } else {
      // The line runs up from the child's top centre to the middle of RowGap, then across and into
      // the parent's bottom centre.
      const double bend = child.Y - ChartSpacing::RowGap / 2;
      builder_.AddLine({{child.X + w / 2, child.Y},
                        {child.X + w / 2, bend},
                        {x + w / 2, bend},
                        {x + w / 2, y + h}});
    }
  }
}

// The plain pedigree chart gives the whole MaxPeople budget to ancestors, runs columns to the
// right and places the root at the origin.
ChartLayout PedigreeLayout::LayOut(const ChartRequest& request) {
  ChartBuilder builder(request);
  ChartWalk walk(ChartDirection::Ancestors, request.Generations, request.MaxPeople);
  walk.Run(*request.Root);
  const auto lines = builder.LinesOf(walk);
  PedigreeLayout(builder, walk, Direction::Right).Place(lines);
  builder.AddLeftOut(walk.LeftOut());
  return builder.Finish();
}

} // namespace kx
