#pragma once
// UTF-8 and combining marks: the one place that reads and writes UTF-8 by
// hand. The reader of ANSEL and UTF-16 files, the RTF writer, the cut of a
// text to a length and the console's escaping all use it, so that they
// agree on what is a character: a well-formed sequence as Unicode defines
// it (no overlong forms, no surrogates, nothing past U+10FFFF). Pure; any
// thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Whether byte continues a sequence rather than beginning a character.
constexpr bool IsUtf8Continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// One step of decoding at a byte.
struct Utf8Step {
  char32_t Code = 0;      // when Valid
  std::size_t Length = 1; // bytes taken; at least 1
  bool Valid = false;
};

// The character whose sequence begins at text[at] (at < size). When no
// well-formed one begins there, Valid is false and Length covers the
// longest start of a sequence found (the "maximal subpart"), at least the
// one byte.
Utf8Step DecodeUtf8At(std::string_view text, std::size_t at);

// Every character; each maximal ill-formed piece gives one U+FFFD, as
// Unicode recommends.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// Where the character holding text[at] begins: at, moved back over
// continuation bytes (0 when all of them are).
std::size_t Utf8CharacterStart(std::string_view text, std::size_t at);

// Writes c (at most U+10FFFF) as UTF-8 at out; returns the end. Inline for
// the reader, which writes every character of an ANSEL or UTF-16 file.
inline char* PutUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

inline void AppendUtf8(std::string& out, char32_t c) {
  char bytes[4];
  out.append(bytes, PutUtf8(c, bytes));
}

// The combining marks: the blocks of combining diacritical marks (for
// letters, extended, supplement, for symbols) and the combining half marks.
constexpr bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F);
}

} // namespace kx
