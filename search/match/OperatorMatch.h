#pragma once
// Case-insensitive match with the operators "&" (and), "|" (or) and "^"
// (but not). Callers test for omMatch only, so an invalid pattern (one that
// mixes "|" with "&" or "^") matches nothing. Pure function, any thread.

#include <string_view>

namespace kx {

enum OperatorMatchResult { omNoMatch = 0, omMatch = 1, omInvalid = 255 };

OperatorMatchResult OperatorMatch(std::string_view pattern, std::string_view text);

} // namespace kx
