/*
 * Decodes UTF-8 one character at a time under Unicode's well-formedness rules. DecodeUtf8At reads
 * the lead byte, narrows the allowed range of the second byte, and then adds continuation bytes.
 * DecodeUtf8 walks a whole text with it and turns each ill-formed piece into one U+FFFD.
 * Utf8CharacterStart steps back to a character's lead byte.
 */
#include "gedcom/Utf8Text.h"

namespace kx {

Utf8Step DecodeUtf8At(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t code = 0;
  unsigned char low = 0x80, high = 0xBF; // the second byte's range
  // Example: E0 A4 B9 gives length 3 and code 0. The next byte makes it (0<<6)|0x24 = 0x24, and
  // the last makes it (0x24<<6)|0x39 = 0x939.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;  // overlong
    if (lead == 0xED) high = 0x9F; // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;  // overlong
    if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
  } else {
    // C0, C1, F5 to FF and a lone continuation byte all return the default step: not valid, Length
    // 1.
    return {};
  }
  std::size_t used = 1;
  while (used < length && at + used < text.size()) {
    const auto next = static_cast<unsigned char>(text[at + used]);
    const bool fits = used == 1 ? next >= low && next <= high : IsUtf8Continuation(next);
    if (!fits) break;
    code = (code << 6) | (next & 0x3F);
    ++used;
  }
  // A cut sequence such as E0 A4 at the end of text reports Length 2, so the caller skips both
  // bytes as one U+FFFD.
  if (used < length) return {0, used, false};
  return {code, length, true};
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Step step = DecodeUtf8At(text, i);
    out.push_back(step.Valid ? step.Code : kReplacementCharacter);
    i += step.Length;
  }
  return out;
}

std::size_t Utf8CharacterStart(std::string_view text, std::size_t at) {
  while (at > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[at])))
    --at;
  return at;
}

} // namespace kx
