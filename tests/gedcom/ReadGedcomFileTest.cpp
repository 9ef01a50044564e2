#include "gedcom/GedcomReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

const std::string kUnicodeMessage =
    "UTF Encoding detected.  Kinvex does not support Unicode at this time.  To convert the "
    "GEDCOM file to ANSI, open it in Notepad and Save As a new file.  Be sure to change the "
    "Encoding drop-down to ANSI.  Open the new file in Kinvex.";
const std::string kMacintoshMessage =
    "Macintosh Encoding detected.  Kinvex does not support Macintosh at this time. Try opening "
    "in Tessik and re-save.";
using Messages = std::vector<std::string>;

// Every group and line as text, to compare whole reads.
std::vector<std::string> Dump(const GedcomReader& reader) {
  std::vector<std::string> out;
  for (const auto& group : reader.RecordGroups) {
    out.push_back("group " + std::to_string(group->FirstLine()) + " " + group->RecordKind() + " " +
                  std::string(group->RecordID()));
    for (int i = 0; i < group->Count(); ++i) {
      const JGEDRecord r = group->Get(i);
      out.push_back(std::to_string(r.Level) + (r.IsCustom ? " custom " : " ") + std::string(r.Tag) +
                    "|" + std::string(r.Value) + "|" + std::string(r.Pointer) + "|" +
                    std::string(r.ParentTag) + "|" + std::string(r.RecordID) + "|" +
                    std::string(r.RawLine));
    }
  }
  return out;
}

class ReadGedcomFile : public ::testing::Test {
protected:
  bool Read(const std::string& bytes, std::size_t blockSize = std::size_t(8) << 20) {
    reader.BlockSize = blockSize;
    return reader.ReadGedcomFile(dir.write("test.ged", bytes).string());
  }
  std::vector<std::string> Tags(int group) const {
    std::vector<std::string> tags;
    const JGEDList& g = *reader.RecordGroups.at(group);
    for (int i = 0; i < g.Count(); ++i)
      tags.emplace_back(g.Get(i).Tag);
    return tags;
  }
  void ExpectRefused(const std::string& bytes, const Messages& messages) {
    test::RecordingFrontEnd fresh;
    GedcomReader r(fresh);
    EXPECT_FALSE(r.ReadGedcomFile(dir.write("refused.ged", bytes).string()));
    EXPECT_TRUE(r.InvalidFile);
    EXPECT_FALSE(r.ReadFailed);
    EXPECT_TRUE(r.RecordGroups.empty());
    EXPECT_EQ(fresh.messages, messages);
  }

  test::TempDir dir;
  test::RecordingFrontEnd frontEnd;
  GedcomReader reader{frontEnd};
};

TEST_F(ReadGedcomFile, OneGroupPerLevel0LineWithPhysicalLineNumbers) {
  ASSERT_TRUE(Read("0 HEAD\r\n1 CHAR ANSI\r\n\r\n0 @I1@ INDI\r\n1 NAME John /Smith/\r\n"
                   "2 GIVN John\r\n   \r\n0 @F1@ FAM\r\n1 HUSB @I1@\r\n05 CONC x\r\n"
                   "00 @S1@ SOUR\r\n0 TRLR\r\n"));
  EXPECT_FALSE(reader.InvalidFile);
  EXPECT_FALSE(reader.ReadFailed);
  EXPECT_TRUE(frontEnd.messages.empty());
  EXPECT_EQ(Dump(reader), (std::vector<std::string>{
                              "group 1 O ",
                              "0 HEAD|||||",
                              "1 CHAR|ANSI||||",
                              "group 4 I I1",
                              "0 INDI||||I1|",
                              "1 NAME|John /Smith/|||I1|",
                              "2 GIVN|John||NAME|I1|",
                              "group 8 F F1",
                              "0 FAM||||F1|",
                              "1 HUSB|@I1@|I1||F1|",
                              "5 CONC|x||HUSB|F1|",
                              "group 11 S S1",
                              "0 SOUR||||S1|",
                              "group 12 O ",
                              "0 TRLR|||||",
                          }));
  for (const auto& group : reader.RecordGroups)
    EXPECT_FALSE(group->Processed());
}

// CR, LF, CR LF and LF CR each end one line; a doubled end is a blank line.
TEST_F(ReadGedcomFile, EveryLineEndConvention) {
  const std::vector<std::string> lines = {"0 HEAD",      "1 CHAR ANSI",  "",
                                          "0 @I1@ INDI", "1 NAME A /B/", "0 TRLR"};
  std::vector<std::string> expected;
  for (const std::string end : {"\n", "\r", "\r\n", "\n\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    for (bool finalEnd : {true, false}) {
      std::string text;
      for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() || finalEnd ? end : "");
      ASSERT_TRUE(Read(text));
      if (expected.empty()) expected = Dump(reader);
      EXPECT_EQ(Dump(reader), expected);
    }
  }
  EXPECT_EQ(reader.RecordGroups.at(1)->FirstLine(), 4);
  EXPECT_EQ(Tags(0), (std::vector<std::string>{"HEAD", "CHAR"}));
}

TEST_F(ReadGedcomFile, MixedLineEndsLoseNoText) {
  ASSERT_TRUE(Read("0 HEAD\r1 SOUR X\n1 CHAR ANSI\r\n1 DEST Y\n\r0 TRLR"));
  EXPECT_EQ(Tags(0), (std::vector<std::string>{"HEAD", "SOUR", "CHAR", "DEST"}));
  EXPECT_EQ(reader.RecordGroups.at(1)->FirstLine(), 5);
}

TEST_F(ReadGedcomFile, CtrlZEndsTheFile) {
  ASSERT_TRUE(Read("0 HEAD\n1 CHAR A\n0 TRLR\n\x1A"
                   "1 JUNK\n0 @I1@ INDI\n"));
  EXPECT_EQ(reader.RecordGroups.size(), 2u);
  EXPECT_EQ(Tags(1), (std::vector<std::string>{"TRLR"}));
  ASSERT_TRUE(Read("0 HEAD\n1 CHAR A\x1A"
                   "junk\n0 TRLR\n"));
  ASSERT_EQ(reader.RecordGroups.size(), 1u);
  EXPECT_EQ(reader.RecordGroups[0]->Get(1).Value, "A");
}

TEST_F(ReadGedcomFile, NoValueIsCutShort) {
  const std::string text(5000, 't');
  ASSERT_TRUE(Read("0 HEAD\n0 @N1@ NOTE " + text + "\n1 CONC " + text + "@x\n"));
  EXPECT_EQ(reader.RecordGroups.at(1)->Get(0).Value, text);
  EXPECT_EQ(reader.RecordGroups.at(1)->Get(1).Value, text + "@x");
}

// Lines cut at any block boundary (line ends split, long lines spanning many
// blocks, the byte-order mark split) read the same as from one block.
TEST_F(ReadGedcomFile, BlockBoundariesChangeNothing) {
  const std::string content = "\xEF\xBB\xBF"
                              "0 HEAD\r\n1 CHAR ANSI\n\r\r\n0 @N1@ NOTE " +
                              std::string(3000, 'n') + "\r1 CONC  x\n\n0 @I1@ INDI\r\n" +
                              "1 NAME A /B/\r\r2 GIVN A\n0 TRLR\x1A"
                              "0 JUNK\n";
  ASSERT_TRUE(Read(content));
  const auto expected = Dump(reader);
  ASSERT_EQ(reader.RecordGroups.size(), 4u);
  for (std::size_t blockSize : {1, 2, 3, 4, 5, 7, 8, 13, 64, 1000}) {
    SCOPED_TRACE(blockSize);
    ASSERT_TRUE(Read(content, blockSize));
    EXPECT_EQ(Dump(reader), expected);
  }
}

TEST_F(ReadGedcomFile, Utf8ByteOrderMarkIsDropped) {
  ASSERT_TRUE(Read("\xEF\xBB\xBF"
                   "0 HEAD\r\n1 CHAR UTF-8\r\n0 TRLR\r\n"));
  EXPECT_EQ(Tags(0), (std::vector<std::string>{"HEAD", "CHAR"}));
  EXPECT_EQ(reader.RecordGroups[0]->Get(1).Value, "UTF-8");
}

std::string Utf16(const std::string& ascii, bool bigEndian) {
  std::string out;
  for (char c : ascii) {
    if (bigEndian) out += '\0';
    out += c;
    if (!bigEndian) out += '\0';
  }
  return out;
}

std::string Utf32(const std::string& ascii, bool bigEndian) {
  std::string out;
  for (char c : ascii)
    out += bigEndian ? std::string(3, '\0') + c : c + std::string(3, '\0');
  return out;
}

TEST_F(ReadGedcomFile, UnicodeFilesAreRefusedWithTheUnicodeMessage) {
  const std::string text = "0 HEAD\r\n1 CHAR UNICODE\r\n0 TRLR\r\n";
  const std::vector<std::string> files = {
      Utf16(text, false),
      Utf16(text, true),
      "\xFF\xFE" + Utf16(text, false),
      "\xFE\xFF" + Utf16(text, true),
      Utf32(text, false),
      Utf32(text, true),
      std::string("\xFF\xFE\0\0", 4) + Utf32(text, false),
      std::string("\0\0\xFE\xFF", 4) + Utf32(text, true),
      "n++ HEAD\r\n1 X\r\n",
      "\xA6\xA0 HEAD\r\n1 X\r\n",
      "0\xA6\xA0\r\n1 X\r\n",
      "\xA0\xA6 HEAD\r\n1 X\r\n",
      "+/v8-0 HEAD\r\n1 X\r\n",
      "\x98\x64\x4C HEAD\r\n1 X\r\n",
      "\xA6\x73\x66 HEAD\r\n1 X\r\n",
      "\x0E\xA6\xA0 HEAD\r\n1 X\r\n",
      "ve( HEAD\r\n1 X\r\n",
      "\x38\x31\xF2 HEAD\r\n1 X\r\n",
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectRefused(files[i], {kUnicodeMessage});
  }
}

TEST_F(ReadGedcomFile, OtherFirstLinesAreRefused) {
  ExpectRefused("0 HEAD1\r\n1 CHAR MACINTOSH\r\n", {kMacintoshMessage});
  ExpectRefused("0\xA6\xA0x\r\n1 X\r\n", {});
  for (const std::string bytes : {"0 @I1@ INDI\n0 TRLR\n", "\n0 HEAD\n0 TRLR\n", "<html>\n<p>\n",
                                  "0 HEADER\n1 X\n", "0 head\n1 X\n"}) {
    SCOPED_TRACE(bytes);
    ExpectRefused(bytes, {});
  }
}

TEST_F(ReadGedcomFile, EmptyOrHeaderOnlyFilesAreRefusedSilently) {
  for (const std::string bytes :
       {"", "\xEF\xBB\xBF", "\x1A", "0 HEAD", "0 HEAD\r\n", "  0 HEAD  \r\n\r\n \r\n",
        "0 HEAD\n\x1A"
        "1 CHAR A\n"}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    ExpectRefused(bytes, {});
  }
}

TEST_F(ReadGedcomFile, IndentedHeaderFailsTheLevelTestAtLine1) {
  EXPECT_FALSE(Read(" 0 HEAD\n1 CHAR A\n0 TRLR\n"));
  EXPECT_TRUE(reader.ReadFailed);
  EXPECT_FALSE(reader.InvalidFile);
  EXPECT_EQ(frontEnd.messages, Messages{"Invalid Level Number in GEDCOM file at line 1"});
}

TEST_F(ReadGedcomFile, BadLevelStopsReadingAndCountsBlankLines) {
  EXPECT_FALSE(Read("0 HEAD\n1 CHAR A\n\n  \n 1 NAME X\n0 TRLR\n"));
  EXPECT_TRUE(reader.ReadFailed);
  EXPECT_EQ(frontEnd.messages, Messages{"Invalid Level Number in GEDCOM file at line 5"});
  ASSERT_EQ(reader.RecordGroups.size(), 1u); // what was read stays
  EXPECT_EQ(Tags(0), (std::vector<std::string>{"HEAD", "CHAR"}));
}

TEST_F(ReadGedcomFile, ThreeDigitLevelIsInvalid) {
  EXPECT_FALSE(Read("0 HEAD\n0 @I1@ INDI\n1 NOTE x\n99 CONT deep\n100 CONT deeper\n0 TRLR\n"));
  EXPECT_EQ(frontEnd.messages, Messages{"Invalid Level Number in GEDCOM file at line 5"});
  EXPECT_EQ(reader.RecordGroups.at(1)->Get(2).Level, 99);
}

TEST_F(ReadGedcomFile, MissingFileCannotBeOpened) {
  const std::string name = (dir.path() / "missing.ged").string();
  EXPECT_FALSE(reader.ReadGedcomFile(name));
  EXPECT_TRUE(reader.InvalidFile);
  EXPECT_EQ(frontEnd.messages, Messages{"Cannot open GEDCOM file: \r\n" + std::to_string(ENOENT) +
                                        ":" + std::strerror(ENOENT)});
}

TEST_F(ReadGedcomFile, ReadErrorIsReported) {
  EXPECT_FALSE(reader.ReadGedcomFile(dir.path().string())); // a folder opens but cannot be read
  EXPECT_TRUE(reader.ReadFailed);
  EXPECT_EQ(frontEnd.messages, Messages{"Error encountered reading GEDCOM file at line 1\r\n" +
                                        std::to_string(EISDIR) + ":" + std::strerror(EISDIR)});
}

TEST_F(ReadGedcomFile, ProgressEvery250Lines) {
  std::string text = "0 HEAD\n";
  for (int i = 0; i < 998; ++i)
    text += "1 NOTE x\n";
  text += "0 TRLR\n";
  ASSERT_TRUE(Read(text, 1024));
  EXPECT_EQ(frontEnd.progressMin, 0);
  EXPECT_EQ(frontEnd.progressMax, static_cast<long long>(text.size()));
  EXPECT_EQ(frontEnd.pendingEventCalls, 4); // lines 250, 500, 750, 1000
  EXPECT_GT(frontEnd.progressPosition, 0);
  EXPECT_LE(frontEnd.progressPosition, static_cast<long long>(text.size()));
}

TEST_F(ReadGedcomFile, KeepRawLinesFillsRawLine) {
  reader.KeepRawLines = true;
  ASSERT_TRUE(Read("0 HEAD \r\n1   SOUR PAF\r\n0 TRLR"));
  EXPECT_TRUE(reader.KeepRawLines); // the caller's switch survives the read
  EXPECT_EQ(reader.RecordGroups[0]->Get(0).RawLine, "0 HEAD ");
  EXPECT_EQ(reader.RecordGroups[0]->Get(1).RawLine, "1   SOUR PAF");
  EXPECT_EQ(reader.RecordGroups[0]->Get(1).Value, "PAF");
  EXPECT_EQ(reader.RecordGroups[1]->Get(0).RawLine, "0 TRLR");
}

TEST_F(ReadGedcomFile, EveryReadStartsAfresh) {
  ASSERT_TRUE(Read("0 HEAD\n0 @I1@ INDI\n1 BIRT\n1 _X y\n"));
  ASSERT_TRUE(Read("0 HEAD\n2 DATE 1900\n0 TRLR\n"));
  EXPECT_EQ(reader.RecordGroups.size(), 2u);
  const JGEDRecord date = reader.RecordGroups[0]->Get(1);
  EXPECT_EQ(date.ParentTag, "");
  EXPECT_FALSE(date.IsCustom);
  EXPECT_EQ(date.RecordID, "");
}

// Arbitrary bytes never crash the reader or read outside its buffers (the
// sanitizer builds run this); whatever is read is well formed.
TEST_F(ReadGedcomFile, ArbitraryBytesAreReadSafely) {
  std::string alphabet = "0 1 29@@__\r\n\r\n\x1A"
                         "\xEF\xBB\xBF"
                         "\xFE\xFF"
                         "AZ";
  alphabet += '\0';
  std::mt19937 random(12345);
  for (int round = 0; round < 800; ++round) {
    std::string bytes = round % 2 ? "0 HEAD\n" : "";
    const int length = std::uniform_int_distribution<int>(0, 60)(random);
    for (int i = 0; i < length; ++i)
      bytes += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    test::RecordingFrontEnd fresh;
    GedcomReader r(fresh);
    r.KeepRawLines = round % 3 == 0;
    r.BlockSize = std::uniform_int_distribution<std::size_t>(1, 16)(random);
    r.ReadGedcomFile(dir.write("random.ged", bytes).string());
    for (const auto& group : r.RecordGroups) {
      ASSERT_GT(group->Count(), 0);
      EXPECT_EQ(group->Get(0).Level, 0);
      for (int i = 0; i < group->Count(); ++i) {
        const JGEDRecord line = group->Get(i);
        EXPECT_LE(line.Tag.size() + line.Value.size(), bytes.size());
      }
    }
  }
}

} // namespace
} // namespace kx
