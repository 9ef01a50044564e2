#include "trees/charts/SvgChartWriter.h"

namespace kx {

std::string ChartSvg(const ChartLayout& /*layout*/, FileCharacterSet /*set*/) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
}

} // namespace kx
