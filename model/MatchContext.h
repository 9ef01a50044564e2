#pragma once
// The excerpt of a note shown beside a text-search hit: 150 characters of
// the note starting 20 characters before the place where the pattern's
// first word occurs (or at the start). Positions are found without regard
// to case. Pure functions, any thread.

#include <string>
#include <string_view>

namespace kx {

inline constexpr std::string_view kNoContext = "Unable to determine context";
inline constexpr std::string_view kNoContextFailed = "(6)Unable to determine context";

// For an operator pattern: with "&" or "|" placed by the first word, or, in
// an or-pattern whose first word does not occur, by the third word (the
// first alternative behind "|"); otherwise by the whole pattern. When that
// third word is missing the result is kNoContextFailed.
std::string OperatorMatchContext(std::string_view text, std::string_view pattern);

// For a wildcard pattern: placed by the first piece between the "*"s.
std::string WildcardMatchContext(std::string_view text, std::string_view pattern);

} // namespace kx
