/*
 * Tests the conversion between ANSEL bytes and UTF-8 in both directions. Combining marks that come
 * before their letter in ANSEL must follow it in decomposed UTF-8, and marks with no letter ride
 * on a no-break space. Special letters and undefined bytes have fixed results, and UTF-8 that
 * ANSEL cannot hold becomes question marks. Failures are shown through Hex so the wrong byte is
 * visible.
 */
#include "gedcom/AnselText.h"

#include <gtest/gtest.h>

#include <string>

namespace kx {
namespace {

// Shows bytes as hex, so a failure tells which byte went wrong.
std::string Hex(const std::string& bytes) {
  // Printable ASCII is kept as is, and every other byte becomes a backslash, an x and two
  // upper-case hex digits, high nibble first; for example, byte 0x0D gives \x0D.
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else {
      out += "\\x";
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
  }
  return out;
}

struct Case {
  const char* what;
  std::string ansel;
  std::string utf8; // marks after their letter, decomposed
};

TEST(AnselTextTest, MarksMoveBehindTheirLetter) {
  // Literals are split after a hex escape because a \x escape would otherwise swallow a following
  // letter that is also a hex digit, such as e, a, c or A.
  const Case cases[] = {
      {"acute",
       "Jos\xE2"
       "e",
       "Jose\u0301"},
      {"grave",
       "\xE1"
       "a la",
       "a\u0300 la"},
      {"umlaut", "M\xE8uller", "Mu\u0308ller"},
      {"cedilla",
       "Fran\xF0"
       "cois",
       "Franc\u0327ois"},
      {"ring",
       "\xEA"
       "Angstr\xE8om",
       "A\u030Angstro\u0308m"},
      {"caron", "\xE9Sekera", "S\u030Cekera"},
      {"tilde", "Pe\xE4na", "Pen\u0303a"},
      {"ogonek and dot above",
       "\xF1"
       "a\xE7z",
       "a\u0328z\u0307"},
      {"double acute", "Erd\xEEos", "Erdo\u030Bs"},
      {"two marks keep their order", "\xE5\xE8u", "u\u0304\u0308"},
      {"three marks",
       "\xF2\xE3\xE1"
       "a",
       "a\u0323\u0302\u0300"},
      {"mark on a special letter", "\xE2\xA2", "\u00D8\u0301"},
      {"mark on a digit",
       "\xE5"
       "1",
       "1\u0304"},
      {"ligature halves", "\xEBt\xECs", "t\uFE20s\uFE21"},
      {"every mark of the set",
       "\xE0x\xE1x\xE2x\xE3x\xE4x\xE5x\xE6x\xE7x\xE8x\xE9x\xEAx\xEBx\xECx\xEDx\xEEx\xEFx"
       "\xF0x\xF1x\xF2x\xF3x\xF4x\xF5x\xF6x\xF7x\xF8x\xF9x\xFAx\xFBx\xFCx\xFEx",
       "x\u0309x\u0300x\u0301x\u0302x\u0303x\u0304x\u0306x\u0307x\u0308x\u030Cx\u030Ax\uFE20"
       "x\uFE21x\u0315x\u030Bx\u0310x\u0327x\u0328x\u0323x\u0324x\u0325x\u0333x\u0332x\u0326"
       "x\u031Cx\u032Ex\uFE22x\uFE23x\u0338x\u0313"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AnselToUtf8(c.ansel), c.utf8) << c.what;
}

// A mark followed by the end of the text, a space, CR LF or a tab has no letter, so the UTF-8 side
// gives it a no-break space to sit on, and several marks keep their order.
TEST(AnselTextTest, MarksWithoutALetterSitOnANoBreakSpace) {
  const Case cases[] = {
      {"at the end", "Jos\xE2", "Jos\u00A0\u0301"},
      {"before a space", "a\xE8 b", "a\u00A0\u0308 b"},
      {"before CR LF", "x\xE1\xE2\r\ny", "x\u00A0\u0300\u0301\r\ny"},
      {"before a tab", "\xE9\tz", "\u00A0\u030C\tz"},
      {"alone", "\xF0", "\u00A0\u0327"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AnselToUtf8(c.ansel), c.utf8) << c.what;
}

TEST(AnselTextTest, SpecialCharacters) {
  const Case cases[] = {
      {"A1-AE", "\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE",
       "\u0141\u00D8\u0110\u00DE\u00C6\u0152\u02B9\u00B7\u266D\u00AE\u00B1\u01A0\u01AF\u02BC"},
      {"B0-BF", "\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBC\xBD\xBE\xBF",
       "\u02BB\u0142\u00F8\u0111\u00FE\u00E6\u0153\u02BA\u0131\u00A3\u00F0\u01A1\u01B0\u25A1"
       "\u25A0"},
      {"C0-C6", "\xC0\xC1\xC2\xC3\xC4\xC5\xC6", "\u00B0\u2113\u2117\u00A9\u266F\u00BF\u00A1"},
      {"GEDCOM eszett and midline e, o",
       "Stra\xCF"
       "e \xCD\xCE",
       "Stra\u00DFe eo"},
      {"MARC eszett and euro", "\xC7\xC8", "\u00DF\u20AC"},
      {"names", "\xA1\xE2od\xB2 \xB5sir \xB6uvre Gro\xCF",
       "\u0141o\u0301d\u00F8 \u00E6sir "
       "\u0153uvre Gro\u00DF"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AnselToUtf8(c.ansel), c.utf8) << c.what;
}

TEST(AnselTextTest, UndefinedBytesBecomeReplacementCharacters) {
  // Each listed byte sits between two ASCII letters, so only that byte may turn into the
  // replacement character; std::hex prints it in hex on failure.
  for (int b : {0x80, 0x81, 0x9F, 0xA0, 0xAF, 0xBB, 0xC9, 0xCC, 0xD0, 0xDF, 0xFD, 0xFF}) {
    const std::string ansel = std::string("a") + static_cast<char>(b) + "b";
    EXPECT_EQ(AnselToUtf8(ansel), "a\uFFFDb") << std::hex << b;
  }
  // A mark still lands on the character that follows, even an undefined one.
  EXPECT_EQ(AnselToUtf8("\xE2\xFF"), "\uFFFD\u0301");
}

TEST(AnselTextTest, AsciiPassesUnchanged) {
  // All 128 ASCII bytes, NUL included, must pass unchanged both ways.
  std::string all;
  for (int b = 0; b < 0x80; ++b)
    all.push_back(static_cast<char>(b));
  EXPECT_EQ(AnselToUtf8(all), all);
  EXPECT_EQ(Utf8ToAnsel(all), all);
}

// Precomposed letters are split into base and marks and written marks first; decomposed input
// gives the same bytes, as the acute and decomposed-input cases show.
TEST(AnselTextTest, ComposedLettersAreWrittenMarksFirst) {
  const Case cases[] = {
      {"acute",
       "Jos\xE2"
       "e",
       "Jos\u00E9"},
      {"umlaut and cedilla",
       "M\xE8uller Fran\xF0"
       "cois",
       "M\u00FCller Fran\u00E7ois"},
      {"two marks", "\xE8\xE5u", "\u01D6"}, // u with diaeresis and macron
      {"ring",
       "\xEA"
       "A",
       "\u00C5"},
      {"Angstrom sign",
       "\xEA"
       "A",
       "\u212B"},
      {"Vietnamese",
       "\xF2\xE3"
       "a",
       "\u1EAD"},                                             // a with dot below and circumflex
      {"horn letter keeps its letter", "\xE2\xBC", "\u1EDB"}, // o with horn and acute
      {"mark on a special letter", "\xE2\xA2", "\u01FE"},
      {"specials", "\xA1\xB1\xA2\xB2\xA3\xA4\xA5\xA6\xB8\xB9\xC3\xAA\xCF",
       "\u0141\u0142\u00D8\u00F8\u0110\u00DE\u00C6\u0152\u0131\u00A3\u00A9\u00AE\u00DF"},
      {"decomposed input",
       "\xE2"
       "e",
       "e\u0301"},
      {"horn as a mark", "\xE2\xBC", "o\u031B\u0301"},
      {"marks carried by a no-break space", "a\xE8 b", "a\u00A0\u0308 b"},
      {"carried marks before a letter stay apart", "\xE8 b", "\u00A0\u0308b"},
      {"marks at the start stay apart too", "\xE2 a", "\u0301a"},
  };
  // The no-break space carrier is not written; a mark with no letter of its own is followed by a
  // space when a letter comes next, so it does not join that letter.
  for (const auto& c : cases)
    EXPECT_EQ(Hex(Utf8ToAnsel(c.utf8)), Hex(c.ansel)) << c.what;
}

TEST(AnselTextTest, WhatAnselCannotHoldBecomesQuestionMarks) {
  // A whole character ANSEL lacks gives one question mark, even the four-byte emoji, and a letter
  // ANSEL lacks takes its following mark into that one; the overlong, surrogate and stray-byte
  // cases give one per byte.
  const Case cases[] = {
      {"Cyrillic", "?????", "\u0418\u0432\u0430\u043D\u043E"},
      {"Greek letter with its mark", "?", "\u03AC"},
      {"Greek letter and a mark ANSEL has", "?", "\u03B1\u0301"},
      {"a mark ANSEL lacks", "a?", "a\u0335"},
      {"a letter ANSEL lacks", "?", "\u0180"},
      {"bare no-break space", "a?b", "a\u00A0b"},
      {"invalid UTF-8", "a?(b",
       "a\xC3\x28"
       "b"},
      {"stray continuation bytes", "a??", "a\x80\xBF"},
      {"cut sequence", "x?", "x\xE2\x82"},
      {"overlong", "??", "\xC0\xAF"},
      {"surrogate", "???", "\xED\xA0\x80"},
      {"emoji", "?", "\U0001F600"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Hex(Utf8ToAnsel(c.utf8)), Hex(c.ansel)) << c.what;
}

// Text read from an ANSEL file and written back, as a to-do or comment is,
// keeps its bytes.
TEST(AnselTextTest, RoundTripKeepsTheBytes) {
  // Each text goes from ANSEL to UTF-8 and back, and the bytes must come out equal, including
  // trailing and carried marks and the special letters.
  const std::string texts[] = {
      "Jos\xE2"
      "e M\xE8uller",
      "\xE5\xE8u \xF2\xE3"
      "a",
      "\xA1\xB1\xA2\xB2\xA3\xB3\xA4\xB4\xA5\xB5\xA6\xB6\xB8\xB9\xBA\xC0\xC3\xAA\xCF",
      "trailing\xE2",
      "\xE8 space",
      "line\xE1\r\nnext",
      "\xEBt\xECs",
      "\xE2\xBC\xE1\xAD",
      "\xBE\xBF\xC1\xC2\xC4\xC5\xC6\xA7\xB7\xAE\xB0\xA8\xA9\xAB",
  };
  for (const auto& text : texts)
    EXPECT_EQ(Hex(Utf8ToAnsel(AnselToUtf8(text))), Hex(text));
}

} // namespace
} // namespace kx
