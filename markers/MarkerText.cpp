/*
 * Finds where characters begin and end in 8-bit GEDCOM text. CharacterEnd steps over one character
 * in the file's character set, and FirstCharacters and FitBytes call it repeatedly from the start
 * of the text until they reach a character count or a byte limit.
 */
#include "markers/MarkerText.h"

#include "gedcom/Utf8Text.h"

namespace kx {

namespace {

bool AnselMark(unsigned char byte) {
  return byte >= 0xE0 && byte <= 0xFE;
}

// Where the character that starts at byte at ends.
std::size_t CharacterEnd(std::string_view text, std::size_t at, FileCharacterSet set) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  switch (set) {
  case FileCharacterSet::Utf8:
    ++at;
    while (at < text.size() && IsUtf8Continuation(byte(at)))
      ++at;
    return at;
  case FileCharacterSet::Ansel:
    // Combining marks are skipped and the letter after them is taken too, so bytes E1 'a' 'b' read
    // from 0 end at 2. A run of marks at the very end of the text ends at the text's end.
    while (at < text.size() && AnselMark(byte(at)))
      ++at;
    return at < text.size() ? at + 1 : at;
  case FileCharacterSet::Windows1252:
    break;
  }
  return at + 1;
}

} // namespace

std::string_view FirstCharacters(std::string_view text, std::size_t count, FileCharacterSet set) {
  std::size_t end = 0;
  for (std::size_t n = 0; n < count && end < text.size(); ++n)
    end = CharacterEnd(text, end, set);
  return text.substr(0, end);
}

std::string_view FitBytes(std::string_view text, std::size_t maxBytes, FileCharacterSet set) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = CharacterEnd(text, end, set);
    // A character that would cross maxBytes is left out whole, so "a" followed by a two-byte UTF-8
    // character, with maxBytes 2, gives "a".
    if (next > maxBytes) break;
    end = next;
  }
  return text.substr(0, end);
}

} // namespace kx
