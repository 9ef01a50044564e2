/*
 * Orders index records segment by segment and stops at the first difference; FullText, when asked
 * for, is left to CompareText.
 */
#include "model/JIndexRecord.h"

#include "search/match/TextRoutines.h"

#include <string_view>

namespace kx {
namespace {

// One fixed-width key segment: the text cut to width, or padded with blanks.
int CompareSegment(std::string_view a, std::string_view b, size_t width) noexcept {
  for (size_t i = 0; i < width; ++i) {
    // Past its end a text counts as blanks, and past width it is ignored, so names that differ
    // only after character 30 compare equal; bytes are compared as unsigned.
    const auto ca = static_cast<unsigned char>(i < a.size() ? UpperChar(a[i]) : ' ');
    const auto cb = static_cast<unsigned char>(i < b.size() ? UpperChar(b[i]) : ' ');
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return 0;
}

} // namespace

int CompareIndexKeys(const JIndexRecord& a, const JIndexRecord& b, bool withFullText) noexcept {
  if (int c = CompareSegment(a.MainName, b.MainName, 30)) return c;
  if (int c = CompareSegment(a.Given, b.Given, 30)) return c;
  if (int c = CompareSegment(a.Suffix, b.Suffix, 10)) return c;
  if (int c = CompareSegment(a.Title, b.Title, 10)) return c;
  return withFullText ? CompareText(a.FullText, b.FullText) : 0;
}

} // namespace kx
