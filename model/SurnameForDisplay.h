#pragma once
// The surname as shown and printed. Whether it comes out upper-cased is
// each output's own choice, passed in: the screen follows the setting
// "UpperDsp", reports "UpperRpt", exports "UpperExp". Nothing global, so a
// worker thread that reads a name never sees what another output chose.

#include <string>

namespace kx {

class JInd;

// How a surname is printed: as the file spells it, or upper-cased (a-z).
enum class SurnameCase : bool { AsWritten = false, Upper = true };

// SurnameCase::Upper when upper is set (the value of a setting).
constexpr SurnameCase SurnameCaseFor(bool upper) noexcept {
  return upper ? SurnameCase::Upper : SurnameCase::AsWritten;
}

// Surname, upper-cased (a-z) for SurnameCase::Upper.
std::string SurnameForDisplay(const JInd& person, SurnameCase surnameCase);

} // namespace kx
