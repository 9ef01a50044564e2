/*
 * Tests how the character set of a GEDCOM file is detected in three ways: CharacterSetOfHead on
 * text held in memory, DetectCharacterSet on a file on disk, and CharacterSetNamed on a bare CHAR
 * value. One table of headers feeds both the in-memory and the on-disk tests, so the two paths
 * must give the same answers. Windows-1252 is the answer whenever nothing selects UTF-8 or ANSEL.
 * Further tests cover UTF-16 and UTF-32 input, paths that cannot be read, CHAR lines cut by a
 * block end, and the kCharacterSetHeadLimit on how much of the head is read.
 */
#include "gedcom/FileCharacterSet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/gedcom/UnicodeTestText.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

using CS = FileCharacterSet;

// Gives a readable name for failure output. Any value outside the three enumerators prints as "?".
const char* NameOf(CS set) {
  switch (set) {
  case CS::Windows1252:
    return "Windows-1252";
  case CS::Utf8:
    return "UTF-8";
  case CS::Ansel:
    return "ANSEL";
  }
  return "?";
}

struct HeadCase {
  const char* what;
  std::string head;
  CS expected;
};

// Each header in LF form; the test also runs it with CR LF and CR line ends.
const std::vector<HeadCase>& HeadCases() {
  // Built once and shared by both header tests. The fallback cases show that the header ends at
  // the first level-0 record or at a Ctrl-Z, so a CHAR line after either is not seen. A CHAR at
  // level 2, a missing value, "UTF-8X" and empty text also fall back. A UTF-8 byte-order mark
  // decides before any CHAR line is read.
  static const std::vector<HeadCase> cases = {
      {"UTF-8", "0 HEAD\n1 SOUR X\n1 CHAR UTF-8\n0 @I1@ INDI\n", CS::Utf8},
      {"UTF8 lower case", "0 HEAD\n1 CHAR utf8\n0 TRLR\n", CS::Utf8},
      {"ANSEL", "0 HEAD\n1 GEDC\n2 VERS 5.5\n1 CHAR ANSEL\n2 VERS 1\n0 TRLR\n", CS::Ansel},
      {"ASCII", "0 HEAD\n1 CHAR ASCII\n0 TRLR\n", CS::Windows1252},
      {"ANSI", "0 HEAD\n1 CHAR ANSI\n0 TRLR\n", CS::Windows1252},
      {"IBMPC", "0 HEAD\n1 CHAR IBMPC\n0 TRLR\n", CS::Windows1252},
      {"no CHAR line", "0 HEAD\n1 SOUR X\n0 @I1@ INDI\n1 NAME A\n", CS::Windows1252},
      {"CHAR after the header", "0 HEAD\n1 SOUR X\n0 @N1@ NOTE\n1 CHAR UTF-8\n", CS::Windows1252},
      {"CHAR below level 1", "0 HEAD\n1 SOUR X\n2 CHAR UTF-8\n0 TRLR\n", CS::Windows1252},
      {"CHAR with no value", "0 HEAD\n1 CHAR\n0 TRLR\n", CS::Windows1252},
      {"blanks around", "0 HEAD\n  1   CHAR   ANSEL  \n0 TRLR\n", CS::Ansel},
      {"blank lines", "0 HEAD\n\n\n1 CHAR UTF-8\n", CS::Utf8},
      {"header without end", "0 HEAD\n1 SOUR X\n1 CHAR ANSEL", CS::Ansel},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "0 HEAD\n1 SOUR X\n0 TRLR\n",
       CS::Utf8},
      {"byte-order mark outranks CHAR",
       "\xEF\xBB\xBF"
       "0 HEAD\n1 CHAR ANSEL\n0 TRLR\n",
       CS::Utf8},
      {"Ctrl-Z ends the text",
       "0 HEAD\n1 SOUR X\n\x1A"
       "1 CHAR UTF-8\n",
       CS::Windows1252},
      {"a CHAR value that only begins with UTF-8", "0 HEAD\n1 CHAR UTF-8X\n0 TRLR\n",
       CS::Windows1252},
      {"empty", "", CS::Windows1252},
  };
  return cases;
}

// Replaces each '\n' with the given end and copies every other byte. For example, "a\nb" with
// "\r\n" becomes "a\r\nb".
std::string WithLineEnds(const std::string& text, const std::string& end) {
  std::string out;
  for (char c : text)
    if (c == '\n')
      out += end;
    else
      out.push_back(c);
  return out;
}

TEST(FileCharacterSetTest, HeaderDecidesInEveryLineEnding) {
  // The 18 cases, under each of four line ends, give 72 checks, including the reversed "\n\r" end.
  for (const char* end : {"\n", "\r\n", "\r", "\n\r"})
    for (const auto& c : HeadCases()) {
      const std::string head = WithLineEnds(c.head, end);
      EXPECT_STREQ(NameOf(CharacterSetOfHead(head)), NameOf(c.expected))
          << c.what << " with line end " << testing::PrintToString(std::string(end));
    }
}

TEST(FileCharacterSetTest, FileOnDiskGivesTheSameAnswer) {
  test::TempDir dir;
  int n = 0;
  for (const auto& c : HeadCases()) {
    // Each case gets its own file, f0.ged, f1.ged and so on, written only with CR LF ends.
    const auto path = dir.write("f" + std::to_string(n++) + ".ged", WithLineEnds(c.head, "\r\n"));
    EXPECT_STREQ(NameOf(DetectCharacterSet(path.string())), NameOf(c.expected)) << c.what;
  }
}

// The reader turns UTF-16 and UTF-32 into UTF-8, so the CHAR line of such a
// file does not count.
TEST(FileCharacterSetTest, Utf16AndUtf32FilesAreUtf8) {
  test::TempDir dir;
  // Each case supplies an encoding form and whether a byte-order mark is written. The text's CHAR
  // ANSEL line must be ignored in favour of UTF-8.
  for (const test::UtfCase& c : test::EveryUtfCase()) {
    const std::string bytes =
        test::Encode("0 HEAD\r\n1 CHAR ANSEL\r\n0 TRLR\r\n", c.form, c.byteOrderMark);
    EXPECT_EQ(CharacterSetOfHead(bytes), CS::Utf8) << c.name;
    EXPECT_EQ(DetectCharacterSet(dir.write("wide.ged", bytes).string()), CS::Utf8) << c.name;
  }
  // 100 NUL bytes without a byte-order mark are not taken as wide text, and the result falls back
  // to Windows-1252.
  EXPECT_EQ(CharacterSetOfHead(std::string(100, '\0')), CS::Windows1252);
}

TEST(FileCharacterSetTest, UnreadableFileIsWindows1252) {
  test::TempDir dir;
  EXPECT_EQ(DetectCharacterSet((dir.path() / "missing.ged").string()), CS::Windows1252);
  EXPECT_EQ(DetectCharacterSet(dir.path().string()), CS::Windows1252); // a folder
  const std::string fifo = (dir.path() / "pipe.ged").string();
  // The FIFO has no writer, so a blocking open for reading would never return.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(DetectCharacterSet(fifo), CS::Windows1252); // and not opened: it would block
}

// The file is read in growing blocks; a CHAR line or a byte-order mark cut by
// a block's end must still be read whole.
TEST(FileCharacterSetTest, CharLineAcrossBlockEndsIsFound) {
  test::TempDir dir;
  // Block ends at 16 KiB (16384) and 48 KiB (49152).
  for (std::size_t blockEnd : {std::size_t(16) << 10, std::size_t(48) << 10}) {
    for (std::size_t shift = 0; shift < 16; ++shift) {
      // A long header note puts "1 CHAR UTF-8" around the block's end.
      const std::string start = "0 HEAD\r\n1 NOTE ";
      // start is 15 bytes long. With the note and the CR LF after it, "1 CHAR UTF-8" begins at
      // blockEnd − 8 + shift. Over shifts 0 to 15, the block end therefore falls at every point
      // inside the 12-byte line and its CR LF. For blockEnd 16384 and shift 0, the note is 16359
      // bytes long.
      const std::size_t noteLength = blockEnd - start.size() - 2 - 8 + shift;
      const std::string text = start + std::string(noteLength, 'x') +
                               "\r\n1 CHAR UTF-8\r\n0 TRLR\r\n" + std::string(100000, 'y');
      const auto path = dir.write("long.ged", text);
      EXPECT_EQ(DetectCharacterSet(path.string()), CS::Utf8) << blockEnd << " + " << shift;
    }
  }
}

TEST(FileCharacterSetTest, OnlyTheHeadOfTheFileCounts) {
  test::TempDir dir;
  // A header longer than the limit: its CHAR line lies beyond what is read.
  const std::string tooLong =
      "0 HEAD\n1 NOTE " + std::string(kCharacterSetHeadLimit, 'x') + "\n1 CHAR UTF-8\n0 TRLR\n";
  EXPECT_EQ(DetectCharacterSet(dir.write("toolong.ged", tooLong).string()), CS::Windows1252);
  // A header that just fits.
  const std::string fits = "0 HEAD\n1 NOTE " + std::string(kCharacterSetHeadLimit - 40, 'x') +
                           "\n1 CHAR ANSEL\n0 TRLR\n";
  EXPECT_EQ(DetectCharacterSet(dir.write("fits.ged", fits).string()), CS::Ansel);
}

TEST(FileCharacterSetTest, CharValuesByName) {
  // Case and surrounding blanks do not matter, "UTF8" without the hyphen counts as UTF-8, and
  // UNICODE maps to UTF-8. UTF-16 and an empty value fall back to Windows-1252.
  const std::pair<const char*, CS> cases[] = {
      {"UTF-8", CS::Utf8},       {"utf-8", CS::Utf8},         {"UTF8", CS::Utf8},
      {" Utf8 ", CS::Utf8},      {"ANSEL", CS::Ansel},        {"ansel", CS::Ansel},
      {"ANSI", CS::Windows1252}, {"ASCII", CS::Windows1252},  {"UNICODE", CS::Utf8},
      {"", CS::Windows1252},     {"UTF-16", CS::Windows1252},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(CharacterSetNamed(value), expected) << '"' << value << '"';
}

} // namespace
} // namespace kx
