/*
 * Builds chart layouts from a request without the core: HandLayout picks the placer for the chart
 * kind, and the placers recurse over fathers, mothers or children, adding boxes or ring sectors
 * with texts and connecting lines. Each placed item widens layout.Bounds through HandBound, which
 * takes a negative width as empty, so HandLayout sets the width to -1 before placing anything.
 * Pedigrees halve the vertical span at each generation, descendant rows share one counter passed
 * by reference, and fans split their parent's angle range evenly. A box whose person already has a
 * box is marked Repeated.
 */
#pragma once
// Chart layouts made by hand for the window's tests: real people of a
// loaded model in boxes, ring sectors, lines and texts, placed simply
// (parents to the right, children below, rings around the root), so that
// the window's painting, clicking and exports are tried without the core's
// layouts. Not tidy and not bounded beyond the generations asked: for
// small fixtures only.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "browse/order/FamilyLinks.h"
#include "model/JInd.h"
#include "trees/charts/ChartLayout.h"

namespace kx::test {

// Size in chart units of every box, used for both box positions and bounds.
constexpr double kHandBoxWidth = 150;
constexpr double kHandBoxHeight = 44;

// Lines in the fixed order name, years, birth place, ID, each only when asked for. A sort date of
// "INVALID" shows as empty: birth "1850" with such a death gives "1850 - ".
inline std::vector<std::string> HandLines(const JInd& person, const ChartFields& show) {
  std::vector<std::string> lines;
  if (show.Name) lines.push_back(person.GivenName.str() + " " + person.Surname.str());
  if (show.Years) {
    auto year = [](const KString& sort) { return sort == "INVALID" ? std::string() : sort.str(); };
    lines.push_back(year(person.BirthDateSort) + " - " + year(person.DeathDateSort));
  }
  if (show.Places) lines.push_back(person.BirthPlace.str());
  if (show.Id) lines.push_back(person.ID.str());
  return lines;
}

// Widens the bounds to hold (x, y); a negative width means none yet.
inline void HandBound(ChartLayout& layout, double x, double y) {
  // The new right and bottom use the old X and Y, so they are found before X and Y move. Bounds
  // {0, 0, 150, 44} widened by (-10, 50) become {-10, 0, 160, 50}.
  ChartRect& b = layout.Bounds;
  if (b.Width < 0) b = {x, y, 0, 0};
  const double left = std::min(b.X, x), top = std::min(b.Y, y);
  b.Width = std::max(b.X + b.Width, x) - left;
  b.Height = std::max(b.Y + b.Height, y) - top;
  b.X = left;
  b.Y = top;
}

inline void HandBox(ChartLayout& layout, const JInd& person, int generation, double x, double y,
                    const ChartFields& show) {
  ChartBox box;
  box.Box = {x, y, kHandBoxWidth, kHandBoxHeight};
  box.Person = &person;
  box.Generation = generation;
  box.Lines = HandLines(person, show);
  // Compared by pointer: any earlier box of the same person makes this one a repeat.
  for (const ChartBox& other : layout.Boxes)
    if (other.Person == &person) box.Repeated = true;
  layout.Boxes.push_back(box);
  HandBound(layout, x, y);
  HandBound(layout, x + kHandBoxWidth, y + kHandBoxHeight);
}

// Ancestors to the right: generation g in column g, its 2^g slots spread
// over the height of the last column.
inline void HandPedigree(ChartLayout& layout, const JInd& person, int generation, int slot,
                         int generations, const ChartFields& show, double xShift = 0) {
  // Each slot of generation g is 2^(generations-1-g) rows of 56 high. With 3 generations the
  // root's span is 224 and its box top 90; the parents' spans are 112, their tops 34 and 146,
  // centred on the root.
  const double rowHeight = kHandBoxHeight + 12;
  const double span = static_cast<double>(1 << (generations - 1 - generation)) * rowHeight;
  const double x = xShift + generation * (kHandBoxWidth + 30);
  const double y = slot * span + span / 2 - kHandBoxHeight / 2;
  HandBox(layout, person, generation, x, y, show);
  if (generation + 1 >= generations) return;
  int parentSlot = slot * 2;
  // The slot advances for a missing or placeholder parent too, so a mother keeps slot 2s+1 when
  // the father is absent.
  for (const JInd* parent : {FatherOf(person), MotherOf(person)}) {
    if (parent && !IsPlaceholder(parent)) {
      const double parentSpan = span / 2;
      const double parentY = parentSlot * parentSpan + parentSpan / 2;
      // From the middle of the box's right side out 15, along to the parent's centre height, then
      // to the next column's left edge 30 to the right.
      layout.Lines.push_back({{{x + kHandBoxWidth, y + kHandBoxHeight / 2},
                               {x + kHandBoxWidth + 15, y + kHandBoxHeight / 2},
                               {x + kHandBoxWidth + 15, parentY},
                               {x + kHandBoxWidth + 30, parentY}}});
      HandPedigree(layout, *parent, generation + 1, parentSlot, generations, show, xShift);
    }
    ++parentSlot;
  }
}

// Descendants below: one row per person in walking order, indented by
// generation.
inline void HandDescendants(ChartLayout& layout, const JInd& person, int generation,
                            int generations, const ChartFields& show, int& row, double xShift = 0) {
  // Each person takes the next row of the shared counter, 54 apart, indented 40 per generation;
  // the generation is stored negative for descendants.
  const double x = xShift + generation * 40;
  const double y = row++ * (kHandBoxHeight + 10);
  HandBox(layout, person, -generation, x, y, show);
  if (generation + 1 >= generations) return;
  for (const JInd* child : ChildrenOf(&person)) {
    // Taken before the recursion, so it is the centre of the row the child is about to take; the
    // line ends 20 into the child's box, which starts 40 further right.
    const double childY = row * (kHandBoxHeight + 10) + kHandBoxHeight / 2;
    layout.Lines.push_back({{{x + 20, y + kHandBoxHeight}, {x + 20, childY}, {x + 60, childY}}});
    HandDescendants(layout, *child, generation + 1, generations, show, row, xShift);
  }
}

// Rings around the root between start and end degrees.
inline void HandFan(ChartLayout& layout, const JInd& person, int generation, double start,
                    double end, int generations, bool ancestors) {
  constexpr double kRing = 70;
  ChartSector sector;
  sector.Centre = {0, 0};
  // Rings are 70 wide; the root is a full disc from 0 to 360 whatever range is passed.
  sector.InnerRadius = generation == 0 ? 0 : generation * kRing;
  sector.OuterRadius = (generation + 1) * kRing;
  sector.StartAngle = generation == 0 ? 0 : start;
  sector.EndAngle = generation == 0 ? 360 : end;
  sector.Person = &person;
  sector.Generation = ancestors ? generation : -generation;
  layout.Sectors.push_back(sector);
  // The root's text sits at the centre; the others sit at the middle angle on the middle radius,
  // turned 90 degrees from the radius.
  const double middle = generation == 0 ? 270 : (start + end) / 2;
  const double radius = generation == 0 ? 0 : (sector.InnerRadius + sector.OuterRadius) / 2;
  ChartText text;
  text.Anchor = {radius * std::cos(middle * 3.14159265 / 180),
                 radius * std::sin(middle * 3.14159265 / 180) + 4};
  text.Angle = generation == 0 ? 0 : middle + 90;
  text.Size = generation < 2 ? 11 : 8;
  text.Text = person.GivenName.str();
  text.Person = &person;
  layout.Texts.push_back(text);
  const double outer = sector.OuterRadius;
  HandBound(layout, -outer, -outer);
  HandBound(layout, outer, outer);
  if (generation + 1 >= generations) return;
  std::vector<const JInd*> next;
  if (ancestors) {
    next = {FatherOf(person), MotherOf(person)};
  } else {
    for (const JInd* child : ChildrenOf(&person))
      next.push_back(child);
  }
  if (next.empty()) return;
  // The range is split evenly; a null or placeholder entry keeps its share empty. A full circle of
  // -90 to 270 gives the father -90 to 90 and the mother 90 to 270.
  const double step = (end - start) / static_cast<double>(next.size());
  for (std::size_t i = 0; i < next.size(); ++i)
    if (next[i] && !IsPlaceholder(next[i]))
      HandFan(layout, *next[i], generation + 1, start + step * static_cast<double>(i),
              start + step * static_cast<double>(i + 1), generations, ancestors);
}

inline ChartLayout HandLayout(const ChartRequest& request) {
  ChartLayout layout;
  layout.Kind = request.Kind;
  layout.Root = request.Root;
  layout.Generations = request.Generations;
  // Without a root the layout has no items and its bounds stay as default-made.
  if (!request.Root) return layout;
  layout.Bounds.Width = -1;
  const JInd& root = *request.Root;
  int row = 0;
  switch (request.Kind) {
  case ChartKind::Pedigree:
    HandPedigree(layout, root, 0, 0, request.Generations, request.Show);
    break;
  case ChartKind::Descendant:
    HandDescendants(layout, root, 0, request.Generations, request.Show, row);
    break;
  case ChartKind::Hourglass:
    HandPedigree(layout, root, 0, 0, request.Generations, request.Show);
    // The children are placed from row 1 and shifted 200 to the left, so the first child's box is
    // at x -160, y 54, with generation -1.
    row = 1;
    for (const JInd* child : ChildrenOf(&root))
      HandDescendants(layout, *child, 1, request.Generations, request.Show, row, -200);
    break;
  case ChartKind::AncestorFan:
  case ChartKind::DescendantFan: {
    const bool ancestors = request.Kind == ChartKind::AncestorFan;
    HandFan(layout, root, 0, request.FullCircle ? -90 : 180, request.FullCircle ? 270 : 360,
            request.Generations, ancestors);
    break;
  }
  }
  // Marks the layout as made by these helpers.
  layout.Note = "Drawn by hand for the tests.";
  return layout;
}

} // namespace kx::test
