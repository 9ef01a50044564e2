#pragma once
// Fan charts: the root in a disc (or half disc) at the centre, then one
// ring per generation. The ancestor fan halves each person's angle between
// father (counter-clockwise side) and mother; a missing parent leaves their
// part empty. The descendant fan shares a person's angle among their
// children in proportion to the outermost descendants each leads to, so
// every ring is filled as far as the family reaches.
//
// Half circle: the upper half, from 180 to 360 degrees. Full circle: 90 to
// 450 degrees, the father's side on the left. Rings widen past the third
// generation, where sectors grow narrow. Each person's lines are texts
// centred in their sector, turned along the arc or along the radius,
// whichever lets them be larger (never upside down), and no larger than
// the box text: outer rings get smaller text.

#include "trees/charts/ChartLayout.h"

namespace kx {

class FanLayout {
public:
  static ChartLayout LayOut(const ChartRequest& request);

  // Inner and outer radius of a generation's ring (0: the root's disc).
  static double InnerRadius(int generation);
  static double OuterRadius(int generation);
};

} // namespace kx
