/*
 * Unit checks for the plain text helpers. They cover ASCII-only case folding and comparison,
 * overlapping substring counts, splitting into a reused list, ID-to-number conversion, joins,
 * character stripping, lenient bool and int parsing, trimming and the resident memory size. Most
 * tests run a case table through one helper and name the failing input in the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "search/match/TextRoutines.h"

namespace kx {
namespace {

TEST(TextRoutines, CaseFoldingTouchesOnlyPlainLetters) {
  // Only a to z change; bytes above 127 are left as they are.
  EXPECT_EQ(UpperCase("abz AZ 09 \xe9\xff"), "ABZ AZ 09 \xe9\xff");
  EXPECT_TRUE(SameText("Smith", "sMITH"));
  // Bytes above 127 are not folded, so two different ones never compare equal.
  EXPECT_FALSE(SameText("\xe9", "\xc9"));
  EXPECT_FALSE(SameText("Smith", "Smit"));
  EXPECT_EQ(CompareText("abc", "ABC"), 0);
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  // A shorter prefix sorts first.
  EXPECT_LT(CompareText("AB", "abc"), 0);
  // Bytes above 127 sort after the letters, not before them.
  EXPECT_GT(CompareText("\xe9", "z"), 0);
  // '_' lies between upper and lower case letters: upper-casing decides.
  EXPECT_GT(CompareText("_", "a"), 0);
}

TEST(TextRoutines, CountOccurrencesCountsOverlappingHits) {
  struct Case {
    const char* sub;
    const char* text;
    int expected;
  };
  // Hits may overlap: "AAAA" holds "AA" at 0, 1 and 2, giving 3, and "aAaA" also gives 3 because
  // case is ignored. An empty pattern counts 0.
  const Case cases[] = {
      {"AA", "AAAA", 3}, {"aa", "aAaA", 3}, {"&", "A&B&C", 2},    {"x", "", 0},
      {"", "ABC", 0},    {"ABC", "AB", 0},  {"ana", "banana", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountOccurrences(c.sub, c.text), c.expected) << c.sub << " in " << c.text;
}

TEST(TextRoutines, SplitToListDropsEmptyPieces) {
  using Pieces = std::vector<std::string_view>;
  struct Case {
    char delimiter;
    const char* text;
    bool trim;
    Pieces expected;
  };
  // With trim off, a piece of one blank is kept, since only empty pieces are dropped. With trim
  // on, it becomes empty and goes.
  const Case cases[] = {
      {'|', "a|b|c", true, {"a", "b", "c"}},
      {'|', "|a||b|", true, {"a", "b"}},
      {'&', " a & b ", true, {"a", "b"}},
      {'&', " a & b ", false, {" a ", " b "}},
      {'&', "a& &b", true, {"a", "b"}},
      {'&', "a& &b", false, {"a", " ", "b"}},
      {'^', "", true, {}},
      {'^', "^^", true, {}},
      {'*', "abc", true, {"abc"}},
  };
  // The list starts out non-empty, so the empty expectations show that it is cleared before it is
  // filled.
  Pieces list{"stale"};
  for (const Case& c : cases) {
    SplitToList(c.delimiter, c.text, c.trim, list);
    EXPECT_EQ(list, c.expected) << '"' << c.text << '"';
  }
  std::vector<std::string> owned{"stale"};
  SplitToList(',', "x, y,", true, owned);
  EXPECT_EQ(owned, (std::vector<std::string>{"x", "y"}));
}

TEST(TextRoutines, IdToNumberReplacesNonDigitsByTheirCodes) {
  struct Case {
    const char* id;
    double expected;
  };
  // Each non-digit becomes its character code, and the pieces are concatenated. "I12" is 73 then
  // 12, giving 7312. "@I1@" is 64, 73, 1, 64, giving 6473164. "-5" gives 455. Empty text gives -1.
  const Case cases[] = {
      {"123", 123.0}, {"I12", 7312.0}, {"@I1@", 6473164.0}, {"F0", 700.0},
      {"", -1.0},     {"\xe9", 233.0}, {"-5", 455.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(IdToNumber(c.id), c.expected) << c.id;
  // Far beyond the range of a double: reported as -1.
  EXPECT_DOUBLE_EQ(IdToNumber(std::string(400, '9')), -1.0);
}

TEST(TextRoutines, Joins) {
  struct Case {
    const char* a;
    const char* sep;
    const char* b;
    const char* joinSep;
    const char* joinAround;
  };
  // JoinSep drops the separator when either side is empty. JoinAround keeps it when at least one
  // side has text, and a lone blank counts as text.
  const Case cases[] = {
      {"A", ", ", "B", "A, B", "A, B"},
      {"A", ", ", "", "A", "A, "},
      {"", ", ", "B", "B", ", B"},
      {"", ", ", "", "", ""},
      // Both texts are kept when the separator is empty.
      {"A", "", "B", "AB", "AB"},
      {"A", "", "", "A", "A"},
      {" ", "-", "", " ", " -"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinSep(c.a, c.sep, c.b), c.joinSep) << c.a << '|' << c.sep << '|' << c.b;
    EXPECT_EQ(JoinAround(c.a, c.sep, c.b), c.joinAround) << c.a << '|' << c.sep << '|' << c.b;
  }
  // Both parts must be non-blank, so a blank prefix or value gives "".
  EXPECT_EQ(JoinIfBoth("b. ", "1900"), "b. 1900");
  EXPECT_EQ(JoinIfBoth("b. ", "  "), "");
  EXPECT_EQ(JoinIfBoth(" ", "1900"), "");
  EXPECT_EQ(JoinIfBoth("", ""), "");
}

TEST(TextRoutines, StripChar) {
  struct Case {
    const char* text;
    char where;
    const char* expected;
  };
  // 'L', 'T' and 'B' strip leading, trailing or both ends. Any other letter, lower case included,
  // leaves the text alone.
  const Case cases[] = {
      {"..a.b..", 'L', "a.b.."},
      {"..a.b..", 'T', "..a.b"},
      {"..a.b..", 'B', "a.b"},
      {"..a.b..", 'X', "..a.b.."},
      {"..a.b..", 'l', "..a.b.."},
      {"...", 'B', ""},
      {"", 'B', ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StripChar(c.text, '.', c.where), c.expected) << c.where;
}

TEST(TextRoutines, LenientConversions) {
  struct BoolCase {
    const char* text;
    bool def;
    bool expected;
  };
  // Empty text gives the default, and "true" or "false" is read in any case. Whole numbers are
  // true unless they are zero, so "00" is false and " -1 " is true after trimming. A number too
  // big for an int still reads as true.
  const BoolCase bools[] = {
      {"-1", false, true},   {"1", false, true},
      {"0", true, false},    {"True", false, true},
      {"tRUE", false, true}, {"false", true, false},
      {"", true, true},      {"", false, false},
      {"yes", false, false}, {"1.5", true, true},
      {"00", true, false},   {" -1 ", false, true},
      {"-", true, true},     {"99999999999999999999", false, true},
  };
  for (const BoolCase& c : bools)
    EXPECT_EQ(StrToBoolDef(c.text, c.def), c.expected) << c.text;

  struct IntCase {
    const char* text;
    int expected;
  };
  // Blanks around the number and a "+" sign are accepted. Trailing letters, a hex prefix or
  // overflow give the default.
  const IntCase ints[] = {
      {"42", 42}, {"-7", -7},   {"+3", 3},     {" 9 ", 9},
      {"", -99},  {"12a", -99}, {"0x10", -99}, {"99999999999", -99},
  };
  for (const IntCase& c : ints)
    EXPECT_EQ(StrToIntDef(c.text, -99), c.expected) << c.text;
}

TEST(TextRoutines, TrimRemovesBlanksAndControlBytes) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(Trim("   "), "");
  // Bytes above 127 are neither blanks nor control bytes, so they stay.
  EXPECT_EQ(Trim("\xa0x\xa0"), "\xa0x\xa0");
}

TEST(TextRoutines, ProcessMemoryUsageIsThisProcessesResidentSize) {
  const auto before = ProcessMemoryUsage();
  EXPECT_GT(before, 1024 * 1024);
  // Filling the 64 MiB block touches its pages, so at least half of it must show as resident.
  // Reading a byte afterwards keeps the block in use past the measurement.
  std::vector<char> block(64 * 1024 * 1024, 1);
  EXPECT_GT(ProcessMemoryUsage(), before + 32 * 1024 * 1024);
  EXPECT_EQ(block[12345], 1);
}

} // namespace
} // namespace kx
