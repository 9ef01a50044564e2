/*
 * Turns a colour code into field colours by indexing the definition table.
 */
#include "browse/ColorsOfCode.h"

namespace kx {

FieldColors ColorsOfCode(int code, std::span<const JColorCode> codes) {
  FieldColors colors;
  // With seven definitions, codes 1 to 6 pick a definition; 0, negatives and 7 or more keep the
  // default colours.
  if (code <= 0 || static_cast<std::size_t>(code) >= codes.size()) return colors;
  const JColorCode& definition = codes[static_cast<std::size_t>(code)];
  if (definition.FontColor != "DEFAULT") colors.FontColor = definition.FontColor.str();
  if (definition.BackColor != "DEFAULT") colors.BackColor = definition.BackColor.str();
  return colors;
}

} // namespace kx
