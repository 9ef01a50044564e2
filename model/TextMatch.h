#pragma once
// The text rule of the searches: a pattern that holds "*" is a wildcard
// pattern (contains-match), any other an operator pattern ("&", "|", "^").
// Pure functions, any thread.

#include <string_view>

namespace kx {

enum class MatchVariant { Operator, Wildcard };

inline MatchVariant MatchVariantOf(std::string_view pattern) noexcept {
  return pattern.find('*') == std::string_view::npos ? MatchVariant::Operator
                                                     : MatchVariant::Wildcard;
}

// Whether text matches pattern by the given variant.
bool MatchSearchText(std::string_view pattern, MatchVariant variant, std::string_view text);

} // namespace kx
