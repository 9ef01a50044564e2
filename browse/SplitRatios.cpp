#include "browse/SplitRatios.h"

#include <algorithm>
#include <cmath>

namespace kx {

int SecondPaneSize(int client, float ratio, int minimum) {
  // nearbyint rounds in the current mode, which is to nearest, ties to even.
  const int first = static_cast<int>(std::nearbyint(static_cast<double>(client) * ratio));
  return std::max(client - first, minimum);
}

float MeasuredRatio(int client, int secondPane) {
  if (client <= 0) return 0.0f;
  return static_cast<float>(client - secondPane) / static_cast<float>(client);
}

} // namespace kx
