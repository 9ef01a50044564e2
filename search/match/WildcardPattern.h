#pragma once
// WildcardPattern: a WildcardMatch pattern taken apart once, so that a
// search matching it against a million names neither counts its stars nor
// splits it again for every name, and allocates nothing per name.
// Matches(text) gives exactly WildcardMatch(pattern, text, mode).
//
// Keeps its own copy of the pattern. Immutable after construction; Matches
// may be called from any number of threads.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/match/WildcardMatch.h"

namespace kx {

class WildcardPattern {
public:
  WildcardPattern() = default;
  WildcardPattern(std::string_view pattern, MatchMode mode);

  bool Matches(std::string_view text) const;
  std::string_view Text() const noexcept { return pattern_; }

private:
  std::string_view Piece(std::size_t k) const {
    return std::string_view(pattern_).substr(pieces_[k].first, pieces_[k].second);
  }
  bool PiecesInOrder(std::string_view text) const;

  std::string pattern_;
  MatchMode mode_ = mmContains;
  int stars_ = 0;
  // The trimmed, non-empty pieces between the stars: offset and length in
  // pattern_ (offsets, not views, so that the object can move).
  std::vector<std::pair<std::size_t, std::size_t>> pieces_;
};

} // namespace kx
