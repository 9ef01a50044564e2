#pragma once
// Lays out every kind of chart for a root person of a loaded model.
// Reads the model only; runs on whichever thread calls it while the model
// is not changed (the user-interface thread in the window and the cli).

#include "trees/charts/ChartLayout.h"

namespace kx {

class Model;

// The chart the request asks for; an empty layout (no boxes, no sectors)
// when the request has no root.
ChartLayout LayOutChart(const Model& model, const ChartRequest& request);

} // namespace kx
