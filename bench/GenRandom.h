// GenRandom: the one random source of the benchmark file generator.
// Not thread-safe; one generator owns one instance. Every draw goes through
// the raw 64-bit engine, whose sequence the language standard fixes, and the
// distributions here are our own, so the same seed writes the same file with
// any standard library.

#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace kx::gen {

class GenRandom {
public:
  explicit GenRandom(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Bits() { return engine_(); }

  // Uniform in [0, n) for n > 0. Plain modulo of 64 bits: the bias is far
  // below anything a benchmark file can show.
  std::uint32_t Below(std::size_t n) { return static_cast<std::uint32_t>(engine_() % n); }

  // Uniform in [lo, hi], lo <= hi.
  int Range(int lo, int hi) {
    return lo + static_cast<int>(Below(static_cast<std::size_t>(hi - lo) + 1));
  }

  bool Chance(unsigned perMille) { return Below(1000) < perMille; }

  // Number of successes in `trials` draws of `perMille` each (a binomial).
  int Successes(int trials, unsigned perMille) {
    int n = 0;
    for (int i = 0; i < trials; ++i) {
      n += Chance(perMille) ? 1 : 0;
    }
    return n;
  }

  template <class T, std::size_t N> const T& Pick(std::span<const T, N> items) {
    return items[Below(items.size())];
  }

private:
  std::mt19937_64 engine_;
};

} // namespace kx::gen
