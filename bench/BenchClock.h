#pragma once
// Timing helpers of the in-memory benchmarks: milliseconds of a steady
// clock and the median of several runs.

#include <algorithm>
#include <chrono>
#include <vector>

namespace kx::bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace kx::bench
