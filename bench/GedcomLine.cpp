/*
 * Splits one line from left to right by narrowing a view: a byte order mark, blanks, a one- or
 * two-digit level, an optional "@xref@", and a tag ending at the first blank or control byte. The
 * value is then a pointer only if PointerOf accepts all of it. A malformed part stops the split
 * and returns what was found so far.
 */
#include "GedcomLine.h"

namespace kx::gen {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// Everything up to a blank counts as trailing (the "\r" of a CRLF file too).
std::string_view TrimEnd(std::string_view s) {
  // Any byte up to and including the space counts, so "\r", "\t" and trailing spaces all go.
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
    s.remove_suffix(1);
  return s;
}

std::string_view SkipSpaces(std::string_view s) {
  while (!s.empty() && IsSpace(s.front()))
    s.remove_prefix(1);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    // Only `a` is upper-cased, so `b` must already be upper case, as "INDI", "CONC" and "CONT"
    // are.
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (x != b[i]) return false;
  }
  return true;
}

std::string_view PointerOf(std::string_view value) {
  value = TrimEnd(value);
  // Under three bytes there is no identifier between the signs, so "@@" is not a pointer.
  if (value.size() < 3 || value.front() != '@' || value.back() != '@') return {};
  const std::string_view inside = value.substr(1, value.size() - 2);
  if (inside.front() == '#') return {};
  for (char c : inside)
    if (c == '@' || IsSpace(c)) return {};
  return inside;
}

} // namespace

GedcomLine SplitGedcomLine(std::string_view line) {
  GedcomLine parts;
  std::string_view rest = line;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  rest = SkipSpaces(rest);
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
    ++digits;
  // Three or more digits, or none, leave level at -1 and every view empty.
  if (digits == 0 || digits > 2) return parts;
  parts.level = rest[0] - '0';
  if (digits == 2) parts.level = parts.level * 10 + (rest[1] - '0');
  rest = SkipSpaces(rest.substr(digits));
  if (!rest.empty() && rest.front() == '@') {
    const std::size_t close = rest.find('@', 1);
    // An unclosed "@" keeps the level but gives no xref and no tag.
    if (close == std::string_view::npos) return parts;
    parts.xref = rest.substr(1, close - 1);
    rest = SkipSpaces(rest.substr(close + 1));
  }
  std::size_t tagEnd = 0;
  while (tagEnd < rest.size() && !IsSpace(rest[tagEnd]) &&
         static_cast<unsigned char>(rest[tagEnd]) > ' ')
    ++tagEnd;
  parts.tag = rest.substr(0, tagEnd);
  rest = rest.substr(tagEnd);
  // A tag followed by nothing, or by a control byte, has no value to test.
  if (rest.empty() || !IsSpace(rest.front())) return parts;
  if (EqualsNoCase(parts.tag, "CONC") || EqualsNoCase(parts.tag, "CONT")) return parts;
  parts.pointer = PointerOf(SkipSpaces(rest));
  return parts;
}

bool IsPersonTag(std::string_view tag) {
  return EqualsNoCase(tag, "INDI");
}

} // namespace kx::gen
