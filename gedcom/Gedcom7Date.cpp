/*
 * Finds the year beside a GEDCOM 7 date. Words splits the value, and FirstDateYear reads the
 * leading date by the 7 grammar into a Gregorian year, or 0 for BCE and extension calendars.
 * NormalizeDate7 then checks the range, writes four digits and widens the YearRange. A value that
 * fails the grammar goes to NormalizeDate instead. DateShown stands apart and joins a DATE line's
 * value with its PHRASE.
 */
#include "gedcom/Gedcom7Date.h"

#include <array>
#include <charconv>
#include <vector>

#include "gedcom/NormalizeDate.h"
#include "gedcom/YearRange.h"
#include "model/JGEDList.h"

namespace kx {

using namespace std::string_view_literals;

namespace {

enum class Calendar { Gregorian, Julian, Hebrew, French, Unknown };

// Splits on single spaces only. A run of spaces yields no empty words, and tabs are not
// separators.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t at = text.find(' ');
    const std::string_view word = text.substr(0, at);
    if (!word.empty()) words.push_back(word);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return words;
}

bool IsNumber(std::string_view word) {
  // Capping a number at six digits keeps NumberOf well within int, and IsNumber has already
  // ensured digits only.
  if (word.empty() || word.size() > 6) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  return true;
}

int NumberOf(std::string_view word) {
  int value = 0;
  std::from_chars(word.data(), word.data() + word.size(), value);
  return value;
}

bool IsMonth(std::string_view word) {
  // A month is checked by its shape only: any word of three or four capital letters passes.
  if (word.size() < 3 || word.size() > 4) return false;
  for (char c : word)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

bool OneOf(std::string_view word, std::initializer_list<std::string_view> list) {
  for (std::string_view item : list)
    if (word == item) return true;
  return false;
}

// The Gregorian year that holds most of the month (of the year when the
// month is not given).
int GregorianYear(Calendar calendar, int year, std::string_view month) {
  switch (calendar) {
  case Calendar::Hebrew:
    // The Hebrew year begins in September or October.
    return year - (OneOf(month, {"TSH"sv, "CSH"sv, "KSL"sv}) ? 3761 : 3760);
  case Calendar::French:
    // Year 1 began on 22 September 1792.
    return year + (OneOf(month, {"VEND"sv, "BRUM"sv, "FRIM"sv}) ? 1791 : 1792);
  default:
    return year;
  }
}

// The first date of the words: [calendar] [[day] month] year [BCE]. Returns
// false when the words do not hold one by the 7 grammar.
bool FirstDateYear(const std::vector<std::string_view>& words, int& year) {
  std::size_t i = 0;
  // At most one leading modifier is skipped, so for "BET 1900 AND 1910" parsing starts at index 1.
  if (i < words.size() &&
      OneOf(words[i], {"FROM"sv, "TO"sv, "BET"sv, "AFT"sv, "BEF"sv, "ABT"sv, "CAL"sv, "EST"sv}))
    ++i;
  Calendar calendar = Calendar::Gregorian;
  if (i < words.size()) {
    const std::string_view word = words[i];
    if (word == "GREGORIAN"sv) {
      ++i;
    } else if (word == "JULIAN"sv) {
      calendar = Calendar::Julian;
      ++i;
    } else if (word == "HEBREW"sv) {
      calendar = Calendar::Hebrew;
      ++i;
    } else if (word == "FRENCH_R"sv) {
      calendar = Calendar::French;
      ++i;
    } else if (word.front() == '_') {
      calendar = Calendar::Unknown;
      ++i;
    }
  }
  // Up to three words before the first AND or TO: day, month, year.
  std::size_t end = i;
  // Stopping at AND or TO ignores the second date. For "BET 1 JAN 1900 AND 1910", i is 1, end is 4
  // and parts is 3.
  while (end < words.size() && words[end] != "AND"sv && words[end] != "TO"sv)
    ++end;
  bool bce = false;
  if (end > i && words[end - 1] == "BCE"sv) {
    bce = true;
    --end;
  }
  const std::size_t parts = end - i;
  // The last part must be a number. With two parts, the one before it must have a month's shape.
  // With three, the first must also be a number.
  if (parts < 1 || parts > 3 || !IsNumber(words[end - 1])) return false;
  std::string_view month;
  if (parts >= 2) {
    month = words[end - 2];
    if (!IsMonth(month)) return false;
    if (parts == 3 && !IsNumber(words[i])) return false;
  }
  if (bce || calendar == Calendar::Unknown) {
    // Year 0 fails the check below, so BCE dates and unknown calendars yield "INVALID".
    year = 0;
    return true;
  }
  year = GregorianYear(calendar, NumberOf(words[end - 1]), month);
  return true;
}

} // namespace

KString NormalizeDate7(std::string_view dateText, YearRange& years, int currentYear) {
  int year = 0;
  if (!FirstDateYear(Words(dateText), year)) return NormalizeDate(dateText, years, currentYear);
  const int now = currentYear > 0 ? currentYear : CurrentCalendarYear();
  // Returning "INVALID" here leaves years unwidened. A year after now is refused even if it lies
  // within 501-2999.
  if (year < 501 || year > 2999 || year > now) return KString("INVALID");
  std::array<char, 4> text{'0', '0', '0', '0'};
  // Pads with zeros to four digits: 501 becomes "0501".
  for (int k = 3, rest = year; k >= 0; --k, rest /= 10)
    text[k] = static_cast<char>('0' + rest % 10);
  const std::string_view shown(text.data(), text.size());
  years.Widen(shown);
  return KString(shown);
}

KString NormalizeDateOf(bool gedcom7, std::string_view dateText, YearRange& years,
                        int currentYear) {
  return gedcom7 ? NormalizeDate7(dateText, years, currentYear)
                 : NormalizeDate(dateText, years, currentYear);
}

std::string DateShown(const JGEDList& group, int index) {
  const JGEDRecord date = group.Get(index);
  std::string shown(date.Value);
  // The loop ends at the first line not deeper than the DATE line. Only a non-empty PHRASE
  // directly beneath it is used, and only the first such one.
  for (int i = index + 1; i < group.Count() && group.LevelAt(i) > date.Level; ++i) {
    const JGEDRecord line = group.Get(i);
    if (line.Level != date.Level + 1 || line.Tag != "PHRASE"sv || line.Value.empty()) continue;
    if (shown.empty()) return std::string(line.Value);
    return shown.append(" (").append(line.Value).append(")");
  }
  return shown;
}

} // namespace kx
