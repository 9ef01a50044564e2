/*
 * Tests GedcomReader::ReadGedcomFile, which reads a file into RecordGroups (one JGEDList per
 * level-0 line) and, when it refuses or fails, sets InvalidFile or ReadFailed and sends messages
 * to the front end. The fixture writes the test bytes to a temporary file and reads them with a
 * chosen BlockSize, so the same text can be read in one block or cut at every possible boundary.
 * Dump flattens every group and line into strings, so a whole read is compared in one assertion.
 * Refusal cases use a fresh front end and reader, so messages from earlier reads in the fixture
 * cannot mix in.
 */
#include "gedcom/GedcomReader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/gedcom/UnicodeTestText.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

// The exact text the front end must receive when the first bytes carry a Unicode signature; it is
// compared whole, so any change of wording in the reader fails these tests.
const std::string kUnicodeMessage =
    "UTF Encoding detected.  Kinvex does not support Unicode at this time.  To convert the "
    "GEDCOM file to ANSI, open it in Notepad and Save As a new file.  Be sure to change the "
    "Encoding drop-down to ANSI.  Open the new file in Kinvex.";
// Sent for a first line "0 HEAD1", whether the file is short or three megabytes long.
const std::string kMacintoshMessage =
    "Macintosh Encoding detected.  Kinvex does not support Macintosh at this time. Try opening "
    "in Tessik and re-save.";
// Refusals add the file's full path after this prefix, which is why the tests build the expected
// text from RefusedName or the path.
const std::string kNotGedcom = "This is not a GEDCOM file (it does not begin with \"0 HEAD\"): ";
using Messages = std::vector<std::string>;

// Every group and line as text, to compare whole reads.
std::vector<std::string> Dump(const GedcomReader& reader) {
  // Gives one header line per group, such as "group 4 I I1" (first file line, record kind, record
  // ID), followed by one string per line of the group.
  std::vector<std::string> out;
  for (const auto& group : reader.RecordGroups) {
    out.push_back("group " + std::to_string(group->FirstLine()) + " " + group->RecordKind() + " " +
                  std::string(group->RecordID()));
    for (int i = 0; i < group->Count(); ++i) {
      const JGEDRecord r = group->Get(i);
      // Level, an optional "custom" marker, then tag, value, pointer, parent tag, record ID and
      // raw line joined by bars, so a difference in any field shows up in the comparison.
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
  // The default block size is 8 << 20 = 8 MiB, which holds every test file in one block. Each call
  // overwrites test.ged and reads it with the same reader, so a read must not depend on the one
  // before it.
  bool Read(const std::string& bytes, std::size_t blockSize = std::size_t(8) << 20) {
    reader.BlockSize = blockSize;
    return reader.ReadGedcomFile(dir.write("test.ged", bytes).string());
  }
  // at() throws on a missing group, so a short read fails the test instead of indexing past the
  // end.
  std::vector<std::string> Tags(int group) const {
    std::vector<std::string> tags;
    const JGEDList& g = *reader.RecordGroups.at(group);
    for (int i = 0; i < g.Count(); ++i)
      tags.emplace_back(g.Get(i).Tag);
    return tags;
  }
  // The file's name is refusedName (messages name it).
  void ExpectRefused(const std::string& bytes, const Messages& messages) {
    test::RecordingFrontEnd fresh;
    GedcomReader r(fresh);
    EXPECT_FALSE(r.ReadGedcomFile(dir.write("refused.ged", bytes).string()));
    EXPECT_TRUE(r.InvalidFile);
    EXPECT_FALSE(r.ReadFailed);
    EXPECT_TRUE(r.RecordGroups.empty());
    EXPECT_EQ(fresh.messages, messages);
  }

  // The same path that ExpectRefused writes, so it matches the name that the messages print.
  std::string RefusedName() const { return (dir.path() / "refused.ged").string(); }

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
  // Groups come out of the read not yet processed.
  for (const auto& group : reader.RecordGroups)
    EXPECT_FALSE(group->Processed());
}

// CR, LF, CR LF and LF CR each end one line; a doubled end is a blank line.
TEST_F(ReadGedcomFile, EveryLineEndConvention) {
  const std::vector<std::string> lines = {"0 HEAD",      "1 CHAR ANSI",  "",
                                          "0 @I1@ INDI", "1 NAME A /B/", "0 TRLR"};
  std::vector<std::string> expected;
  // Each convention is read with and without a line end after the last line. The first dump
  // becomes the reference and every later read must match it.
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

// Ctrl-Z stops the read even when more level-0 lines follow it. In the second file it comes in the
// middle of a line, so CHAR keeps the value "A", and TRLR after it is dropped, which leaves one
// group.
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
  // 5000 characters is far more than a typical line, so a fixed-size line buffer would show up
  // here as a truncated value.
  const std::string text(5000, 't');
  ASSERT_TRUE(Read("0 HEAD\n0 @N1@ NOTE " + text + "\n1 CONC " + text + "@x\n"));
  EXPECT_EQ(reader.RecordGroups.at(1)->Get(0).Value, text);
  EXPECT_EQ(reader.RecordGroups.at(1)->Get(1).Value, text + "@x");
}

// Lines cut at any block boundary (line ends split, long lines spanning many
// blocks, the byte-order mark split) read the same as from one block.
TEST_F(ReadGedcomFile, BlockBoundariesChangeNothing) {
  // Combines a UTF-8 byte-order mark, every line end, a 3000-character note, a CONC with two
  // blanks, and Ctrl-Z followed by junk. The one-block read gives four groups: HEAD, N1, I1 and
  // TRLR.
  const std::string content = "\xEF\xBB\xBF"
                              "0 HEAD\r\n1 CHAR ANSI\n\r\r\n0 @N1@ NOTE " +
                              std::string(3000, 'n') + "\r1 CONC  x\n\n0 @I1@ INDI\r\n" +
                              "1 NAME A /B/\r\r2 GIVN A\n0 TRLR\x1A"
                              "0 JUNK\n";
  ASSERT_TRUE(Read(content));
  const auto expected = Dump(reader);
  ASSERT_EQ(reader.RecordGroups.size(), 4u);
  // Block sizes starting at 1 byte make a boundary fall inside the byte-order mark, inside each
  // two-byte line end, and many times inside the long note.
  for (std::size_t blockSize : {1, 2, 3, 4, 5, 7, 8, 13, 64, 1000}) {
    SCOPED_TRACE(blockSize);
    ASSERT_TRUE(Read(content, blockSize));
    EXPECT_EQ(Dump(reader), expected);
  }
}

// The byte-order mark is not part of the first tag, so the header reads as HEAD and the file is
// accepted.
TEST_F(ReadGedcomFile, Utf8ByteOrderMarkIsDropped) {
  ASSERT_TRUE(Read("\xEF\xBB\xBF"
                   "0 HEAD\r\n1 CHAR UTF-8\r\n0 TRLR\r\n"));
  EXPECT_EQ(Tags(0), (std::vector<std::string>{"HEAD", "CHAR"}));
  EXPECT_EQ(reader.RecordGroups[0]->Get(1).Value, "UTF-8");
}

// The signatures Unicode text shows when read as 8-bit bytes.
TEST_F(ReadGedcomFile, UnicodeSignaturesAreRefusedWithTheUnicodeMessage) {
  // Each string is a first line that must be refused with the Unicode message; the line after it
  // does not matter.
  for (const std::string bytes : {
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
       }) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    ExpectRefused(bytes, {kUnicodeMessage});
  }
}

// Letters from one, two, three and four UTF-8 bytes (the last a surrogate
// pair in UTF-16), every line end, a blank line and a Ctrl-Z.
const std::string kUtf8Text = "0 HEAD\r\n1 CHAR UNICODE\r\n0 @I1@ INDI\r\n"
                              "1 NAME Jos\u00E9 /M\u00FCller/\n2 NOTE \u4E2D\u6587 \U0001D11E\r"
                              "\n0 @I2@ INDI\n\r1 NAME \u0100 /\U0001F600/\r\n0 TRLR\r\n\x1A"
                              "0 JUNK\r\n";

// UTF-16 and UTF-32 files, with or without a byte-order mark, read exactly
// as their UTF-8 original, however the reads cut their code units.
TEST_F(ReadGedcomFile, Utf16AndUtf32FilesReadAsUtf8) {
  // The UTF-8 reference read. SourceForm None means nothing was transcoded.
  ASSERT_TRUE(Read(kUtf8Text));
  const auto expected = Dump(reader);
  // Twelve lines: the HEAD group (3), I1 with NAME and NOTE (4), I2 with NAME (3) and TRLR (2).
  // The JUNK line after Ctrl-Z is absent.
  ASSERT_EQ(expected.size(), 12u);
  EXPECT_EQ(reader.SourceForm, UnicodeTranscoder::Form::None);
  // Block sizes 1, 3, 5 and 7 split the two- and four-byte code units and the surrogate pairs
  // across reads. A SourceForm other than None shows that the file was transcoded, and no messages
  // shows that it was not refused as a Unicode signature.
  for (const test::UtfCase& c : test::EveryUtfCase()) {
    for (std::size_t blockSize : {std::size_t(8) << 20, std::size_t(1), std::size_t(3),
                                  std::size_t(5), std::size_t(7), std::size_t(64)}) {
      SCOPED_TRACE(std::string(c.name) + " in blocks of " + std::to_string(blockSize));
      ASSERT_TRUE(Read(test::Encode(kUtf8Text, c.form, c.byteOrderMark), blockSize));
      EXPECT_EQ(Dump(reader), expected);
      EXPECT_NE(reader.SourceForm, UnicodeTranscoder::Form::None);
      EXPECT_TRUE(frontEnd.messages.empty());
    }
  }
}

// Units that are not valid in their form become U+FFFD; reading goes on.
TEST_F(ReadGedcomFile, InvalidCodeUnitsBecomeReplacementCharacters) {
  using test::UtfForm;
  // start is the same text as code points, so Units can encode it in whichever form a case needs.
  const std::string head = "0 HEAD\n0 @N1@ NOTE ";
  const std::vector<std::uint32_t> start = {'0', ' ', 'H', 'E', 'A', 'D', '\n', '0', ' ', '@',
                                            'N', '1', '@', ' ', 'N', 'O', 'T',  'E', ' '};
  struct Case {
    const char* what;
    UtfForm form;
    std::vector<std::uint32_t> units; // after start
    std::string oddEnd;               // bytes after the units
    std::string value;                // the note's value
  };
  // For example, in "two high surrogates" the first D800 has no low unit after it and becomes
  // U+FFFD, while D801 DC00 form the pair for U+10400. In the last case, two stray bytes after 'a'
  // cannot fill a four-byte unit. Without a final newline the note's value runs to the end of the
  // file.
  const Case cases[] = {
      {"lone high surrogate", UtfForm::Utf16LE, {'a', 0xD800, 'b', '\n'}, "", "a\uFFFDb"},
      {"lone low surrogate", UtfForm::Utf16BE, {'a', 0xDC00, 'b', '\n'}, "", "a\uFFFDb"},
      {"two high surrogates",
       UtfForm::Utf16LE,
       {0xD800, 0xD801, 0xDC00, '\n'},
       "",
       "\uFFFD\U00010400"},
      {"high surrogate at the end", UtfForm::Utf16BE, {'a', 0xD83D}, "", "a\uFFFD"},
      {"odd byte at the end", UtfForm::Utf16LE, {'a'}, "b", "a\uFFFD"},
      {"beyond U+10FFFF", UtfForm::Utf32LE, {'a', 0x110000, 'b', '\n'}, "", "a\uFFFDb"},
      {"surrogate in UTF-32", UtfForm::Utf32BE, {0xD800, 0xDC00, '\n'}, "", "\uFFFD\uFFFD"},
      {"cut unit at the end", UtfForm::Utf32BE, {'a'}, std::string("\0\0", 2), "a\uFFFD"},
  };
  for (const Case& c : cases) {
    for (std::size_t blockSize : {std::size_t(8) << 20, std::size_t(1), std::size_t(3)}) {
      SCOPED_TRACE(std::string(c.what) + " in blocks of " + std::to_string(blockSize));
      std::vector<std::uint32_t> units = start;
      units.insert(units.end(), c.units.begin(), c.units.end());
      ASSERT_TRUE(Read(test::Units(units, c.form) + c.oddEnd, blockSize));
      // Guards the [1] index below.
      ASSERT_GE(reader.RecordGroups.size(), 2u);
      EXPECT_EQ(reader.RecordGroups[1]->Get(0).Value, c.value);
    }
  }
}

// "0 HEAD1" gets the Macintosh message. Every other first line that is not exactly "0 HEAD" is
// refused as not GEDCOM: the test is case-sensitive, rejects "0 HEADER", and rejects a file that
// begins with a blank line.
TEST_F(ReadGedcomFile, OtherFirstLinesAreRefusedAsNotGedcom) {
  ExpectRefused("0 HEAD1\r\n1 CHAR MACINTOSH\r\n", {kMacintoshMessage});
  const Messages notGedcom = {kNotGedcom + RefusedName()};
  for (const std::string bytes :
       {"0\xA6\xA0x\r\n1 X\r\n", "0 @I1@ INDI\n0 TRLR\n", "\n0 HEAD\n0 TRLR\n", "<html>\n<p>\n",
        "0 HEADER\n1 X\n", "0 head\n1 X\n",
        "\x7F"
        "ELF\x02\x01\x01\0\0\0"}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    ExpectRefused(bytes, notGedcom);
  }
  // A UTF-16 file is judged once it is UTF-8.
  ExpectRefused(test::Encode("0 TRLR\n", test::UtfForm::Utf16BE, true), notGedcom);
  // The first line is judged from its first kilobyte, whatever follows.
  ExpectRefused("0 HEAD" + std::string(2000, ' ') + "\n1 CHAR A\n0 TRLR\n", notGedcom);
  // Three megabytes with no line end are still refused from the first line's start instead of
  // being read whole.
  ExpectRefused(std::string(3 << 20, 'x'), notGedcom);
  // Even when the first line is three megabytes long, its start decides the message.
  ExpectRefused("0 HEAD1" + std::string(3 << 20, 'x'), {kMacintoshMessage});
}

TEST_F(ReadGedcomFile, EmptyOrHeaderOnlyFilesAreRefusedWithTheirMessage) {
  for (const std::string bytes : {"", "\xEF\xBB\xBF", "\x1A", "\xFF\xFE"}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    ExpectRefused(bytes, {"The GEDCOM file is empty: " + RefusedName()});
  }
  for (const std::string bytes : {"0 HEAD", "0 HEAD\r\n", "  0 HEAD  \r\n\r\n \r\n",
                                  "0 HEAD\n\x1A"
                                  "1 CHAR A\n"}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    ExpectRefused(bytes, {"The GEDCOM file holds only its header line \"0 HEAD\" and no records: " +
                          RefusedName()});
  }
}

// A file of two gigabytes of zero bytes (sparse: it takes no disk) is refused
// from its first bytes, without reading it or holding it.
TEST_F(ReadGedcomFile, HugeFileOfZeroBytesIsRefusedAtOnce) {
  // Writing one zero byte and then resizing to 2 << 30 bytes makes the 2 GiB file.
  const auto path = dir.path() / "zeros.ged";
  { std::ofstream(path).put('\0'); }
  std::filesystem::resize_file(path, std::uintmax_t(2) << 30);
  std::ofstream("/proc/self/clear_refs") << "5"; // restarts the peak below, where allowed
  // The zero bytes fail the first-line test, so the read returns false with the not-GEDCOM
  // message.
  EXPECT_FALSE(reader.ReadGedcomFile(path.string()));
  EXPECT_EQ(frontEnd.messages, Messages{kNotGedcom + path.string()});
  // VmHWM is the peak resident memory in kB, and the bound 1L << 20 kB is 1 GiB. Where the status
  // file or its line is missing, the loop checks nothing.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) {
      EXPECT_LT(std::stol(line.substr(6)), 1L << 20) << line; // kB; it took 4 GB
    }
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

// The message carries a line break, then the errno number and strerror's text.
TEST_F(ReadGedcomFile, MissingFileCannotBeOpened) {
  const std::string name = (dir.path() / "missing.ged").string();
  EXPECT_FALSE(reader.ReadGedcomFile(name));
  EXPECT_TRUE(reader.InvalidFile);
  EXPECT_EQ(frontEnd.messages, Messages{"Cannot open GEDCOM file: \r\n" + std::to_string(ENOENT) +
                                        ":" + std::strerror(ENOENT)});
}

// Folders, pipes and devices are not opened: a pipe would block the open.
TEST_F(ReadGedcomFile, OnlyRegularFilesAreOpened) {
  // A named pipe in the temporary folder; opening it to read would wait for a writer.
  const std::string fifo = (dir.path() / "pipe.ged").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = dir.path().string();
  const std::string notRegular = " is not a regular file (it is a device, pipe or socket).";
  // Each case expects a different message: one for a folder, and one for a pipe or a character
  // device such as /dev/zero.
  const std::pair<std::string, std::string> cases[] = {
      {folder, "Cannot open GEDCOM file: \r\n" + folder + " is a folder, not a file."},
      {fifo, "Cannot open GEDCOM file: \r\n" + fifo + notRegular},
      {"/dev/zero", "Cannot open GEDCOM file: \r\n/dev/zero" + notRegular},
  };
  for (const auto& [name, message] : cases) {
    test::RecordingFrontEnd fresh;
    GedcomReader r(fresh);
    EXPECT_FALSE(r.ReadGedcomFile(name));
    EXPECT_TRUE(r.InvalidFile);
    EXPECT_EQ(fresh.messages, Messages{message});
  }
}

// /proc/self/mem is a regular file whose first bytes cannot be read.
TEST_F(ReadGedcomFile, ReadErrorIsReported) {
  // The open succeeds but the first read fails with EIO, so the result is ReadFailed with the line
  // number and the error text.
  EXPECT_FALSE(reader.ReadGedcomFile("/proc/self/mem"));
  EXPECT_TRUE(reader.ReadFailed);
  EXPECT_EQ(frontEnd.messages, Messages{"Error encountered reading GEDCOM file at line 1\r\n" +
                                        std::to_string(EIO) + ":" + std::strerror(EIO)});
}

// The file has 1000 lines (HEAD, 998 NOTE, TRLR) and is read in 1024-byte blocks. The progress
// range is 0 to the file size in bytes, and pending events are processed once per 250 lines.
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

// RawLine keeps the line without its line end but with its trailing blank, while the value drops
// the extra blanks after the level. The last line has no line end.
TEST_F(ReadGedcomFile, KeepRawLinesFillsRawLine) {
  reader.KeepRawLines = true;
  ASSERT_TRUE(Read("0 HEAD \r\n1   SOUR PAF\r\n0 TRLR"));
  EXPECT_TRUE(reader.KeepRawLines); // the caller's switch survives the read
  EXPECT_EQ(reader.RecordGroups[0]->Get(0).RawLine, "0 HEAD ");
  EXPECT_EQ(reader.RecordGroups[0]->Get(1).RawLine, "1   SOUR PAF");
  EXPECT_EQ(reader.RecordGroups[0]->Get(1).Value, "PAF");
  EXPECT_EQ(reader.RecordGroups[1]->Get(0).RawLine, "0 TRLR");
}

// The second read replaces the first read's groups. DATE at level 2 under HEAD gets no parent tag,
// custom flag or record ID left over from the first read's BIRT or _X lines.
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
  // Digits, blanks, @ and _, line ends, Ctrl-Z, byte-order mark bytes and letters. The zero byte
  // is appended separately because a string literal passed to std::string ends at its first zero.
  std::string alphabet = "0 1 29@@__\r\n\r\n\x1A"
                         "\xEF\xBB\xBF"
                         "\xFE\xFF"
                         "AZ";
  alphabet += '\0';
  // A fixed seed makes each run read the same 800 files.
  std::mt19937 random(12345);
  for (int round = 0; round < 800; ++round) {
    // Odd rounds begin with a valid header, so their reads get past the first-line check.
    std::string bytes = round % 2 ? "0 HEAD\n" : "";
    const int length = std::uniform_int_distribution<int>(0, 60)(random);
    for (int i = 0; i < length; ++i)
      bytes += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    test::RecordingFrontEnd fresh;
    GedcomReader r(fresh);
    r.KeepRawLines = round % 3 == 0;
    r.BlockSize = std::uniform_int_distribution<std::size_t>(1, 16)(random);
    // The result is not checked; only the shape of whatever was kept is checked.
    r.ReadGedcomFile(dir.write("random.ged", bytes).string());
    for (const auto& group : r.RecordGroups) {
      // Every kept group has at least one line and starts with a level-0 line.
      ASSERT_GT(group->Count(), 0);
      EXPECT_EQ(group->Get(0).Level, 0);
      for (int i = 0; i < group->Count(); ++i) {
        const JGEDRecord line = group->Get(i);
        // A line's tag and value together can never exceed the input size; a longer one would mean
        // bytes read from outside it.
        EXPECT_LE(line.Tag.size() + line.Value.size(), bytes.size());
      }
    }
  }
}

} // namespace
} // namespace kx
