#pragma once
// The seven colour codes (index 0 = none, "Reset"; 1 to 6 the user's
// own): their defaults, their four settings each ("ColorCodeFG", "ColorCodeBG",
// "ColorCodeNM", "ColorCodeBold" + n), the colour-code dialog's values and
// the drawing rule every view that shows a person's name follows.
//
// The table itself lives for the whole run in BrowseSession::ColorCodes.
// Pure functions over it; user-interface thread like the settings.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "markers/ColorText.h"
#include "model/JColorCode.h"

namespace kx {

class Settings;

inline constexpr int kColorCodeCount = 7;

// Number = index, Name "Reset" for 0 and the number for 1 to 6, both
// colours "DEFAULT", not bold.
std::vector<JColorCode> MakeColorCodes();

// Copies every setting of code n (1 to 6) that has a value into codes[n];
// Bold is the "ColorCodeBold" setting read as a boolean, false when missing.
// Codes outside 1 to 6 are left alone.
void LoadColorCode(std::vector<JColorCode>& codes, int n, const Settings& settings);

// How a person with the code is drawn: nothing set means the control's
// own colours (code 0, a code outside the table, or "DEFAULT").
struct ColorCodeStyle {
  std::optional<Rgb> Font;
  std::optional<Rgb> Back;
  bool Bold = false;
  bool operator==(const ColorCodeStyle&) const = default;
};
ColorCodeStyle StyleOfCode(int code, std::span<const JColorCode> codes);

// The owner-drawn colour-code menu items: three blanks around the name, and
// a width of 6 x the longest name of the seven (at least 2 characters).
std::string ColorCodeMenuText(const JColorCode& code);
int ColorCodeMenuWidth(std::span<const JColorCode> codes);

// The colour-code dialog ("Kinvex Color Code") without its widgets. A
// colour left at the control's own (the button face, the window text) is
// nullopt and is kept as "DEFAULT".
struct ColorCodeDialogValues {
  std::string Name;
  bool Bold = false;
  std::optional<Rgb> Back;
  std::optional<Rgb> Font;
  bool operator==(const ColorCodeDialogValues&) const = default;
};
// What the dialog shows for code n when it opens.
ColorCodeDialogValues DialogValuesOf(const JColorCode& code);
// "&Reset": own colours, not bold, named by its number.
ColorCodeDialogValues ResetDialogValues(int n);
// "OK": stores the values in codes[n] (a name that is blank once trimmed
// becomes the number) and writes the code's four settings.
void ApplyDialogValues(std::vector<JColorCode>& codes, int n, const ColorCodeDialogValues& values,
                       Settings& settings);

} // namespace kx
