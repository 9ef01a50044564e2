#include "gedcom/FileTextUnicode.h"

#include "gedcom/AnselText.h"
#include "gedcom/Utf8Text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace kx {

namespace {

// One table row: base and mark form the key and letter is the result.
struct Composition {
  std::uint32_t base, mark, letter;
};

// The rows must be sorted by base, then by mark, because ComposeLatin searches them with
// lower_bound using that same order.
constexpr Composition kLatin[] = {
#include "gedcom/LatinComposition.inc"
};

// Windows-1252 bytes 0x80-0x9F as Unicode (undefined ones as themselves).
char32_t FromWindows1252(unsigned char byte) {
  static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  // Bytes outside 0x80-0x9F map to the code point of the same value.
  return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : byte;
}

std::vector<char32_t> Utf8CodePoints(std::string_view utf8) {
  std::vector<char32_t> points;
  points.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Step step = DecodeUtf8At(utf8, i);
    // An invalid sequence uses up only its first byte, read as Windows-1252. Decoding then starts
    // again at the next byte.
    if (!step.Valid) {
      points.push_back(FromWindows1252(static_cast<unsigned char>(utf8[i])));
      ++i;
    } else {
      points.push_back(step.Code);
      i += step.Length;
    }
  }
  return points;
}

// Letter + marks into the precomposed letter where one exists (marks with
// no composition stay after it).
std::vector<char32_t> ComposeMarks(const std::vector<char32_t>& points) {
  std::vector<char32_t> out;
  out.reserve(points.size());
  for (char32_t cp : points) {
    // A mark composes only onto a non-mark. A composed letter is itself a non-mark, so a second
    // mark can compose onto it if the table holds that pair. Once a mark stays uncomposed, the
    // marks after it stay uncomposed too.
    if (IsCombiningMark(cp) && !out.empty() && !IsCombiningMark(out.back())) {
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
  // 0 stands for "no composition", and ComposeMarks tests it as false.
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

} // namespace kx
