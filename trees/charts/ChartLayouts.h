#pragma once
// Lays out every kind of chart for a root person of a loaded model: the
// ancestors (PedigreeLayout, FanLayout), the descendants (DescendantLayout,
// FanLayout) or both (HourglassLayout), walked by ChartWalk, so a chart is
// bounded by people and generations, never by the paths through a
// collapsed pedigree, and stops at MaxPeople with a note.
// Reads the model only; runs on whichever thread calls it while the model
// is not changed (the user-interface thread in the window and the cli).

#include "trees/charts/ChartLayout.h"

namespace kx {

class Model;

// The chart the request asks for; an empty layout (no boxes, no sectors)
// when the request has no root.
ChartLayout LayOutChart(const Model& model, const ChartRequest& request);

} // namespace kx
