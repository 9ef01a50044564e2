#pragma once
// American Soundex: the first letter and three digits ("Robert" -> "R163").
// Only the letters A-Z (either case) count; other bytes are skipped. A text
// without letters gives the empty text. Pure function, any thread.

#include <string>
#include <string_view>

namespace kx {

constexpr int SoundexLength = 4;

std::string Soundex(std::string_view text);

} // namespace kx
