/*
 * Sends a search pattern either to the wildcard matcher as a contains-match, or to the operator
 * matcher, where only omMatch counts.
 */
#include "model/TextMatch.h"

#include "search/match/OperatorMatch.h"
#include "search/match/WildcardMatch.h"

namespace kx {

bool MatchSearchText(std::string_view pattern, MatchVariant variant, std::string_view text) {
  if (variant == MatchVariant::Wildcard) return WildcardMatch(pattern, text, mmContains);
  return OperatorMatch(pattern, text) == omMatch;
}

} // namespace kx
