/*
 * Tests GedcomReader::JoinContinuation, which appends the values of the CONC and CONT lines that
 * follow a start line to the given text and advances the index past them. The fixture parses every
 * line into one shared group, so group indices match line positions.
 */
#include "gedcom/GedcomReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordingFrontEnd.h"

namespace kx {
namespace {

class JoinContinuation : public ::testing::Test {
protected:
  void Parse(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      reader.ParseLine(line, group);
  }

  test::RecordingFrontEnd frontEnd;
  GedcomReader reader{frontEnd};
  JGEDList group;
};

TEST_F(JoinContinuation, DefaultSeparatorsJoinConcDirectlyAndContWithCrLf) {
  Parse({"0 @S1@ SOUR", "1 TEXT abc", "2 CONC def", "2 CONT ghi"});
  int index = 1;
  EXPECT_EQ(reader.JoinContinuation(group, group.Get(1).Value, index), "abcdef\r\nghi");
  EXPECT_EQ(index, 4);
}

TEST_F(JoinContinuation, SettingsChangeTheSeparators) {
  Parse({"0 @S1@ SOUR", "1 TEXT abc", "2 CONC def", "2 CONT ghi", "2 CONC  jkl"});
  // With both settings on, CONC joins with a space and CONT with nothing, as "abc defghi" shows.
  reader.UseSeparatorSettings(true, true);
  int index = 1;
  EXPECT_EQ(reader.JoinContinuation(group, "abc", index), "abc defghi  jkl");
  reader.UseSeparatorSettings(false, false);
  EXPECT_EQ(reader.ConcSeparator, "");
  EXPECT_EQ(reader.ContSeparator, "\r\n");
}

// The joining stops at the first line that is not a deeper CONC or CONT;
// index is left on that line, unhandled.
TEST_F(JoinContinuation, StopsAtTheFirstOtherLine) {
  Parse({"0 @S1@ SOUR", "1 TITL A", "2 CONC B", "2 DATE 1900", "2 CONC C", "1 TITL D", "2 CONT E",
         "1 AUTH F", "1 CONC G", "1 PUBL H", "3 CONT I", "2 CONT J"});
  // Start 7 stops at once: "1 CONC G" is not deeper than "1 AUTH", so index is 8.
  const std::vector<std::pair<int, std::pair<std::string, int>>> cases = {
      {1, {"AB", 3}}, {5, {"D\r\nE", 7}}, {7, {"F", 8}}, {9, {"H\r\nI\r\nJ", 12}}};
  for (const auto& [start, expected] : cases) {
    int index = start;
    EXPECT_EQ(reader.JoinContinuation(group, group.Get(start).Value, index), expected.first);
    EXPECT_EQ(index, expected.second) << start;
  }
}

} // namespace
} // namespace kx
