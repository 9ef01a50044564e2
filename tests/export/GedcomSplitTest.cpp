/*
 * Tests writing the tagged people of an opened GEDCOM file into a new GEDCOM file, along with the
 * records they need. Each test opens a file from the export data through ExportFixture, tags
 * people and calls SplitToFile or SplitCommand with a SplitContext built from the open session.
 * The output is compared with a golden file or searched line by line. The tests also check the
 * refusal to replace the open file and the question asked when it changed since loading. Two
 * helpers are covered too: one for long texts and one for pointer values.
 */
#include "export/GedcomSplit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/SplitCommand.h"
#include "gedcom/GedcomReader.h"
#include "model/Model.h"
#include "tests/export/ExportFixture.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

// The same CR LF split as the export tests: no empty line follows the last CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

class GedcomSplitTest : public ExportFixture {
protected:
  // loadedStamp comes from the session, which lets the split tell whether the file changed since
  // it was opened; the fixed date makes every run build the same context.
  SplitContext Context() {
    SplitContext context{session.GetModel(), settings, frontEnd, gedcom, log};
    context.loadedStamp = session.LoadedStamp();
    context.date = "01/02/2024";
    return context;
  }
  std::string Split() {
    const fs::path out = dir.path() / "new.ged";
    // EXPECT rather than ASSERT: on another outcome the file is still read, so the failure shows
    // beside whatever it holds.
    EXPECT_EQ(SplitToFile(Context(), out), ExportOutcome::Written);
    return TempDir::read(out);
  }
};

// A tagged couple's daughter (I3) with her husband and child, and the
// husband's brother untagged: the untagged are gone with every line that
// named them; the common source and the comments are added.
TEST_F(GedcomSplitTest, TaggedBranchMatchesItsGoldenFile) {
  Open("family.ged");
  Tag({"I1", "I3", "I4", "I5"});
  // 300 c's and " end" make a comment well past 255 bytes, and the last loop requires every
  // written line to stay within that.
  Person("I1").UserComment = std::string(300, 'c') + " end";
  settings.SetBool("ExpSpltSour", true);
  settings.SetBool("ExpSpltNotes", true);
  frontEnd.inputs = {std::nullopt}; // the proposal stays
  const std::string text = Split();
  ExpectGolden(text, "family_split.ged");
  EXPECT_EQ(frontEnd.statuses.back().text, "Tag List saved to GEDCOM successfully.");
  for (const std::string& line : Lines(text))
    EXPECT_LE(line.size(), 255u) << line;
}

// Families before people, notes first, a family before its members, a
// duplicate ID: exactly the records the tagged father and child need.
TEST_F(GedcomSplitTest, UnusualFileOrderKeepsExactlyTheRightRecords) {
  Open("order.ged");
  Tag({"I1", "I3"});
  const std::vector<std::string> lines = Lines(Split());
  std::vector<std::string> records;
  for (const std::string& line : lines)
    if (line.starts_with("0 ")) records.push_back(line);
  EXPECT_EQ(records, (std::vector<std::string>{
                         "0 HEAD", "0 @N9@ NOTE The family's note, before the family",
                         "0 @N1@ NOTE The child's note, before the child", "0 @F1@ FAM",
                         "0 @S1@ SOUR", "0 @M1@ OBJE", "0 @I1@ INDI", "0 @I3@ INDI", "0 TRLR"}));
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  for (const char* kept :
       {"1 HUSB @I1@", "1 CHIL @I3@", "1 NOTE @N9@", "1 FAMS @F1@", "1 FAMC @F1@", "1 NOTE @N1@",
        "1 SOUR @S1@", "1 OBJE @M1@", "2 DATE @#DJULIAN@ 1700"})
    EXPECT_TRUE(has(kept)) << kept;
  for (const char* gone :
       {"1 WIFE @I2@", "1 CHIL @I4@", "1 FAMS @F2@", "1 ASSO @I5@", "2 RELA Friend", "1 ALIA @I4@",
        "1 NOTE @N404@", "1 NAME Duplicate /Early/"})
    EXPECT_FALSE(has(gone)) << gone;
}

TEST_F(GedcomSplitTest, RefusesToReplaceTheOpenFileAndWarnsWhenItChanged) {
  Open("order.ged");
  Tag({"I1"});
  // A copy of the file, so that it can change under the open session.
  const fs::path copy = dir.write("copy.ged", TempDir::read(gedcom));
  // The session is reopened on the copy, and I1 is tagged again in it.
  session.CloseGedcomFile();
  gedcom = copy.string();
  ASSERT_TRUE(session.OpenGedcomFile(gedcom));
  session.WaitForBackgroundThreads();
  Tag({"I1"});
  const std::string original = TempDir::read(copy);

  // With the open file itself as target, the split fails and leaves the file byte for byte as
  // before.
  EXPECT_EQ(SplitToFile(Context(), copy), ExportOutcome::Failed);
  EXPECT_EQ(TempDir::read(copy), original);

  // Appending a record changes the file on disk after loading; answering No cancels without
  // writing, and Yes writes.
  dir.write("copy.ged", original + "0 @I9@ INDI\r\n");
  frontEnd.answers = {Answer::No};
  EXPECT_EQ(SplitToFile(Context(), dir.path() / "new.ged"), ExportOutcome::Cancelled);
  EXPECT_FALSE(fs::exists(dir.path() / "new.ged"));
  ASSERT_FALSE(frontEnd.messages.empty());
  EXPECT_TRUE(frontEnd.messages.back().starts_with("The GEDCOM file has changed on disk"));
  frontEnd.answers = {Answer::Yes};
  EXPECT_EQ(SplitToFile(Context(), dir.path() / "new.ged"), ExportOutcome::Written);
}

TEST_F(GedcomSplitTest, NobodyTaggedGivesOnlyTheMessage) {
  Open("order.ged");
  EXPECT_EQ(SplitCommand(Context(), 0), ExportOutcome::Cancelled);
  EXPECT_EQ(frontEnd.messages,
            std::vector<std::string>{"No Tags are currently set.  Nothing to Export."});
  EXPECT_TRUE(frontEnd.inputs.empty());
}

TEST(ContinuedLinesTest, LongTextsAndLineBreaksBecomeConcAndContLines) {
  // Empty text gives the bare tag line.
  EXPECT_EQ(ContinuedLines(1, "NOTE", ""), std::vector<std::string>{"1 NOTE"});
  // CR LF and LF both start a CONT line one level deeper.
  EXPECT_EQ(ContinuedLines(1, "NOTE", "one\r\ntwo\nthree"),
            (std::vector<std::string>{"1 NOTE one", "2 CONT two", "2 CONT three"}));
  // Cut at 20 bytes a line, never beside a blank nor inside a character.
  EXPECT_EQ(ContinuedLines(1, "NOTE", "abcdefghijkl mnopqrstuvwxyz", 20),
            (std::vector<std::string>{"1 NOTE abcdefghijk", "2 CONC l mnopqrstuvw", "2 CONC xyz"}));
  // With 20, the first line stops at 18 bytes, because cutting after l or after the blank would
  // leave a blank at a line's edge, and the second line fills all 20. With 18, the first line
  // stops at 17 bytes: the next character takes two bytes and would reach 19, so it moves whole to
  // the CONC line.
  EXPECT_EQ(ContinuedLines(1, "NOTE", "aaaaaaaaaa\xC3\xB6\xC3\xB6", 18),
            (std::vector<std::string>{"1 NOTE aaaaaaaaaa", "2 CONC \xC3\xB6\xC3\xB6"}));
}

TEST(PointerOfValueTest, OnlyAWholePointerCounts) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"@I1@", "I1"},    {" @F2@ ", "F2"}, {"@#DJULIAN@ 1700", ""}, {"@@ text", ""}, {"text", ""},
      {"@I1@ more", ""}, {"@@", ""},       {"@#DGREGORIAN@", ""},
  };
  // Only a value that is a single @...@ pointer once blanks are trimmed counts, returned without
  // its @ signs; a calendar escape, an empty @@ or trailing text gives an empty result.
  for (const auto& [value, pointer] : cases)
    EXPECT_EQ(PointerOfValue(value), pointer) << value;
}

} // namespace
} // namespace kx::test
