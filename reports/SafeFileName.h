#pragma once
// Report file names. Pure; any thread.
#include <string>
#include <string_view>

namespace kx {

// Every "/", ":", "\", "*", double quote and "?" becomes "_"; nothing else
// changes.
std::string SafeFileName(std::string_view name);

// A file name the system takes: when name passes maxBytes (the system's
// limit for one name, 255), the part before the extension is cut, never
// inside a UTF-8 sequence, so that the whole keeps its extension and fits.
std::string ShortenFileName(std::string_view name, std::size_t maxBytes = 255);

} // namespace kx
