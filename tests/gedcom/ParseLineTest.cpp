/*
 * Tests GedcomReader::ParseLine, which splits one line into level, tag, value, pointer, custom
 * flag, parent tag and record ID, and appends the result to a group. The caller moves LineNumber
 * forward before each call. A level-0 line also sets the group's kind, ID and first line, and the
 * reader's CurrentRecordID. A line without a valid level adds nothing, reports through the front
 * end and sets ReadFailed. The raw line is stored only while KeepRawLines is set.
 */
#include "gedcom/GedcomReader.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/support/RecordingFrontEnd.h"

namespace kx {
namespace {

// Expected values of one parsed record, in the order the test compares them.
struct Expected {
  int level;
  std::string tag, value, pointer;
  bool custom;
  std::string parentTag, recordID;
};

struct ParseCase {
  // Parsing these first gives the tested line its context: the current record ID, the parent tag
  // and whether it sits under a custom tag.
  std::vector<std::string> before; // lines parsed first, into the same group
  std::string line;
  Expected expected;
};

// 300 characters, to show long values are not cut.
const std::string kLong(300, 'v');

// Rules shown by the cases below: a pointer is set only when the value is @X@ with no blank inside
// it. Tags outside custom lines are cut to four characters (EMAIL gives EMAI). ParentTag is the
// tag of the latest level-1 line, so a level-3 TIME under DATE reports BIRT. Lines beneath a
// custom tag are custom and keep their full tag until the next level-1 line.
const std::vector<ParseCase> kCases = {
    // Identifier lines.
    {{}, "0 @I1@ INDI", {0, "INDI", "", "", false, "", "I1"}},
    {{}, "0 @N5@ NOTE Some text", {0, "NOTE", "Some text", "", false, "", "N5"}},
    {{}, "0 @N1@ NOTE text with a@b.com", {0, "NOTE", "text with a@b.com", "", false, "", "N1"}},
    {{}, "0 @N1@ NOTE  two blanks ", {0, "NOTE", " two blanks", "", false, "", "N1"}},
    {{}, "0 @N1@ NOTE @N2@", {0, "NOTE", "@N2@", "N2", false, "", "N1"}},
    {{}, "0 @I1@", {0, "", "", "", false, "", "I1"}},
    {{}, "0 @I1", {0, "", "", "", false, "", "I1"}},
    {{}, "0 @", {0, "", "", "", false, "", ""}},
    {{}, "0 @@", {0, "", "", "", false, "", ""}},
    // Ordinary lines.
    {{"0 @I1@ INDI"}, "1 NAME John /Smith/", {1, "NAME", "John /Smith/", "", false, "", "I1"}},
    {{"0 @I1@ INDI", "1 NAME John /Smith/"},
     "2 GIVN John",
     {2, "GIVN", "John", "", false, "NAME", "I1"}},
    {{"0 @I1@ INDI", "1 BIRT", "2 DATE 1900"},
     "3 TIME 12:00",
     {3, "TIME", "12:00", "", false, "BIRT", "I1"}},
    {{"0 HEAD"}, "1 SOUR PAF", {1, "SOUR", "PAF", "", false, "", ""}},
    {{"0 @I1@ INDI"}, "1 FAMC @F3@", {1, "FAMC", "@F3@", "F3", false, "", "I1"}},
    {{"0 @I1@ INDI"}, "1 FAMC @F3@ ", {1, "FAMC", "@F3@ ", "F3", false, "", "I1"}},
    {{"0 @I1@ INDI"}, "1 NOTE @N 1@", {1, "NOTE", "@N 1@", "", false, "", "I1"}},
    {{"0 @I1@ INDI"}, "1 NOTE @", {1, "NOTE", "@", "", false, "", "I1"}},
    {{"0 @I1@ INDI"}, "1 NOTE @@", {1, "NOTE", "@@", "", false, "", "I1"}},
    {{"0 @I1@ INDI", "1 BIRT"},
     "2 DATE @#DJULIAN@ 1 JAN 1700",
     {2, "DATE", "@#DJULIAN@ 1 JAN 1700", "", false, "BIRT", "I1"}},
    {{"0 @I1@ INDI"}, "1 EMAIL a@b.com", {1, "EMAI", "a@b.com", "", false, "", "I1"}},
    {{"0 @I1@ INDI"}, "1 SEX M", {1, "SEX", "M", "", false, "", "I1"}},
    {{"0 @I1@ INDI"}, "1 SE M", {1, "SE", "M", "", false, "", "I1"}},
    {{"0 @I1@ INDI"}, "1 NAME John  ", {1, "NAME", "John  ", "", false, "", "I1"}},
    {{"0 @I1@ INDI", "1 NOTE x"}, "2 CONC  def", {2, "CONC", " def", "", false, "NOTE", "I1"}},
    {{"0 @I1@ INDI", "1 BIRT"}, "2 PLAC   Boston", {2, "PLAC", "Boston", "", false, "BIRT", "I1"}},
    {{"0 @I1@ INDI"}, "1 NOTE " + kLong, {1, "NOTE", kLong, "", false, "", "I1"}},
    {{"0 HEAD"}, "1   SOUR PAF", {1, "SOUR", "PAF", "", false, "", ""}},
    {{"0 HEAD"}, "10 CONC x", {10, "CONC", "x", "", false, "", ""}},
    {{"0 HEAD"}, "12 ADDRESS x", {12, "ADDR", "x", "", false, "", ""}},
    {{"0 HEAD"}, "1", {1, "", "", "", false, "", ""}},
    {{"0 HEAD"}, "1 ", {1, "", "", "", false, "", ""}},
    // Custom tags and the lines beneath them.
    {{"0 @I1@ INDI"}, "1 _UID 12AB", {1, "_UID", "12AB", "", true, "", "I1"}},
    {{"0 @I1@ INDI", "1 _UID 12AB"}, "2 DATE 1900", {2, "DATE", "1900", "", true, "_UID", "I1"}},
    {{"0 @I1@ INDI", "1 _UID 12AB", "2 DATE 1900"},
     "1 SEX M",
     {1, "SEX", "M", "", false, "", "I1"}},
    {{"0 @I1@ INDI", "1 _X y"}, "2 LONGTAG  v", {2, "LONGTAG", " v", "", true, "_X", "I1"}},
    {{"0 @I1@ INDI", "1 _X y"}, "2", {2, "", "", "", true, "_X", "I1"}},
    {{"0 @I1@ INDI", "1 _X y"}, "2 FAMC @F1@", {2, "FAMC", "@F1@", "F1", true, "_X", "I1"}},
    {{}, "0 _PLAC x", {0, "_PLAC", "x", "", true, "", ""}},
    {{"0 _PLAC x"}, "1 MAP", {1, "MAP", "", "", true, "", ""}},
};

// Each case uses a fresh reader and group, so no context carries over. LineNumber is moved forward
// before every line, as the reader does when it reads a file.
TEST(ParseLine, FieldsOfEveryKindOfLine) {
  for (const ParseCase& c : kCases) {
    SCOPED_TRACE(c.line);
    test::RecordingFrontEnd frontEnd;
    GedcomReader reader(frontEnd);
    JGEDList group;
    reader.LineNumber = 0;
    for (const std::string& line : c.before) {
      ++reader.LineNumber;
      reader.ParseLine(line, group);
    }
    ++reader.LineNumber;
    reader.ParseLine(c.line, group);
    ASSERT_EQ(group.Count(), int(c.before.size()) + 1);
    EXPECT_TRUE(frontEnd.messages.empty());
    EXPECT_FALSE(reader.ReadFailed);
    const JGEDRecord r = group.Get(group.Count() - 1);
    const Expected& e = c.expected;
    EXPECT_EQ(r.Level, e.level);
    EXPECT_EQ(r.Tag, e.tag);
    EXPECT_EQ(r.Value, e.value);
    EXPECT_EQ(r.Pointer, e.pointer);
    EXPECT_EQ(r.IsCustom, e.custom);
    EXPECT_EQ(r.ParentTag, e.parentTag);
    EXPECT_EQ(r.RecordID, e.recordID);
    EXPECT_EQ(r.RawLine, "");
  }
}

TEST(ParseLine, Level0LineSetsTheGroupFacts) {
  // INDI, FAM, NOTE and SOUR map to I, F, N and S without regard to case. Every other tag,
  // including FAMILY, maps to O, yet the pointer still becomes the record ID.
  const std::vector<std::tuple<std::string, char, std::string>> cases = {
      {"0 @I1@ INDI", 'I', "I1"}, {"0 @F1@ FAM", 'F', "F1"},  {"0 @N1@ NOTE x", 'N', "N1"},
      {"0 @S1@ SOUR", 'S', "S1"}, {"0 @I1@ indi", 'I', "I1"}, {"0 HEAD", 'O', ""},
      {"0 TRLR", 'O', ""},        {"0 @R1@ REPO", 'O', "R1"}, {"0 @F1@ FAMILY", 'O', "F1"},
      {"0 _X", 'O', ""}};
  for (const auto& [line, kind, id] : cases) {
    SCOPED_TRACE(line);
    test::RecordingFrontEnd frontEnd;
    GedcomReader reader(frontEnd);
    reader.LineNumber = 42;
    JGEDList group;
    reader.ParseLine(line, group);
    EXPECT_EQ(group.RecordKind(), kind);
    EXPECT_EQ(group.RecordID(), id);
    // FirstLine takes the reader's LineNumber at the time of the call.
    EXPECT_EQ(group.FirstLine(), 42);
    EXPECT_EQ(reader.CurrentRecordID, id);
  }
}

TEST(ParseLine, LineWithoutAValidLevelFailsAndAddsNothing) {
  // Rejected: a non-digit start, a leading blank, three digits, an empty line, a line with no
  // level and a negative level. Each is reported with the current line number.
  for (const std::string line : {"X NAME", " 1 NAME", "100 CONT x", "", "@I1@ INDI", "-1 X"}) {
    SCOPED_TRACE(line);
    test::RecordingFrontEnd frontEnd;
    GedcomReader reader(frontEnd);
    reader.LineNumber = 7;
    JGEDList group;
    reader.ParseLine(line, group);
    EXPECT_EQ(group.Count(), 0);
    EXPECT_TRUE(reader.ReadFailed);
    EXPECT_EQ(frontEnd.messages,
              std::vector<std::string>{"Invalid Level Number in GEDCOM file at line 7"});
  }
}

TEST(ParseLine, RawLineOnlyWhenAsked) {
  test::RecordingFrontEnd frontEnd;
  GedcomReader reader(frontEnd);
  JGEDList group;
  // Parsed before KeepRawLines is set, so this record keeps no raw line.
  reader.ParseLine("0 @I1@ INDI ", group);
  reader.KeepRawLines = true;
  reader.ParseLine("1 NAME  John /Smith/", group);
  EXPECT_EQ(group.Get(0).RawLine, "");
  const JGEDRecord r = group.Get(1);
  // The raw line keeps the double blank even though Value drops it.
  EXPECT_EQ(r.RawLine, "1 NAME  John /Smith/");
  EXPECT_EQ(r.Tag, "NAME");
  EXPECT_EQ(r.Value, "John /Smith/");
  EXPECT_EQ(r.RecordID, "I1");
}

} // namespace
} // namespace kx
