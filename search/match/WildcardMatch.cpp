#include "search/match/WildcardMatch.h"

#include <cstddef>
#include <vector>

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

constexpr auto npos = std::string_view::npos;

bool Contains(std::string_view text, std::string_view piece) {
  return FindText(piece, text) != npos;
}

// Each piece must occur after the start of the first occurrence of the piece
// before it. Deliberately no backtracking to later occurrences: it is cheap
// and the results are what users of the name searches have come to expect.
bool PiecesInOrder(const std::vector<std::string_view>& pieces, std::string_view text) {
  for (std::size_t k = pieces.size() - 1; k >= 1; --k) {
    const std::size_t previous = FindText(pieces[k - 1], text);
    if (previous == npos) return false;
    if (FindText(pieces[k], text, previous + 1) == npos) return false;
  }
  return true;
}

} // namespace

bool WildcardMatch(std::string_view pattern, std::string_view text, MatchMode mode) {
  if (SameText(pattern, text)) return true;

  const int stars = CountOccurrences("*", pattern);
  if (stars == 0)
    return mode == mmStartsWith ? StartsWithText(text, pattern) : Contains(text, pattern);

  std::vector<std::string_view> pieces;
  SplitToList('*', pattern, true, pieces);

  if (stars == 1 && pattern.back() == '*') {
    const std::string_view head = pattern.substr(0, pattern.size() - 1);
    if (head.size() <= text.size() && SameText(head, text.substr(0, head.size()))) return true;
  }
  if (pieces.empty()) return true;
  if (!PiecesInOrder(pieces, text)) return false;

  if (pattern.front() != '*') return StartsWithText(text, pieces.front());
  // A leading star leaves the first piece unanchored but still required
  // (also for **SON, which would otherwise match any text).
  return Contains(text, pieces.front());
}

} // namespace kx
