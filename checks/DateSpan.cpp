/*
 * Turns GEDCOM date texts into spans of day numbers and supplies the civil-date arithmetic the
 * checks use. ReadDateSpan cuts the text into words and notes calendar escapes. ReadQualified then
 * reads a leading qualifier (about, before, after, between, from, to, interpreted) and hands the
 * remaining words to ReadSimple, which reads day, month and year or a single numeric token.
 * DayNumber and DateOfDay convert between civil dates and day numbers, and ShiftYears and
 * CompletedYears are built on them. Any form not recognised gives nullopt inside the file and the
 * default, unknown span from ReadDateSpan.
 */
#include "checks/DateSpan.h"

#include <algorithm>
#include <array>
#include <optional>

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// A Julian date lies 10 to 13 days before the Gregorian one of the same
// name; a Julian span is widened by that much rather than converted.
constexpr int kJulianSlackDays = 14;
// A date of more words than this is not read at all: Tokenize sets TooLong and ReadDateSpan
// returns the unknown span.
constexpr int kMaxTokens = 16;

// Word holds views into the caller's text, so a Tokens value is valid only while that text lives.
// Julian and OtherCalendar record the escapes found anywhere in the text.
struct Tokens {
  std::array<std::string_view, kMaxTokens> Word{};
  int Count = 0;
  bool Julian = false;
  bool OtherCalendar = false;
  bool TooLong = false;
};

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// No overflow check: every caller first limits the digits to at most four, so the value stays
// below 10000.
int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits)
    value = value * 10 + (c - '0');
  return value;
}

// A trailing dot is dropped before the case-insensitive match, so "ABT." and "abt" both match
// "ABT".
bool IsWord(std::string_view token, std::string_view word) {
  if (!token.empty() && token.back() == '.') token.remove_suffix(1);
  return SameText(token, word);
}

bool IsAnyWord(std::string_view token, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return IsWord(token, w); });
}

// Cuts the text at blanks and takes the calendar escapes ("@#DJULIAN@",
// "@#DFRENCH R@") out of the words.
Tokens Tokenize(std::string_view text) {
  Tokens tokens;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    // Spaces and every control character count as blanks between words.
    while (i < n && static_cast<unsigned char>(text[i]) <= ' ')
      ++i;
    if (i == n) break;
    // The escape runs from "@#" to the next '@', so a name with a blank such as "DFRENCH R" stays
    // whole. An unclosed escape marks the text as another calendar and stops, giving an unknown
    // span.
    if (text.substr(i).starts_with("@#")) {
      const std::size_t close = text.find('@', i + 2);
      if (close == std::string_view::npos) {
        tokens.OtherCalendar = true;
        return tokens;
      }
      const std::string_view name = text.substr(i + 2, close - i - 2);
      if (SameText(name, "DJULIAN"))
        tokens.Julian = true;
      else if (!SameText(name, "DGREGORIAN"))
        tokens.OtherCalendar = true;
      i = close + 1;
      continue;
    }
    const std::size_t start = i;
    // A word also ends where an escape begins, so an escape glued to a word is still found.
    while (i<n&& static_cast<unsigned char>(text[i])> ' ' && !text.substr(i).starts_with("@#"))
      ++i;
    if (tokens.Count == kMaxTokens) {
      tokens.TooLong = true;
      return tokens;
    }
    tokens.Word[static_cast<std::size_t>(tokens.Count++)] = text.substr(start, i - start);
  }
  return tokens;
}

int MonthOf(std::string_view token) {
  static constexpr std::array<std::string_view, 12> shortNames{
      "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  static constexpr std::array<std::string_view, 12> longNames{
      "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
      "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  // Month names match in English only, short or long, with or without a dot; 0 means no month,
  // which every caller treats as failure.
  if (!token.empty() && token.back() == '.') token.remove_suffix(1);
  for (std::size_t m = 0; m < 12; ++m)
    if (SameText(token, shortNames[m]) || SameText(token, longNames[m])) return int(m) + 1;
  if (SameText(token, "SEPT")) return 9;
  return 0;
}

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The Gregorian leap rule is applied to every year, Julian-dated ones included. month must be 1
  // to 12, because it indexes the table.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

struct YearRangeOf {
  int First = 0;
  int Last = 0;
};

// "1850", or a double-dated "1750/51" (the Julian and the Gregorian year).
std::optional<YearRangeOf> ReadYear(std::string_view token) {
  const std::size_t slash = token.find('/');
  const std::string_view main = token.substr(0, slash);
  // Three or four digits of at least 100: "85" and "099" fail, while "0850" reads as 850.
  if (!IsDigits(main) || main.size() < 3 || main.size() > 4) return std::nullopt;
  const int year = Number(main);
  if (year < 100) return std::nullopt;
  if (slash == std::string_view::npos) return YearRangeOf{year, year};
  const std::string_view second = token.substr(slash + 1);
  if (!IsDigits(second) || second.size() > 4) return std::nullopt;
  // The second part is only checked for digits, and the span covers both years. For example,
  // "1750/51" gives First 1750 and Last 1751.
  return YearRangeOf{year, year + 1};
}

// d/m/yyyy, d-m-yyyy, d.m.yyyy (day and month order unknown: the year) and
// yyyy-mm-dd (the day).
std::optional<DateSpan> ReadNumericDate(std::string_view token) {
  for (char separator : {'/', '-', '.'}) {
    const std::size_t a = token.find(separator);
    if (a == std::string_view::npos) continue;
    const std::size_t b = token.find(separator, a + 1);
    // A separator must appear exactly twice to be used. Otherwise the next separator is tried, but
    // the first one that fits decides the result.
    if (b == std::string_view::npos || token.find(separator, b + 1) != std::string_view::npos)
      continue;
    const std::string_view p1 = token.substr(0, a), p2 = token.substr(a + 1, b - a - 1),
                           p3 = token.substr(b + 1);
    if (!IsDigits(p1) || !IsDigits(p2) || !IsDigits(p3)) return std::nullopt;
    if (p1.size() == 4 && p2.size() <= 2 && p3.size() <= 2) {
      const int y = Number(p1), m = Number(p2), d = Number(p3);
      // The month is range-checked before DaysInMonth is called, because DaysInMonth indexes its
      // table with the month. For example, "1900-02-30" fails on the day.
      if (y < 100 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
      return DateSpan{DayNumber(y, m, d), DayNumber(y, m, d)};
    }
    // With the year last, the day and month cannot be told apart, so "12/03/1900" stands for the
    // whole of 1900.
    if (p3.size() == 4 && p1.size() <= 2 && p2.size() <= 2) {
      const int y = Number(p3);
      if (y < 100) return std::nullopt;
      return DateSpan{DayNumber(y, 1, 1), DayNumber(y, 12, 31)};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// [day] [month] year, from words [begin, end).
std::optional<DateSpan> ReadSimple(const Tokens& t, int begin, int end) {
  const int n = end - begin;
  auto word = [&](int k) {
    return t.Word[static_cast<std::size_t>(begin) + static_cast<std::size_t>(k)];
  };
  // One word is a year, possibly double-dated, or a numeric date. Two words are a month and a
  // year; three are a day, a month and a year.
  if (n == 1) {
    if (auto year = ReadYear(word(0)))
      return DateSpan{DayNumber(year->First, 1, 1), DayNumber(year->Last, 12, 31)};
    return ReadNumericDate(word(0));
  }
  if (n == 2) {
    const int month = MonthOf(word(0));
    const auto year = ReadYear(word(1));
    if (month == 0 || !year) return std::nullopt;
    return DateSpan{DayNumber(year->First, month, 1),
                    DayNumber(year->Last, month, DaysInMonth(year->Last, month))};
  }
  if (n == 3) {
    const std::string_view dayText = word(0);
    const int month = MonthOf(word(1));
    const auto year = ReadYear(word(2));
    if (!IsDigits(dayText) || dayText.size() > 2 || month == 0 || !year) return std::nullopt;
    const int day = Number(dayText);
    // The day is checked against the first year and clamped in the last. For example, "29 FEB
    // 1748/49" gives 29 Feb 1748 to 28 Feb 1749.
    if (day < 1 || day > DaysInMonth(year->First, month)) return std::nullopt;
    return DateSpan{DayNumber(year->First, month, day),
                    DayNumber(year->Last, month, std::min(day, DaysInMonth(year->Last, month)))};
  }
  return std::nullopt;
}

// A day that does not exist in the target year is clamped: 29 Feb 1904 shifted by one year is 28
// Feb 1905.
std::int32_t ShiftYears(std::int32_t day, int years) {
  const CivilDate date = DateOfDay(day);
  const int year = date.Year + years;
  return DayNumber(year, date.Month, std::min(date.Day, DaysInMonth(year, date.Month)));
}

int FindWord(const Tokens& t, int from, std::initializer_list<std::string_view> words) {
  for (int i = from; i < t.Count; ++i)
    if (IsAnyWord(t.Word[static_cast<std::size_t>(i)], words)) return i;
  return -1;
}

std::optional<DateSpan> ReadQualified(const Tokens& t, int aboutYears) {
  if (t.Count == 0) return std::nullopt;
  const std::string_view first = t.Word[0];
  if (IsAnyWord(first, {"ABT", "ABOUT", "CAL", "EST", "CIRCA", "CA", "C", "APPROX"})) {
    auto span = ReadSimple(t, 1, t.Count);
    if (!span) return std::nullopt;
    // The start is moved back and the end forward by aboutYears. "ABT 1900" with aboutYears 2
    // becomes 1 Jan 1898 to 31 Dec 1902.
    return DateSpan{ShiftYears(span->First, -aboutYears), ShiftYears(span->Last, aboutYears)};
  }
  if (IsAnyWord(first, {"BEF", "BEFORE"})) {
    auto span = ReadSimple(t, 1, t.Count);
    if (!span) return std::nullopt;
    // The span has no first day and ends on the last day of the named date: "BEF 1900" ends on 31
    // Dec 1900.
    return DateSpan{-DateSpan::Open, span->Last};
  }
  if (IsAnyWord(first, {"AFT", "AFTER"})) {
    auto span = ReadSimple(t, 1, t.Count);
    if (!span) return std::nullopt;
    return DateSpan{span->First, DateSpan::Open};
  }
  if (IsAnyWord(first, {"BET", "BETWEEN", "FROM"})) {
    const bool period = IsWord(first, "FROM");
    // BET and FROM take different joining words. A FROM without TO is read like AFT, while a BET
    // without AND is unreadable.
    const int joint = FindWord(t, 1, {period ? "TO" : "AND"});
    if (joint < 0) {
      if (!period) return std::nullopt;
      auto span = ReadSimple(t, 1, t.Count);
      if (!span) return std::nullopt;
      return DateSpan{span->First, DateSpan::Open};
    }
    auto a = ReadSimple(t, 1, joint);
    auto b = ReadSimple(t, joint + 1, t.Count);
    if (!a || !b) return std::nullopt;
    // The min and max make reversed bounds work: "BET 1850 AND 1840" spans 1 Jan 1840 to 31 Dec
    // 1850.
    return DateSpan{std::min(a->First, b->First), std::max(a->Last, b->Last)};
  }
  if (IsWord(first, "TO")) {
    auto span = ReadSimple(t, 1, t.Count);
    if (!span) return std::nullopt;
    return DateSpan{-DateSpan::Open, span->Last};
  }
  if (IsWord(first, "INT")) {
    int end = 1;
    // Words from the first one starting with "(" onward are the interpretation phrase and are not
    // read as part of the date.
    while (end < t.Count && !t.Word[static_cast<std::size_t>(end)].starts_with("("))
      ++end;
    return ReadSimple(t, 1, end);
  }
  // A date without a qualifier must be one to three words; more words give nullopt.
  return ReadSimple(t, 0, t.Count);
}

} // namespace

std::int32_t DayNumber(int year, int month, int day) {
  // Days from civil, after H. Hinnant's algorithm.
  year -= month <= 2 ? 1 : 0;
  // The year is split into whole 400-year eras. The adjustment for negative years makes the
  // division round down rather than toward zero.
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yoe = year - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// This is the inverse of DayNumber: DateOfDay(DayNumber(y, m, d)) gives back y, m and d for any
// valid date.
CivilDate DateOfDay(std::int32_t day) {
  const std::int32_t z = day + 719468;
  const std::int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int32_t doe = z - era * 146097;
  const std::int32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int32_t mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

int CompletedYears(std::int32_t from, std::int32_t to) {
  // Swapping the arguments and negating the result keeps the birthday logic below in one direction
  // only.
  if (to < from) return -CompletedYears(to, from);
  const CivilDate a = DateOfDay(from), b = DateOfDay(to);
  int years = b.Year - a.Year;
  // A year counts only once the day-of-year is reached: 15 Mar 1900 to 14 Mar 1950 gives 49, and
  // to 15 Mar 1950 gives 50.
  if (b.Month < a.Month || (b.Month == a.Month && b.Day < a.Day)) --years;
  return years;
}

DateSpan ReadDateSpan(std::string_view text, std::string_view sortYear, int aboutYears) {
  // The loader's mark is checked first, so text the loader rejected never gets a span here. A
  // default span has neither a first nor a last day, so it is not Known.
  if (sortYear == "INVALID" || Trim(text).empty()) return {};
  const Tokens tokens = Tokenize(text);
  if (tokens.OtherCalendar || tokens.TooLong) return {};
  std::optional<DateSpan> span = ReadQualified(tokens, aboutYears);
  if (!span) return {};
  // A Julian span is widened by the slack on each bounded side only; an open side stays open.
  if (tokens.Julian) {
    if (span->HasFirst()) span->First -= kJulianSlackDays;
    if (span->HasLast()) span->Last += kJulianSlackDays;
  }
  return *span;
}

} // namespace kx
