#pragma once
// The words of the relationship texts: the word chosen by sex and the
// generation prefixes and cousin degrees. Pure functions, any thread.

#include <string>
#include <string_view>

namespace kx {

// 'M' gives male, 'F' female and a blank (' ', or no value at all) neutral;
// any other sex (such as 'U') gives an empty view.
std::string_view SexWord(char sex, std::string_view male, std::string_view female,
                         std::string_view neutral);

// Direct line by level: 2 "Grand", 3 "Great-grand", 4 "2nd Great-grand",
// 5 "3rd Great-grand", above that (level - 2) + "th Great-grand"; nothing
// below 2.
std::string DirectLinePrefix(int level);
// Uncles and nephews by generations apart: 1 none, 2 "Great ", 3 "2nd Great ",
// 4 "3rd Great ", above that (r - 1) + "th Great ".
std::string GreatPrefix(int removal);
// "1st cousin", "2nd cousin", "3rd cousin", then d + "th cousin".
std::string CousinDegree(int degree);
// 0 nothing, " once removed", " twice removed", then " " + r + " times removed".
std::string Removal(int removal);

} // namespace kx
