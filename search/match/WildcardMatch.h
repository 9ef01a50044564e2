#pragma once
// Case-insensitive match with "*" as the only wildcard. A pattern is never
// anchored at its end; without "*" the mode decides between "occurs
// anywhere" and "text starts with". Pure function, safe from any thread.

#include <string_view>

namespace kx {

enum MatchMode { mmContains = 0, mmStartsWith = 1 };

bool WildcardMatch(std::string_view pattern, std::string_view text, MatchMode mode);

} // namespace kx
