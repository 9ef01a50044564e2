#pragma once
// The colours a colour code gives the name and parent fields and the
// spouse and child list items. Pure; any thread.

#include <span>

#include "browse/PanelContent.h"
#include "model/JColorCode.h"

namespace kx {

// Code 0, or a code outside the table, keeps the control colours (silver
// background, window-text font); otherwise each colour is the code's own
// unless it is "DEFAULT".
FieldColors ColorsOfCode(int code, std::span<const JColorCode> codes);

} // namespace kx
