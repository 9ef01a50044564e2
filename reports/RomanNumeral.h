#pragma once
// Lower-case roman numerals for the children of a register family, made
// for any count (a family may have more than thirty children). Pure.
#include <string>

namespace kx {

// "i", "ii", ... "xxx", "xxxi", ...; empty for n < 1.
std::string LowerRoman(long long n);

} // namespace kx
