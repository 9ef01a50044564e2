#pragma once
// UTF-8 test text written out in UTF-16 or UTF-32, to check that such files
// read exactly as their UTF-8 original.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx::test {

enum class UtfForm { Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct UtfCase {
  const char* name;
  UtfForm form;
  bool byteOrderMark;
};

inline const std::vector<UtfCase>& EveryUtfCase() {
  static const std::vector<UtfCase> cases = {
      {"UTF-16LE", UtfForm::Utf16LE, false},     {"UTF-16BE", UtfForm::Utf16BE, false},
      {"UTF-16LE mark", UtfForm::Utf16LE, true}, {"UTF-16BE mark", UtfForm::Utf16BE, true},
      {"UTF-32LE", UtfForm::Utf32LE, false},     {"UTF-32BE", UtfForm::Utf32BE, false},
      {"UTF-32LE mark", UtfForm::Utf32LE, true}, {"UTF-32BE mark", UtfForm::Utf32BE, true},
  };
  return cases;
}

// The code points of well-formed UTF-8.
inline std::vector<std::uint32_t> CodePoints(std::string_view utf8) {
  std::vector<std::uint32_t> points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    std::uint32_t point = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
      point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    points.push_back(point);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return points;
}

// Appends one code unit of the given size in bytes.
inline void PutUnit(std::string& out, std::uint32_t unit, int size, bool bigEndian) {
  for (int k = 0; k < size; ++k) {
    const int shift = 8 * (bigEndian ? size - 1 - k : k);
    out.push_back(static_cast<char>((unit >> shift) & 0xFF));
  }
}

// Code units, as given (no check): lets a test write units that are not valid.
inline std::string Units(const std::vector<std::uint32_t>& units, UtfForm form) {
  const bool big = form == UtfForm::Utf16BE || form == UtfForm::Utf32BE;
  const int size = form == UtfForm::Utf16LE || form == UtfForm::Utf16BE ? 2 : 4;
  std::string out;
  for (std::uint32_t unit : units)
    PutUnit(out, unit, size, big);
  return out;
}

inline std::string Encode(std::string_view utf8, UtfForm form, bool byteOrderMark) {
  const bool sixteen = form == UtfForm::Utf16LE || form == UtfForm::Utf16BE;
  std::vector<std::uint32_t> units;
  if (byteOrderMark) units.push_back(0xFEFF);
  for (std::uint32_t point : CodePoints(utf8)) {
    if (sixteen && point >= 0x10000) {
      units.push_back(0xD800 + ((point - 0x10000) >> 10));
      units.push_back(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      units.push_back(point);
    }
  }
  return Units(units, form);
}

} // namespace kx::test
