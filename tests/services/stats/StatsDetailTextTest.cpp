/*
 * Checks the text of the statistics window. FormatCount rounds to a whole number and groups
 * thousands, and FormatKilobytes divides bytes by 1024 and keeps at most one decimal.
 * StatsDetailText builds every labelled line from an RStats, a file path and an optional memory
 * figure. InfoFormDetailText fills in this process's own memory, and InfoFormClipboardText puts a
 * heading above a text. Sample and kBody are shared, so the full-text tests compare against one
 * expected body.
 */
#include "services/stats/StatsDetailText.h"

#include <gtest/gtest.h>

#include "services/stats/RStats.h"

namespace kx {
namespace {

TEST(StatsDetailTextTest, NumbersAreWholeAndGrouped) {
  struct Case {
    double value;
    NumberFormat format;
    const char* expected;
  };
  // The default NumberFormat groups with commas, and {'.', ','} groups with dots. 999.5 gives
  // 1,000, so rounding happens before grouping, and 1234567.4 rounds down.
  for (const Case& c : std::vector<Case>{{0, {}, "0"},
                                         {999, {}, "999"},
                                         {1000, {}, "1,000"},
                                         {1234567.4, {}, "1,234,567"},
                                         {999.5, {}, "1,000"},
                                         {1234567, {'.', ','}, "1.234.567"}})
    EXPECT_EQ(FormatCount(c.value, c.format), c.expected) << c.value;
}

TEST(StatsDetailTextTest, KilobytesWithAtMostOneDecimal) {
  struct Case {
    std::int64_t bytes;
    NumberFormat format;
    const char* expected;
  };
  // 12345678 / 1024 = 12056.33, shown as 12,056.3. 12582912 / 1024 is exactly 12288, so no ".0" is
  // added. The swapped format also swaps the decimal mark to a comma.
  for (const Case& c : std::vector<Case>{{1024, {}, "1 K"},
                                         {1536, {}, "1.5 K"},
                                         {12345678, {}, "12,056.3 K"},
                                         {12582912, {}, "12,288 K"},
                                         {12345678, {'.', ','}, "12.056,3 K"}})
    EXPECT_EQ(FormatKilobytes(c.bytes, c.format), c.expected) << c.bytes;
}

// Every count is distinct, and several are above 999, so each line of kBody can be told apart and
// grouping shows in the window text.
RStats Sample() {
  RStats s;
  s.EarliestYear = "1624";
  s.LatestYear = "2020";
  s.PersonCount = 1234567;
  s.MaleCount = 600000;
  s.FemaleCount = 634000;
  s.UnknownSexCount = 567;
  s.FamilyCount = 433744;
  s.RootCount = 384218;
  s.NoteCount = 12;
  s.SourceCount = 3;
  s.TaggedCount = 2;
  s.WatchedCount = 1;
  s.ResultCount = 1500;
  s.TreeCount = 4271;
  s.TreeDepthMax = 12;
  s.Tree2Count = 0;
  s.Tree2DepthMax = 0;
  return s;
}

// Each label is padded to the same width and followed by a tab, the value and CRLF. Blank lines
// separate the groups. Only the file's name appears, whether a full path or a bare name is passed.
const char* const kBody = "File name   :\tfamily.ged\r\n"
                          "Created by  :\t\r\n"
                          "        on  :\t\r\n"
                          "\r\n"
                          "Individuals :\t1,234,567\r\n"
                          "   Males    :\t600,000\r\n"
                          "   Females  :\t634,000\r\n"
                          "   Unknown  :\t567\r\n"
                          "Families    :\t433,744\r\n"
                          "Roots       :\t384,218\r\n"
                          "Notes       :\t12\r\n"
                          "Sources     :\t3\r\n"
                          "\r\n"
                          "Tags set    :\t2\r\n"
                          "Watches set :\t1\r\n"
                          "Srch Results:\t1,500\r\n"
                          "\r\n"
                          "Low Year    :\t1624\r\n"
                          "High Year   :\t2020\r\n"
                          "\r\n"
                          "Tree Count  :\t4,271\r\n"
                          "Tree Depth  :\t12\r\n"
                          "Tree 2 Count:\t0\r\n"
                          "Tree 2 Depth:\t0\r\n";

TEST(StatsDetailTextTest, EveryLineOfTheWindow) {
  // With a memory figure, the label ends its own line, the kilobytes follow on the next line, and
  // a blank line comes before the closing sentence.
  EXPECT_EQ(StatsDetailText(Sample(), "/home/me/trees/family.ged", 12345678),
            std::string(kBody) +
                "Current Memory Usage:\t\r\n12,056.3 K\r\n\r\n"
                "See Surname Distribution and Find Roots for additional statistics.\r\n");
  // Without a memory figure, the whole memory block is dropped and only the blank line before the
  // closing sentence remains.
  EXPECT_EQ(StatsDetailText(Sample(), "family.ged", std::nullopt),
            std::string(kBody) +
                "\r\nSee Surname Distribution and Find Roots for additional statistics.\r\n");
}

TEST(StatsDetailTextTest, WindowTextReadsTheMemoryAndCopyAddsTheHeading) {
  const std::string text = InfoFormDetailText(Sample(), "family.ged");
  // rfind with position 0 returns 0 only if the text starts with kBody.
  EXPECT_EQ(text.rfind(kBody, 0), 0u);
  EXPECT_NE(text.find("Current Memory Usage:\t\r\n"), std::string::npos);
  // The memory reading is live, so only its label and a nonzero value can be checked.
  EXPECT_EQ(text.find("\r\n0 K\r\n"), std::string::npos) << "this process uses memory";
  EXPECT_EQ(InfoFormClipboardText("x\r\n"), "Statistics\r\n\r\nx\r\n");
}

} // namespace
} // namespace kx

namespace kx {
namespace {

TEST(StatsDetailTextVersion, HeaderVersionShownWhenTheFileHasOne) {
  RStats stats;
  // A default RStats has no GedcomVersion, so no GEDCOM line appears. Once one is set, its line
  // goes straight after the "on" line and before the blank line.
  EXPECT_EQ(StatsDetailText(stats, "a.ged", std::nullopt).find("GEDCOM "), std::string::npos);
  stats.GedcomVersion = "7.0";
  EXPECT_NE(StatsDetailText(stats, "a.ged", std::nullopt)
                .find("        on  :\t\r\nGEDCOM      :\t7.0\r\n\r\n"),
            std::string::npos);
}

} // namespace
} // namespace kx
