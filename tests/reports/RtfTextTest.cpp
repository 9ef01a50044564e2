/*
 * Checks the text layer that reports use: how RtfText escapes or converts bytes for each GEDCOM
 * character set, letter composition, file names made safe and short, lower-case Roman numerals,
 * and the fixed RTF codes and footer. Each test calls the function directly on literal input and
 * compares the exact output.
 */
#include "reports/RtfText.h"

#include <gtest/gtest.h>

#include "reports/JRTF.h"
#include "reports/RomanNumeral.h"
#include "reports/SafeFileName.h"

namespace kx {
namespace {

// Backslash and braces gain a backslash, a tab becomes \tab and a space, other control bytes
// vanish, and CR LF stays. Worked: U+FF21 is 65313, printed as 65313 - 65536 = -223; U+1F600
// splits into D83D and DE00, printed as -10179 and -8704. Bad UTF-8 falls back byte by byte, so F5
// gives 245 and each 80 gives the euro sign, 8364.
TEST(RtfTextTest, EscapesPerCharacterSet) {
  struct Case {
    FileCharacterSet set;
    std::string in;
    std::string out;
  } cases[] = {
      {FileCharacterSet::Windows1252, "a\\b{c}d", "a\\\\b\\{c\\}d"},
      {FileCharacterSet::Windows1252, "Dolor\xE8s", "Dolor\\'e8s"},
      {FileCharacterSet::Windows1252, "\x80 \xFF", "\\'80 \\'ff"},
      {FileCharacterSet::Windows1252, "a\tb\x01\r\n", "a\\tab b\r\n"},
      {FileCharacterSet::Utf8, "Hl\xC3\xB6\xC3\xB0vir", "Hl\\u246?\\u240?vir"},
      {FileCharacterSet::Utf8, "\xE2\x82\xAC{", "\\u8364?\\{"},
      // Above U+7FFF the number is negative; above U+FFFF two surrogates.
      {FileCharacterSet::Utf8, "\xEF\xBC\xA1", "\\u-223?"},
      {FileCharacterSet::Utf8, "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
      // Not UTF-8 after all: the byte is read as Windows-1252.
      {FileCharacterSet::Utf8, "Dolor\xE8s", "Dolor\\u232?s"},
      // Nor is a lead byte past F4 or an overlong form, whatever follows.
      {FileCharacterSet::Utf8, "\xF5\x80\x80", "\\u245?\\u8364?\\u8364?"},
      {FileCharacterSet::Utf8, "\xE0\x80\x80", "\\u224?\\u8364?\\u8364?"},
      // ANSEL marks go before their letter; they come out composed.
      {FileCharacterSet::Ansel,
       "Dolor\xE1"
       "es",
       "Dolor\\u232?s"},
      {FileCharacterSet::Ansel, "Hl\xE8o\xBAvir", "Hl\\u246?\\u240?vir"},
      {FileCharacterSet::Ansel, "plain {x}", "plain \\{x\\}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RtfText(c.set).Escape(c.in), c.out) << c.in;
}

// The same conversions to UTF-8 without RTF escapes: tab, CR, LF and other control bytes are all
// dropped, and a Windows-1252 byte with no letter, 81, disappears.
TEST(RtfTextTest, PlainUtf8PerCharacterSet) {
  struct Case {
    FileCharacterSet set;
    std::string in;
    std::string out;
  } cases[] = {
      {FileCharacterSet::Windows1252, "Ren\xE9", "Ren\xC3\xA9"},
      {FileCharacterSet::Windows1252, "\x80\x81x", "\xE2\x82\xACx"},
      {FileCharacterSet::Ansel,
       "Ren\xE2"
       "e",
       "Ren\xC3\xA9"},
      {FileCharacterSet::Utf8, "Ren\xC3\xA9", "Ren\xC3\xA9"},
      // Not UTF-8 after all: the byte is read as Windows-1252.
      {FileCharacterSet::Utf8, "Ren\xE9", "Ren\xC3\xA9"},
      {FileCharacterSet::Utf8, "a\tb\x01\x02\r\nc", "abc"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RtfText(c.set).PlainUtf8(c.in), c.out) << c.in;
}

TEST(RtfTextTest, ComposesOnlyWhatUnicodeHas) {
  EXPECT_EQ(ComposeLatin(U'e', 0x301), U'\u00E9');
  EXPECT_EQ(ComposeLatin(U'A', 0x30A), U'\u00C5');
  // No precomposed q with an acute accent exists, and 0 says so.
  EXPECT_EQ(ComposeLatin(U'q', 0x301), 0u);
}

TEST(RtfTextTest, SafeFileNameReplacesTheSixCharacters) {
  EXPECT_EQ(SafeFileName("a/b:c\\d*e\"f?g<h>i|j"), "a_b_c_d_e_f_g<h>i|j");
  EXPECT_EQ(SafeFileName("FGS_JohnSmithI:1.RTF"), "FGS_JohnSmithI_1.RTF");
}

TEST(RtfTextTest, LongNamesAreShortenedKeepingTheExtension) {
  EXPECT_EQ(ShortenFileName("short.RTF"), "short.RTF");
  const std::string longName = std::string(300, 'x') + ".RTF";
  // Names are cut to 255 bytes with the extension kept: 251 x and .RTF.
  EXPECT_EQ(ShortenFileName(longName), std::string(251, 'x') + ".RTF");
  // Never inside a UTF-8 letter: "ö" is two bytes.
  std::string accents;
  for (int i = 0; i < 200; ++i)
    accents += "\xC3\xB6";
  const std::string cut = ShortenFileName(accents + ".RTF");
  // 400 bytes of two-byte letters: a cut at 251 would split a letter, so it falls at 250 and the
  // name is 254 bytes.
  EXPECT_EQ(cut, accents.substr(0, 250) + ".RTF");
}

TEST(RtfTextTest, RomanNumeralsPastThirty) {
  const std::pair<int, const char*> cases[] = {
      {1, "i"},      {4, "iv"},    {9, "ix"},    {14, "xiv"},       {30, "xxx"}, {31, "xxxi"},
      {32, "xxxii"}, {49, "xlix"}, {99, "xcix"}, {1994, "mcmxciv"}, {0, ""}};
  // Zero gives the empty string.
  for (const auto& [n, text] : cases)
    EXPECT_EQ(LowerRoman(n), text) << n;
}

TEST(RtfTextTest, ControlWordsAndFooters) {
  const JRTF& rtf = RtfCodes();
  EXPECT_EQ(rtf.Box2, "{\\f4\\u9744 q} ");
  // FS[n] is \fs of twice n, since RTF font sizes count half-points.
  EXPECT_EQ(rtf.FS[4], "\\fs8");
  EXPECT_EQ(rtf.FS[50], "\\fs100");
  EXPECT_EQ(rtf.CF9, "\\cf9");
  EXPECT_EQ(FooterB("x.ged"),
            "{\\footer {\\b \\tqr\\tlth\\tx10720 \\tab \\tab \\par} \\fs20 Created by Kinvex "
            "from x.ged on {\\field{\\*\\fldinst {\\fs20 DATE}}{\\fldrslt {\\fs20 \\chdate}}} "
            "\\tqr\\tx10000 \\tab p. \\chpgn  of "
            "{\\field{\\*\\fldinst {\\fs20 NUMPAGES}}}  \\par \\par }");
}

} // namespace
} // namespace kx
