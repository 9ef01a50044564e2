#pragma once
// JColorCode: the definition of one colour code (0 = none, 1 to 6).
// "DEFAULT" means the control's own colour. User-interface thread only.

#include "model/KString.h"

#include <cstdint>

namespace kx {

struct JColorCode {
  std::uint8_t Number = 0;
  KString Name;
  KString BackColor = "DEFAULT";
  KString FontColor = "DEFAULT";
  bool Bold = false;
};

} // namespace kx
