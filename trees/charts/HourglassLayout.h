#pragma once
// An hourglass: the root with their spouses in the middle row, the
// ancestors in rows above (PedigreeLayout going up), the descendants in
// rows below (DescendantLayout). Generations counts each way, the root's
// row included; each half may take half of MaxPeople.

#include "trees/charts/ChartLayout.h"

namespace kx {

class HourglassLayout {
public:
  static ChartLayout LayOut(const ChartRequest& request);
};

} // namespace kx
