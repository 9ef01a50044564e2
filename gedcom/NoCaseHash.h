#pragma once
// Hash and equality of texts without regard to case (a-z), for hash maps
// keyed by identifiers or titles; both accept string views, so look-ups
// build no strings. Any thread.

#include <cstddef>
#include <string_view>

#include "search/match/TextRoutines.h"

namespace kx {

struct NoCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept {
    std::size_t hash = 14695981039346656037ull;
    for (char c : text) {
      hash ^= static_cast<unsigned char>(UpperChar(c));
      hash *= 1099511628211ull;
    }
    return hash;
  }
};

struct NoCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return SameText(a, b); }
};

} // namespace kx
