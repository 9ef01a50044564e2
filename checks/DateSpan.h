#pragma once
// DateSpan: a GEDCOM date as the days it may stand for. "12 JAN 1900" is
// one day, "JAN 1900" a month, "1900" a year; "BEF 1900" has no first day
// and "AFT 1900" no last; "ABT 1900" is widened by a number of years on
// both sides. The checks compare spans, so a rule fires only when it holds
// for every day a vague date allows.
//
// Day numbers count from 1 January 1970 (proleptic Gregorian). Pure
// functions, any thread.

#include <cstdint>
#include <string_view>

namespace kx {

struct DateSpan {
  static constexpr std::int32_t Open = 1 << 29; // beyond any real day
  std::int32_t First = -Open;
  std::int32_t Last = Open;

  bool HasFirst() const noexcept { return First > -Open; }
  bool HasLast() const noexcept { return Last < Open; }
  bool Known() const noexcept { return HasFirst() || HasLast(); }
};

struct CivilDate {
  int Year = 0;
  int Month = 1; // 1-12
  int Day = 1;   // 1-31
};

std::int32_t DayNumber(int year, int month, int day);
CivilDate DateOfDay(std::int32_t day);
// Whole years from day `from` to day `to` (a birthday counts on its day);
// negative when `to` is earlier.
int CompletedYears(std::int32_t from, std::int32_t to);

// The span of a date text. sortYear is the loader's year of the text: a
// text the loader could not read ("INVALID") has no span, so a date counts
// for the checks only when it counts everywhere else. aboutYears widens
// "ABT", "CAL" and "EST" dates. Texts of other calendars than the Gregorian
// and Julian, and forms not recognised, give an unknown span.
DateSpan ReadDateSpan(std::string_view text, std::string_view sortYear, int aboutYears);

} // namespace kx
