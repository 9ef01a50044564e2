/*
 * Builds a WildcardPattern for this one call and matches text against it.
 */
#include "search/match/WildcardMatch.h"

#include "search/match/WildcardPattern.h"

namespace kx {

bool WildcardMatch(std::string_view pattern, std::string_view text, MatchMode mode) {
  return WildcardPattern(pattern, mode).Matches(text);
}

} // namespace kx
