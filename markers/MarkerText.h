#pragma once
// Characters in the 8-bit text of a GEDCOM file, for the marker files'
// length limits: a text is cut between characters, never inside one. A
// character is one byte in a Windows-1252 file, a lead byte and its
// continuation bytes in a UTF-8 file, and a letter with the combining marks
// that precede it (bytes 0xE0-0xFE) in an ANSEL file. Pure; any thread.

#include <cstddef>
#include <string_view>

#include "gedcom/FileCharacterSet.h"

namespace kx {

// The first count characters of text (all of it when shorter).
std::string_view FirstCharacters(std::string_view text, std::size_t count, FileCharacterSet set);

// The longest start of text of at most maxBytes that ends between two
// characters.
std::string_view FitBytes(std::string_view text, std::size_t maxBytes, FileCharacterSet set);

} // namespace kx
