#pragma once
// Places are tidied once while parsing: doubled commas folded, leading
// commas dropped, one blank after each comma.

#include <string>
#include <string_view>

namespace kx {

std::string NormalizePlace(std::string_view placeText);

} // namespace kx
