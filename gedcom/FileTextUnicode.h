#pragma once
// The letters of the file's text bytes, by its character set: Windows-1252
// bytes as their characters, UTF-8 decoded (a byte that is no valid UTF-8
// taken as Windows-1252), ANSEL through AnselToUtf8; combining marks
// composed with their letter where Unicode has the composed letter. The one
// decoder behind every output that needs Unicode (RTF's "\uN?", UTF-8 for
// file names and SVG charts); the core itself keeps the file's bytes.
//
// Pure functions, any thread. UTF-8 itself is read and written by
// gedcom/Utf8Text.h.

#include "gedcom/FileCharacterSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace kx {

std::vector<char32_t> FileTextCodePoints(std::string_view text, FileCharacterSet set);

// The text as valid UTF-8, control characters (C0, DEL and C1) dropped.
std::string FileTextToUtf8(std::string_view text, FileCharacterSet set);

// The precomposed Latin letter for base + combining mark, or 0.
char32_t ComposeLatin(char32_t base, char32_t mark);

} // namespace kx
