#include "gedcom/FileTextUnicode.h"

#include "gedcom/AnselText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace kx {

namespace {

struct Composition {
  std::uint32_t base, mark, letter;
};

constexpr Composition kLatin[] = {
#include "gedcom/LatinComposition.inc"
};

// One UTF-8 sequence at text[i]; 0 bytes taken when it is not valid.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = b(i);
  std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                       : lead >= 0xE0                 ? 3
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                                                      : 0;
  if (length == 0 || i + length > text.size()) return 0;
  char32_t value = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (b(i + k) & 0x3F);
  }
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  cp = value;
  return length;
}

// Windows-1252 bytes 0x80-0x9F as Unicode (undefined ones as themselves).
char32_t FromWindows1252(unsigned char byte) {
  static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : byte;
}

std::vector<char32_t> Utf8CodePoints(std::string_view utf8) {
  std::vector<char32_t> points;
  points.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const std::size_t taken = DecodeUtf8(utf8, i, cp);
    if (taken == 0) {
      points.push_back(FromWindows1252(static_cast<unsigned char>(utf8[i])));
      ++i;
    } else {
      points.push_back(cp);
      i += taken;
    }
  }
  return points;
}

bool IsCombining(char32_t cp) {
  return cp >= 0x300 && cp <= 0x36F;
}

// Letter + marks into the precomposed letter where one exists (marks with
// no composition stay after it).
std::vector<char32_t> ComposeMarks(const std::vector<char32_t>& points) {
  std::vector<char32_t> out;
  out.reserve(points.size());
  for (char32_t cp : points) {
    if (IsCombining(cp) && !out.empty() && !IsCombining(out.back())) {
      if (char32_t letter = ComposeLatin(out.back(), cp)) {
        out.back() = letter;
        continue;
      }
    }
    out.push_back(cp);
  }
  return out;
}

bool IsControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

} // namespace

char32_t ComposeLatin(char32_t base, char32_t mark) {
  const Composition key{static_cast<std::uint32_t>(base), static_cast<std::uint32_t>(mark), 0};
  const auto less = [](const Composition& a, const Composition& b) {
    return a.base != b.base ? a.base < b.base : a.mark < b.mark;
  };
  const auto* end = std::end(kLatin);
  const auto* it = std::lower_bound(std::begin(kLatin), end, key, less);
  return it != end && it->base == key.base && it->mark == key.mark ? it->letter : 0;
}

std::vector<char32_t> FileTextCodePoints(std::string_view text, FileCharacterSet set) {
  std::vector<char32_t> points;
  if (set == FileCharacterSet::Windows1252) {
    points.reserve(text.size());
    for (char c : text)
      points.push_back(FromWindows1252(static_cast<unsigned char>(c)));
  } else {
    points =
        set == FileCharacterSet::Ansel ? Utf8CodePoints(AnselToUtf8(text)) : Utf8CodePoints(text);
  }
  return ComposeMarks(points);
}

std::string FileTextToUtf8(std::string_view text, FileCharacterSet set) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : FileTextCodePoints(text, set))
    if (!IsControl(cp)) AppendUtf8(out, cp);
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

} // namespace kx
