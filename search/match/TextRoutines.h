#pragma once
// Small text routines shared by the matchers, the model and the reports.
// Text is 8-bit: case-insensitive work upper-cases the plain letters a-z
// only and leaves every other byte as it is. Pure functions, any thread
// (ProcessMemoryUsage reads /proc and may be called from any thread too).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

inline char UpperChar(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Eight bytes of text from at on, upper-cased as CompareText does, as one
// big-endian number padded with zero bytes. Texts whose numbers differ
// compare as the numbers do; equal numbers leave it to the texts. What the
// sorts and look-ups of millions of identifiers and names compare first.
inline std::uint64_t UpperKeyPart(std::string_view text, std::size_t at = 0) noexcept {
  std::uint64_t part = 0;
  for (std::size_t i = at; i < at + 8; ++i)
    part = part << 8 | (i < text.size() ? static_cast<unsigned char>(UpperChar(text[i])) : 0u);
  return part;
}

// The same without upper-casing: eight bytes of text from at, in byte order.
inline std::uint64_t KeyPart(std::string_view text, std::size_t at = 0) noexcept {
  std::uint64_t part = 0;
  for (std::size_t i = at; i < at + 8; ++i)
    part = part << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  return part;
}

std::string UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// <0, 0 or >0; byte order (unsigned) after upper-casing a-z.
int CompareText(std::string_view a, std::string_view b);
// Case-insensitive substring search from the 0-based index from; npos when
// absent. An empty needle is found at from (when from <= size).
std::size_t FindText(std::string_view needle, std::string_view haystack, std::size_t from = 0);
bool StartsWithText(std::string_view text, std::string_view prefix);

// Removes blanks and control bytes (<= ' ') from both ends.
std::string_view Trim(std::string_view text);

// Case-insensitive count; overlapping hits count. An empty sub counts 0.
int CountOccurrences(std::string_view sub, std::string_view text);

// Clears list and adds the non-empty pieces of text cut at delimiter; with
// trim, pieces are trimmed first. The views point into text.
void SplitToList(char delimiter, std::string_view text, bool trim,
                 std::vector<std::string_view>& list);
void SplitToList(char delimiter, std::string_view text, bool trim, std::vector<std::string>& list);

// Digits are kept, every other byte becomes its decimal code (I12 gives
// 7312); -1.0 when nothing convertible is left.
double IdToNumber(std::string_view text);

std::string JoinIfBoth(std::string_view a, std::string_view b);
std::string JoinSep(std::string_view a, std::string_view sep, std::string_view b);
std::string JoinAround(std::string_view a, std::string_view sep, std::string_view b);

// where: 'L' left end, 'T' right end, 'B' both; anything else: unchanged.
std::string StripChar(std::string_view text, char ch, char where);

// Integers (other than 0 is true) and "True"/"False" in any case; anything
// else gives def. Surrounding blanks are ignored.
bool StrToBoolDef(std::string_view text, bool def);
// A decimal int with optional sign and surrounding blanks, or def.
int StrToIntDef(std::string_view text, int def);

// Resident set size of this process in bytes; throws std::system_error.
std::int64_t ProcessMemoryUsage();
// The largest resident set size this process has had, the same way.
std::int64_t ProcessPeakMemoryUsage();

} // namespace kx
