#include "reports/RtfText.h"

#include "gedcom/FileTextUnicode.h"

#include <cstdint>

namespace kx {

namespace {

void AppendByteEscape(std::string& out, unsigned char byte) {
  static const char hex[] = "0123456789abcdef";
  out += "\\'";
  // For example, byte 0xE9 gives "\'e9".
  out += hex[byte >> 4];
  out += hex[byte & 15];
}

// ASCII, escaped; false for a byte above 127.
bool AppendAscii(std::string& out, unsigned char c) {
  if (c >= 128) return false;
  if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c == '\t') {
    out += "\\tab ";
  } else if (c >= 32 || c == '\r' || c == '\n') {
    out += static_cast<char>(c);
  }
  return true;
}

void AppendUnit(std::string& out, std::uint32_t unit) {
  out += "\\u";
  out += std::to_string(static_cast<int>(static_cast<std::int16_t>(unit)));
  out += '?';
}

void AppendCodePoint(std::string& out, char32_t cp) {
  if (cp < 128) {
    AppendAscii(out, static_cast<unsigned char>(cp));
  } else if (cp > 0xFFFF) {
    // Example: for U+1F600, v is 0xF600, the units are 0xD83D and 0xDE00, and they print as -10179
    // and -8704.
    const std::uint32_t v = cp - 0x10000;
    AppendUnit(out, 0xD800 + (v >> 10));
    AppendUnit(out, 0xDC00 + (v & 0x3FF));
  } else {
    AppendUnit(out, cp);
  }
}

} // namespace

std::string RtfText::Escape(std::string_view text) const {
  std::string out;
  out.reserve(text.size() + 8);
  if (set_ == FileCharacterSet::Windows1252) {
    for (char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (!AppendAscii(out, byte)) AppendByteEscape(out, byte);
    }
    return out;
  }
  // Text that is all ASCII skips the code-point conversion; its bytes print the same either way.
  bool plain = true;
  for (char c : text)
    plain = plain && static_cast<unsigned char>(c) < 128;
  if (plain) {
    for (char c : text)
      AppendAscii(out, static_cast<unsigned char>(c));
    return out;
  }
  for (char32_t cp : FileTextCodePoints(text, set_))
    AppendCodePoint(out, cp);
  return out;
}

std::string RtfText::PlainUtf8(std::string_view text) const {
  return FileTextToUtf8(text, set_);
}

} // namespace kx
