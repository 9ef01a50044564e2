#include "search/match/WildcardPattern.h"

#include <algorithm>

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

constexpr auto npos = std::string_view::npos;

bool Contains(std::string_view text, std::string_view piece) {
  return FindText(piece, text) != npos;
}

} // namespace

WildcardPattern::WildcardPattern(std::string_view pattern, MatchMode mode)
    : pattern_(pattern), mode_(mode),
      stars_(static_cast<int>(std::count(pattern.begin(), pattern.end(), '*'))) {
  if (stars_ == 0) return;
  // As SplitToList('*', pattern, true, ...) cuts it.
  const std::string_view text = pattern_;
  for (std::size_t start = 0;;) {
    const std::size_t cut = text.find('*', start);
    const std::string_view piece = Trim(text.substr(start, cut == npos ? npos : cut - start));
    if (!piece.empty())
      pieces_.emplace_back(static_cast<std::size_t>(piece.data() - text.data()), piece.size());
    if (cut == npos) return;
    start = cut + 1;
  }
}

// Each piece must occur after the start of the first occurrence of the piece
// before it. Deliberately no backtracking to later occurrences: it is cheap
// and the results are what users of the name searches have come to expect.
bool WildcardPattern::PiecesInOrder(std::string_view text) const {
  for (std::size_t k = pieces_.size() - 1; k >= 1; --k) {
    const std::size_t previous = FindText(Piece(k - 1), text);
    if (previous == npos) return false;
    if (FindText(Piece(k), text, previous + 1) == npos) return false;
  }
  return true;
}

bool WildcardPattern::Matches(std::string_view text) const {
  const std::string_view pattern = pattern_;
  if (SameText(pattern, text)) return true;

  if (stars_ == 0)
    return mode_ == mmStartsWith ? StartsWithText(text, pattern) : Contains(text, pattern);

  if (stars_ == 1 && pattern.back() == '*') {
    const std::string_view head = pattern.substr(0, pattern.size() - 1);
    if (head.size() <= text.size() && SameText(head, text.substr(0, head.size()))) return true;
  }
  if (pieces_.empty()) return true;
  if (!PiecesInOrder(text)) return false;

  if (pattern.front() != '*') return StartsWithText(text, Piece(0));
  // A leading star leaves the first piece unanchored but still required
  // (also for **SON, which would otherwise match any text).
  return Contains(text, Piece(0));
}

} // namespace kx
