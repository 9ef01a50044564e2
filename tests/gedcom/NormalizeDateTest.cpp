/*
 * Checks NormalizeDate, IsYear and YearRange against a fixed current year, so the results do not
 * move with the clock. Each NormalizeDate call returns the first year it accepts as a string, or
 * "INVALID". It also widens the YearRange it is given. The last test has four threads widen one
 * shared range and expects the same extremes a single thread would produce.
 */
#include "gedcom/NormalizeDate.h"
#include "gedcom/YearRange.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace kx {
namespace {

// Fixed "now" passed to every NormalizeDate call, so a bare year after it is rejected no matter
// when the tests run.
constexpr int kThisYear = 2026;

struct DateCase {
  const char* date;
  const char* year;
};

TEST(NormalizeDateTest, YearOfDateText) {
  const DateCase cases[] = {
      {"12 JAN 1900", "1900"},
      {"ABT 1850", "1850"},
      {"BET 1800 AND 1810", "1800"},
      {"1/2/1903", "1903"},
      {"1900/01", "1900"},
      {"2999", "INVALID"},   // after the current year
      {"1/1/2999", "2999"},  // a year cut out of a word may lie ahead
      {"500 AD", "INVALID"}, // below 501
      {"(1900)", "INVALID"}, // no single cut leaves a clean year
      {"", "INVALID"},
      {"   ", "INVALID"},
      {"2026", "2026"},
      {"2027", "INVALID"},
      {"FROM 2999 TO 1850", "1850"}, // a word after the year found too late
      {"1850-1860", "1850"},
      {"12.5.1901", "1901"},
      {"ABT 1850?", "1850"},
      {"1700s", "INVALID"},
      {"1/1/3000", "INVALID"},
      {"0501", "0501"},
      {"0500", "INVALID"},
      {"  ABT   1777  ", "1777"},
  };
  // Each case gets a fresh YearRange, so years widened by earlier cases never leak into later
  // ones.
  for (const DateCase& c : cases) {
    YearRange years;
    EXPECT_EQ(NormalizeDate(c.date, years, kThisYear), c.year) << '"' << c.date << '"';
  }
}

TEST(NormalizeDateTest, DefaultYearComesFromTheClock) {
  YearRange years;
  // The two-argument overload takes its year from CurrentCalendarYear. This lower bound only
  // guards against a clock that is plainly wrong.
  const int now = CurrentCalendarYear();
  EXPECT_GE(now, 2024);
  EXPECT_EQ(NormalizeDate(std::to_string(now), years).str(), std::to_string(now));
  EXPECT_EQ(NormalizeDate("2999", years), "INVALID");
}

// IsYear accepts exactly four digits from 0501 to 2999. Signs, letters, three or five digits and
// the empty string are all rejected.
TEST(IsYearTest, FourDigitsFrom501To2999) {
  const std::pair<const char*, bool> cases[] = {
      {"0501", true},  {"2999", true},  {"1850", true}, {"0500", false},  {"3000", false},
      {"19a0", false}, {"+900", false}, {"850", false}, {"18500", false}, {"", false},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(IsYear(text), expected) << text;
}

TEST(YearRangeTest, WidenedByEveryYearFound) {
  YearRange years;
  // A new range holds no years, so both ends read as empty strings.
  EXPECT_EQ(years.EarliestYear(), "");
  EXPECT_EQ(years.LatestYear(), "");
  // "unknown" yields no year and leaves the range alone. For "BET 1800 AND 1810" only 1800 counts,
  // so the ends come out as 1800 and 1903.
  for (const char* date : {"ABT 1850", "1/2/1903", "unknown", "BET 1800 AND 1810", "1820"})
    NormalizeDate(date, years, kThisYear);
  EXPECT_EQ(years.EarliestYear(), "1800");
  EXPECT_EQ(years.LatestYear(), "1903");
  years.Reset();
  EXPECT_EQ(years.EarliestYear(), "");
  // After Reset, a year cut from a word may lie past kThisYear and still widens the range: both
  // ends become 2999.
  NormalizeDate("1/1/2999", years, kThisYear);
  EXPECT_EQ(years.EarliestYear(), "2999");
  EXPECT_EQ(years.LatestYear(), "2999");
}

// Parse threads normalize at the same time; the range must come out as if
// every year had been seen by one thread.
TEST(YearRangeTest, ConcurrentWideningKeepsExtremes) {
  YearRange years;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&years, t] {
      for (int i = 0; i < 20000; ++i) {
        // Since 7 and 1000 share no factor and i passes 1000, every remainder 0..999 appears. For
        // example, t=0, i=0 gives 1000, and t=0, i=857 gives 1000 + 5999 % 1000 = 1999, the two
        // extremes checked below.
        const int year = 1000 + (i * 7 + t * 131) % 1000;
        NormalizeDate("ABT " + std::to_string(year), years, kThisYear);
      }
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(years.EarliestYear(), "1000");
  EXPECT_EQ(years.LatestYear(), "1999");
}

} // namespace
} // namespace kx
