#pragma once
// Which person of a laid-out chart lies under a point (chart units): the
// box or the ring sector that holds it; the last drawn wins where shapes
// overlap, as on screen. Pure.

#include "trees/charts/ChartLayout.h"

namespace kx::ui {

const JInd* PersonAt(const ChartLayout& layout, ChartPoint point);

} // namespace kx::ui
