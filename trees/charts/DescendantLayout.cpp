/*
 * Places a descendant walk as rows of equal boxes. Prepare collects the lines of every person and
 * spouse and grows the shared box. Place then has TidyTree centre each person-plus-spouses unit
 * over its children and adds boxes and lines in walk order, parents first.
 */
#include "trees/charts/DescendantLayout.h"

#include "model/JInd.h"
#include "trees/charts/ChartBuilder.h"
#include "trees/charts/ChartWalk.h"
#include "trees/charts/TidyTree.h"

namespace kx {

namespace {

std::size_t At(int i) {
  return static_cast<std::size_t>(i);
}

} // namespace

void DescendantLayout::Prepare() {
  lines_ = builder_.LinesOf(walk_);
  const std::vector<ChartNode>& nodes = walk_.Nodes();
  spouses_.assign(nodes.size(), {});
  spouseLines_.assign(nodes.size(), {});
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].Repeated) continue;
    for (const SpouseLink& link : SpouseLinksOf(*nodes[i].Person)) {
      // Null, placeholder and self links are dropped; each kept spouse also grows the shared box.
      if (!link.Spouse || IsPlaceholder(link.Spouse) || link.Spouse == nodes[i].Person) continue;
      spouses_[i].push_back(link);
      spouseLines_[i].push_back(builder_.Text().Lines(*link.Spouse));
      builder_.FitBox(spouseLines_[i].back());
    }
  }
}

int DescendantLayout::Place(int generationSign) {
  const std::vector<ChartNode>& nodes = walk_.Nodes();
  const double w = builder_.BoxWidth();
  const double h = builder_.BoxHeight();
  // This is the distance between the left edges of neighbouring boxes in a unit: with w 120 a
  // person and one spouse span 120 + 132 = 252.
  const double step = w + ChartSpacing::SpouseGap;
  std::vector<TidyTree::Node> tree;
  tree.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i)
    tree.push_back({nodes[i].FirstNext, nodes[i].NextCount,
                    w + static_cast<double>(spouses_[i].size()) * step});
  const std::vector<double> centre = TidyTree(std::move(tree), ChartSpacing::SiblingGap).Place();
  // The root's unit starts at x = 0.
  const double rootLeft = centre[0] - (w + static_cast<double>(spouses_[0].size()) * step) / 2;

  std::vector<int> boxOf(nodes.size(), -1);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const ChartNode& node = nodes[i];
    const double unit = w + static_cast<double>(spouses_[i].size()) * step;
    const double left = centre[i] - unit / 2 - rootLeft;
    // Rows are a box plus RowGap apart: with h 41, generation 2 is at y 154.
    const double y = node.Generation * (h + ChartSpacing::RowGap);
    // Parents precede their children in walk order, so boxOf[From] is already set.
    const int from = node.From < 0 ? -1 : boxOf[At(node.From)];
    const int generation = generationSign * node.Generation;
    boxOf[i] = builder_.AddBox(left, y, *node.Person, generation, node.Repeated, from, lines_[i]);
    for (std::size_t k = 0; k < spouses_[i].size(); ++k) {
      const double x = left + static_cast<double>(k + 1) * step;
      const int box = builder_.AddBox(x, y, *spouses_[i][k].Spouse, generation, false, boxOf[i],
                                      spouseLines_[i][k]);
      builder_.Layout().Boxes[At(box)].Spouse = true;
      // Joins the person (or previous spouse) to this spouse across the gap at mid height.
      builder_.AddLine({{x - ChartSpacing::SpouseGap, y + h / 2}, {x, y + h / 2}});
    }
    if (node.From < 0) continue;
    // The drop from the couple: between the person (or the spouse before)
    // and the spouse of the child's family, else under the parent.
    const ChartBox& parentBox = builder_.Layout().Boxes[At(boxOf[At(node.From)])];
    ChartPoint start{parentBox.Box.X + w / 2, parentBox.Box.Y + h};
    const auto& links = spouses_[At(node.From)];
    for (std::size_t k = 0; k < links.size(); ++k) {
      if (links[k].Family != node.Family) continue;
      // With w 120 and k 0 this is the parent's x + 126, the middle of the gap before the first
      // spouse.
      start = {parentBox.Box.X + static_cast<double>(k + 1) * step - ChartSpacing::SpouseGap / 2,
               parentBox.Box.Y + h / 2};
      break;
    }
    // The drop goes down to a bus half a RowGap above the child's row, across to the child's
    // centre, then down to its top.
    const double bus = y - ChartSpacing::RowGap / 2;
    const double childX = left + w / 2;
    builder_.AddLine({start, {start.X, bus}, {childX, bus}, {childX, y}});
  }
  return boxOf.empty() ? -1 : boxOf[0];
}

ChartLayout DescendantLayout::LayOut(const ChartRequest& request) {
  ChartBuilder builder(request);
  ChartWalk walk(ChartDirection::Descendants, request.Generations, request.MaxPeople);
  walk.Run(*request.Root);
  DescendantLayout layout(builder, walk);
  layout.Prepare();
  layout.Place();
  // Counted before Finish, which turns LeftOut into the note.
  builder.AddLeftOut(walk.LeftOut());
  return builder.Finish();
}

} // namespace kx
