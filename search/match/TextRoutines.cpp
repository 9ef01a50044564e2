/*
 * Implements the 8-bit text helpers on top of UpperChar: case-insensitive comparison, search and
 * counting; trimming and splitting over views; joins; and lenient conversion of text to numbers
 * and booleans. Both SplitToList overloads share one template. The memory figures are parsed from
 * /proc/self/status, and failures are thrown as std::system_error.
 */
#include "search/match/TextRoutines.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace kx {

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    c = UpperChar(c);
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  // Texts of different lengths never match, which also keeps the index loop inside both texts.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

int CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes are compared unsigned, so bytes above 127 sort after every ASCII byte. A text that is
    // a prefix of the other sorts first.
    const auto x = static_cast<unsigned char>(UpperChar(a[i]));
    const auto y = static_cast<unsigned char>(UpperChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The caller must ensure at + needle.size() <= haystack.size(); nothing is checked here.
static bool SameTextAt(std::string_view haystack, std::size_t at, std::string_view needle) {
  for (std::size_t i = 0; i < needle.size(); ++i)
    if (UpperChar(haystack[at + i]) != UpperChar(needle[i])) return false;
  return true;
}

std::size_t FindText(std::string_view needle, std::string_view haystack, std::size_t from) {
  // The check is written as a subtraction, so from + needle.size() cannot overflow. Example:
  // needle "ab", haystack "xAb", from 0 gives last 1, and the hit is at 1.
  if (from > haystack.size() || needle.size() > haystack.size() - from)
    return std::string_view::npos;
  const std::size_t last = haystack.size() - needle.size();
  for (std::size_t at = from; at <= last; ++at)
    if (SameTextAt(haystack, at, needle)) return at;
  return std::string_view::npos;
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
  return prefix.size() <= text.size() && SameTextAt(text, 0, prefix);
}

static bool IsBlank(char c) {
  // The byte is compared unsigned, so bytes above 127 are never blank.
  return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

int CountOccurrences(std::string_view sub, std::string_view text) {
  if (sub.empty()) return 0;
  int count = 0;
  // Stepping one past each hit is what counts overlapping hits: "aa" occurs twice in "aaa".
  for (std::size_t at = FindText(sub, text); at != std::string_view::npos;
       at = FindText(sub, text, at + 1))
    ++count;
  return count;
}

template <class List>
static void SplitInto(char delimiter, std::string_view text, bool trim, List& list) {
  list.clear();
  while (true) {
    const std::size_t cut = text.find(delimiter);
    std::string_view piece = text.substr(0, cut);
    if (trim) piece = Trim(piece);
    // Empty pieces are dropped: "a,,b," gives a and b, and a text of only delimiters gives an
    // empty list.
    if (!piece.empty()) list.emplace_back(piece);
    if (cut == std::string_view::npos) return;
    text.remove_prefix(cut + 1);
  }
}

void SplitToList(char delimiter, std::string_view text, bool trim,
                 std::vector<std::string_view>& list) {
  SplitInto(delimiter, text, trim, list);
}

void SplitToList(char delimiter, std::string_view text, bool trim, std::vector<std::string>& list) {
  SplitInto(delimiter, text, trim, list);
}

double IdToNumber(std::string_view text) {
  std::string digits;
  // Each byte gives at most three digits, so this one reservation is enough.
  digits.reserve(text.size() * 3);
  for (char c : text) {
    if (c >= '0' && c <= '9')
      digits += c;
    else
      digits += std::to_string(static_cast<unsigned char>(c));
  }
  if (digits.empty()) return -1.0;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  // A digit string too long for a double sets ERANGE and gives -1.0.
  if (errno == ERANGE || end != digits.c_str() + digits.size()) return -1.0;
  return value;
}

static bool IsBlankText(std::string_view text) {
  return Trim(text).empty();
}

std::string JoinIfBoth(std::string_view a, std::string_view b) {
  // Blankness is tested on the trimmed texts, but the result joins the texts untrimmed.
  if (IsBlankText(a) || IsBlankText(b)) return {};
  return std::string(a) + std::string(b);
}

std::string JoinSep(std::string_view a, std::string_view sep, std::string_view b) {
  // Both texts present keep both, also with an empty separator.
  if (!a.empty() && !b.empty()) return std::string(a) + std::string(sep) + std::string(b);
  if (!a.empty()) return std::string(a);
  return std::string(b);
}

std::string JoinAround(std::string_view a, std::string_view sep, std::string_view b) {
  // One non-empty text is enough to include the separator: ("a", "-", "") gives "a-".
  if (a.empty() && b.empty()) return {};
  return std::string(a) + std::string(sep) + std::string(b);
}

std::string StripChar(std::string_view text, char ch, char where) {
  if (where == 'L' || where == 'B')
    while (!text.empty() && text.front() == ch)
      text.remove_prefix(1);
  if (where == 'T' || where == 'B')
    while (!text.empty() && text.back() == ch)
      text.remove_suffix(1);
  return std::string(text);
}

// Sign and at least one digit, nothing else.
static bool IsInteger(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool StrToBoolDef(std::string_view text, bool def) {
  text = Trim(text);
  // An integer is true when it has any nonzero digit. This needs no parsing, so no length
  // overflows: "007" is true and "-0" is false.
  if (IsInteger(text)) return text.find_first_of("123456789") != std::string_view::npos;
  if (SameText(text, "True")) return true;
  if (SameText(text, "False")) return false;
  return def;
}

int StrToIntDef(std::string_view text, int def) {
  text = Trim(text);
  if (!IsInteger(text)) return def;
  // std::from_chars accepts a leading '-' but not '+', so '+' is dropped first. A value outside
  // int's range gives def.
  if (text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return def;
  return value;
}

namespace {

// A "Name:   N kB" line of /proc/self/status, in bytes.
std::int64_t StatusBytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  if (!status)
    throw std::system_error(errno ? errno : ENOENT, std::generic_category(), "/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Only the line that starts with field is used. Its remainder must be a number followed by
    // "kB", or the search stops.
    if (line.rfind(field, 0) != 0) continue;
    std::string_view value = Trim(std::string_view(line).substr(field.size()));
    std::int64_t kib = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), kib);
    if (ec != std::errc() || Trim(std::string_view(end, value.data() + value.size() - end)) != "kB")
      break;
    return kib * 1024;
  }
  // Reached when the field is absent or its line does not have the expected form.
  throw std::system_error(std::make_error_code(std::errc::not_supported), std::string(field));
}

} // namespace

std::int64_t ProcessMemoryUsage() {
  return StatusBytes("VmRSS:");
}

std::int64_t ProcessPeakMemoryUsage() {
  return StatusBytes("VmHWM:");
}

} // namespace kx
