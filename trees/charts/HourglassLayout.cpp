/*
 * Builds an hourglass from two separate walks of the root, one over ancestors and one over
 * descendants. It places the descendant half first and hangs the ancestor half above the box that
 * placement returns. The left-out counts of both walks are summed into the chart.
 */
#include "trees/charts/HourglassLayout.h"

#include "trees/charts/ChartBuilder.h"
#include "trees/charts/ChartWalk.h"
#include "trees/charts/DescendantLayout.h"
#include "trees/charts/PedigreeLayout.h"

#include <algorithm>

namespace kx {

ChartLayout HourglassLayout::LayOut(const ChartRequest& request) {
  ChartBuilder builder(request);
  // MaxPeople 7 gives 3 per half; MaxPeople 0 or 1 would give 0, which is raised to 1.
  const std::size_t half = std::max<std::size_t>(request.MaxPeople / 2, 1);
  ChartWalk ancestors(ChartDirection::Ancestors, request.Generations, half);
  ancestors.Run(*request.Root);
  ChartWalk descendants(ChartDirection::Descendants, request.Generations, half);
  descendants.Run(*request.Root);
  // Both halves share one box size, so it is fitted before either is placed.
  const auto ancestorLines = builder.LinesOf(ancestors);
  DescendantLayout below(builder, descendants);
  below.Prepare();
  // The returned index goes to the ancestor half as rootBox, so that half reuses this box for its
  // node 0 and centres its axis on it.
  const int rootBox = below.Place(-1);
  PedigreeLayout(builder, ancestors, PedigreeLayout::Direction::Up).Place(ancestorLines, rootBox);
  builder.AddLeftOut(ancestors.LeftOut() + descendants.LeftOut());
  return builder.Finish();
}

} // namespace kx
