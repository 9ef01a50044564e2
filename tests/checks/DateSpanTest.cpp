// Date texts as spans of days: the forms the checks read, how vague forms
// widen or open a span, and the texts that give no span at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "checks/DateSpan.h"

namespace kx::test {
namespace {

// Turns a day number back into year, month and day; an open end prints as open whatever value
// First or Last holds.
std::string DayText(std::int32_t day, bool open) {
  if (open) return "open";
  const CivilDate d = DateOfDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
  return text;
}

// Renders a span as first..last for comparison with the table, or as unknown when ReadDateSpan
// found none.
std::string SpanText(const DateSpan& span) {
  if (!span.Known()) return "unknown";
  return DayText(span.First, !span.HasFirst()) + ".." + DayText(span.Last, !span.HasLast());
}

TEST(DateSpanTest, TextsGiveTheDaysTheyMayStandFor) {
  struct Case {
    const char* text;
    const char* sortYear;
    const char* span;
  };
  // The third argument, 10, matches how far ABT widens: ABT 1900 spans 1890-01-01 to 1910-12-31.
  // FEB 1900 ends on the 28th because 1900 is not a leap year, unlike 1904.
  const Case cases[] = {
      {"12 JAN 1900", "1900", "1900-01-12..1900-01-12"},
      {"12 jan 1900", "1900", "1900-01-12..1900-01-12"},
      {"JAN 1900", "1900", "1900-01-01..1900-01-31"},
      {"FEB 1900", "1900", "1900-02-01..1900-02-28"},
      {"29 FEB 1904", "1904", "1904-02-29..1904-02-29"},
      {"1900", "1900", "1900-01-01..1900-12-31"},
      {"ABT 1900", "1900", "1890-01-01..1910-12-31"},
      {"abt. 1900", "1900", "1890-01-01..1910-12-31"},
      {"BEF 1900", "1900", "open..1900-12-31"},
      {"AFT 3 MAR 1900", "1900", "1900-03-03..open"},
      {"BET 1800 AND 1810", "1800", "1800-01-01..1810-12-31"},
      {"FROM 1800 TO 1810", "1800", "1800-01-01..1810-12-31"},
      {"INT 1850 (the census)", "1850", "1850-01-01..1850-12-31"},
      {"11 FEB 1750/51", "1750", "1750-02-11..1751-02-11"},
      {"@#DJULIAN@ 1 JAN 1700", "1700", "1699-12-18..1700-01-15"},
      {"1/2/1903", "1903", "1903-01-01..1903-12-31"},
      {"1903-02-01", "1903", "1903-02-01..1903-02-01"},
      // No span: the loader found no year, another calendar, other forms.
      {"2999", "INVALID", "unknown"},
      {"unknown", "INVALID", "unknown"},
      {"@#DHEBREW@ 5600", "INVALID", "unknown"},
      {"@#DFRENCH R@ 1 VEND 1800", "1800", "unknown"},
      {"31 FEB 1900", "1900", "unknown"},
      {"Spring 1900", "1900", "unknown"},
      {"", "INVALID", "unknown"},
  };
  // The sort year goes in beside the text: INVALID gives no span, and a valid sort year alone does
  // not make one, as the French calendar, 31 FEB and Spring cases show.
  for (const Case& c : cases)
    EXPECT_EQ(SpanText(ReadDateSpan(c.text, c.sortYear, 10)), c.span) << c.text;
}

// A birthday counts only on its day: born 10 March 1900, the age on 9 March 1913 is 12 and on the
// 10th it is 13; swapped dates give -13, and day 0 is 1970-01-01.
TEST(DateSpanTest, CompletedYearsCountABirthdayOnItsDay) {
  EXPECT_EQ(CompletedYears(DayNumber(1900, 3, 10), DayNumber(1913, 3, 9)), 12);
  EXPECT_EQ(CompletedYears(DayNumber(1900, 3, 10), DayNumber(1913, 3, 10)), 13);
  EXPECT_EQ(CompletedYears(DayNumber(1913, 3, 10), DayNumber(1900, 3, 10)), -13);
  EXPECT_EQ(DayNumber(1970, 1, 1), 0);
}

} // namespace
} // namespace kx::test
