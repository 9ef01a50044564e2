#pragma once
// Tags of up to seven bytes packed with their length into one integer, so the
// record parsers dispatch each of tens of millions of lines with one switch
// instead of string comparisons (GEDCOM 7 has tags such as PHRASE and SNOTE).
// Longer tags all get kLongTag and match no literal. Pure functions, any
// thread.

#include <cstdint>
#include <string_view>

namespace kx {

using TagKeyValue = std::uint64_t;

inline constexpr TagKeyValue kLongTag = ~TagKeyValue(0);
inline constexpr std::size_t kMaxKeyedTag = 7;

// The tag's bytes as written (case matters).
constexpr TagKeyValue TagKey(std::string_view tag) {
  if (tag.size() > kMaxKeyedTag) return kLongTag;
  TagKeyValue key = TagKeyValue(tag.size()) << 56;
  for (std::size_t i = 0; i < tag.size(); ++i)
    key |= TagKeyValue(static_cast<unsigned char>(tag[i])) << (8 * i);
  return key;
}

// The tag with a-z upper-cased, for comparisons without regard to case.
constexpr TagKeyValue TagKeyUpper(std::string_view tag) {
  if (tag.size() > kMaxKeyedTag) return kLongTag;
  TagKeyValue key = TagKeyValue(tag.size()) << 56;
  for (std::size_t i = 0; i < tag.size(); ++i) {
    char c = tag[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    key |= TagKeyValue(static_cast<unsigned char>(c)) << (8 * i);
  }
  return key;
}

// Literal keys for case labels: Tag("INDI").
consteval TagKeyValue Tag(std::string_view literal) {
  return TagKey(literal);
}

// Whether tag is one of the tags whose structures the parsers pass over
// (the skipped-tag table, without regard to case; an empty tag is one).
bool IsSkippedTagFast(std::string_view tag);

} // namespace kx
