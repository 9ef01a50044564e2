#pragma once
// Writes a laid-out chart as a standalone SVG document (UTF-8, texts
// escaped for XML, control bytes left out), the same picture the window
// draws. Pure function of its arguments.

#include "gedcom/FileCharacterSet.h"
#include "trees/charts/ChartLayout.h"

#include <string>

namespace kx {

std::string ChartSvg(const ChartLayout& layout, FileCharacterSet set);

} // namespace kx
