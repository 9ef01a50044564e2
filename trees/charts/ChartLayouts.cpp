/*
 * Hands the request to the layout of its chart kind and returns the finished geometry; without a
 * root it returns an empty layout that keeps the kind.
 */
#include "trees/charts/ChartLayouts.h"

#include "trees/charts/DescendantLayout.h"
#include "trees/charts/FanLayout.h"
#include "trees/charts/HourglassLayout.h"
#include "trees/charts/PedigreeLayout.h"

namespace kx {

ChartLayout LayOutChart(const Model& /*model*/, const ChartRequest& request) {
  if (!request.Root) {
    ChartLayout layout;
    layout.Kind = request.Kind;
    return layout;
  }
  switch (request.Kind) {
  case ChartKind::Pedigree:
    return PedigreeLayout::LayOut(request);
  case ChartKind::Descendant:
    return DescendantLayout::LayOut(request);
  // Both fan kinds share one layout, which picks its walk direction from Kind.
  case ChartKind::AncestorFan:
  case ChartKind::DescendantFan:
    return FanLayout::LayOut(request);
  case ChartKind::Hourglass:
    return HourglassLayout::LayOut(request);
  }
  return {};
}

} // namespace kx
