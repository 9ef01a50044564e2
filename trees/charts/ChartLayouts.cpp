#include "trees/charts/ChartLayouts.h"

namespace kx {

ChartLayout LayOutChart(const Model& /*model*/, const ChartRequest& request) {
  ChartLayout layout;
  layout.Kind = request.Kind;
  layout.Root = request.Root;
  return layout;
}

} // namespace kx
