// Colour texts, the colour codes' settings and dialog values, and the
// drawing rule.

#include <gtest/gtest.h>

#include "markers/ColorCodes.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

TEST(ColorTextTest, ReadsNamesHexAndDefault) {
  struct Case {
    const char* text;
    std::optional<Rgb> color;
  };
  // Names match case-insensitively; "$" hex and decimal read as 00BBGGRR, so "$00336699" gives red
  // 0x99 and "255" pure red; empty, DEFAULT, unknown names, bad hex and -1 give no colour.
  const Case cases[] = {
      {"DEFAULT", std::nullopt},
      {"", std::nullopt},
      {"clRed", Rgb{255, 0, 0}},
      {"CLNAVY", Rgb{0, 0, 128}},
      {"clMoneyGreen", Rgb{192, 220, 192}},
      {"$00336699", Rgb{0x99, 0x66, 0x33}},
      {"$0000ff", Rgb{255, 0, 0}},
      {"255", Rgb{255, 0, 0}},
      {"$FF000005", std::nullopt}, // a system colour: the control's own
      {"clNoSuchColour", std::nullopt},
      {"$12G", std::nullopt},
      {"-1", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColorFromText(c.text), c.color) << c.text;
}

// One reader serves the settings and the window: a control colour is told
// by its number, which the window looks up in its palette.
TEST(ColorTextTest, ControlColoursAreKnownByNameAndNumber) {
  using Kind = ColorTextValue::Kind;
  struct Case {
    const char* text;
    Kind kind;
    int control;
  };
  // A high byte of $FF or $80 marks a control colour numbered by the low byte; any other nonzero
  // high byte or a value wider than 32 bits gives Default; text is trimmed and "0x" hex is read as
  // well.
  const Case cases[] = {
      {"clBtnFace", Kind::Control, 15}, {"CLWINDOWTEXT", Kind::Control, 8},
      {"$FF000005", Kind::Control, 5},  {"$80000008", Kind::Control, 8},
      {"-16777201", Kind::Control, 15}, // $FF00000F as a signed number
      {"0x000000FF", Kind::Color, 0},   {"$01000000", Kind::Default, 0},
      {"$1FF000000", Kind::Default, 0}, {" clRed ", Kind::Color, 0},
  };
  for (const Case& c : cases) {
    const ColorTextValue parsed = ParseColorText(c.text);
    EXPECT_EQ(parsed.What, c.kind) << c.text;
    if (c.kind == Kind::Control) {
      EXPECT_EQ(parsed.Control, c.control) << c.text;
    }
  }
}

TEST(ColorTextTest, WritesNamesWhereTheyExistElseHex) {
  // Names are written only for exact matches; the loop checks that colours without a name
  // round-trip through hex.
  EXPECT_EQ(ColorToText(Rgb{255, 0, 0}), "clRed");
  EXPECT_EQ(ColorToText(Rgb{0, 128, 128}), "clTeal");
  EXPECT_EQ(ColorToText(Rgb{0x99, 0x66, 0x33}), "$00336699");
  EXPECT_EQ(ColorToText(std::nullopt), "DEFAULT");
  for (const Rgb color : {Rgb{1, 2, 3}, Rgb{255, 255, 255}, Rgb{0xA0, 0xA0, 0xA4}})
    EXPECT_EQ(ColorFromText(ColorToText(color)), color);
}

class ColorCodeSettingsTest : public ::testing::Test {
protected:
  test::TempDir dir;
  test::RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  // Each test starts from fresh default codes.
  std::vector<JColorCode> codes = MakeColorCodes();
};

TEST_F(ColorCodeSettingsTest, DefaultsNameCodesByNumber) {
  // Seven codes: "Reset" at index 0 and user codes 1 to 6, each named by its number.
  ASSERT_EQ(codes.size(), 7u);
  EXPECT_EQ(codes[0].Name, "Reset");
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(codes[n].Number, n);
    EXPECT_EQ(codes[n].Name.str(), std::to_string(n));
    EXPECT_EQ(codes[n].BackColor, "DEFAULT");
    EXPECT_EQ(codes[n].FontColor, "DEFAULT");
    EXPECT_FALSE(codes[n].Bold);
  }
}

TEST_F(ColorCodeSettingsTest, LoadCopiesOnlySettingsWithValues) {
  settings.SetSetting("ColorCodeFG2", "clRed");
  settings.SetSetting("ColorCodeNM2", "Brick");
  // "-1" is read as bold.
  settings.SetSetting("ColorCodeBold2", "-1");
  settings.SetSetting("ColorCodeBG3", "$00FFEEDD");
  for (int n = 0; n <= 7; ++n) // 0 and 7 are no user codes: ignored
    LoadColorCode(codes, n, settings);
  EXPECT_EQ(codes[2].FontColor, "clRed");
  EXPECT_EQ(codes[2].BackColor, "DEFAULT");
  // Settings without a value leave the defaults: code 2 keeps its back colour, code 3 its name and
  // bold.
  EXPECT_EQ(codes[2].Name, "Brick");
  EXPECT_TRUE(codes[2].Bold);
  EXPECT_EQ(codes[3].BackColor, "$00FFEEDD");
  EXPECT_EQ(codes[3].Name, "3");
  EXPECT_FALSE(codes[3].Bold);
  EXPECT_EQ(codes[0].Name, "Reset");
}

TEST_F(ColorCodeSettingsTest, DialogOkStoresAndWritesTheFourSettings) {
  ColorCodeDialogValues values = DialogValuesOf(codes[4]);
  EXPECT_EQ(values, (ColorCodeDialogValues{"4", false, std::nullopt, std::nullopt}));
  values.Name = "   "; // cleared: named by its number
  values.Bold = true;
  values.Font = Rgb{255, 0, 0};
  values.Back = Rgb{0x11, 0x22, 0x33};
  ApplyDialogValues(codes, 4, values, settings);
  EXPECT_EQ(codes[4].Name, "4");
  EXPECT_EQ(settings.GetSetting("ColorCodeFG4"), "clRed");
  // Bytes are written in BGR order: red 0x11, green 0x22 and blue 0x33 give "$00332211".
  EXPECT_EQ(settings.GetSetting("ColorCodeBG4"), "$00332211");
  EXPECT_EQ(settings.GetSetting("ColorCodeNM4"), "4");
  EXPECT_EQ(settings.GetSetting("ColorCodeBold4"), "-1");

  std::vector<JColorCode> reloaded = MakeColorCodes();
  LoadColorCode(reloaded, 4, settings);
  // The four settings written must reload to the same dialog values.
  EXPECT_EQ(DialogValuesOf(reloaded[4]), DialogValuesOf(codes[4]));

  // Reset values write "DEFAULT" colours and "0" for bold.
  ApplyDialogValues(codes, 4, ResetDialogValues(4), settings);
  EXPECT_EQ(settings.GetSetting("ColorCodeFG4"), "DEFAULT");
  EXPECT_EQ(settings.GetSetting("ColorCodeBold4"), "0");
}

TEST_F(ColorCodeSettingsTest, DrawingRuleAndMenuItems) {
  codes[1].FontColor = "clRed";
  codes[1].Bold = true;
  codes[2].BackColor = "clYellow";
  // Code 0 and numbers outside 1 to 6 give the empty style.
  EXPECT_EQ(StyleOfCode(0, codes), ColorCodeStyle{});
  EXPECT_EQ(StyleOfCode(1, codes), (ColorCodeStyle{Rgb{255, 0, 0}, std::nullopt, true}));
  EXPECT_EQ(StyleOfCode(2, codes), (ColorCodeStyle{std::nullopt, Rgb{255, 255, 0}, false}));
  EXPECT_EQ(StyleOfCode(7, codes), ColorCodeStyle{});
  EXPECT_EQ(StyleOfCode(-1, codes), ColorCodeStyle{});

  // The name is padded with three spaces on each side.
  EXPECT_EQ(ColorCodeMenuText(codes[3]), "   3   ");
  // Width is 6 per character of the longest name; "Reset" has 5, so 30.
  EXPECT_EQ(ColorCodeMenuWidth(codes), 6 * 5); // "Reset"
  codes[0].Name = "";
  for (JColorCode& code : codes)
    if (code.Number > 0) code.Name = "x";
  // With one-character names the width still counts two characters: 12.
  EXPECT_EQ(ColorCodeMenuWidth(codes), 12); // at least two characters
}

} // namespace
} // namespace kx
