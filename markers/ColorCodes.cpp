/*
 * Builds and edits the colour-code table, indexed by code number. It reads and writes each user
 * code's four settings under keys made from a stem and the number. From the table's entries it
 * derives drawing styles, menu texts and dialog values.
 */
#include "markers/ColorCodes.h"

#include <algorithm>

#include "search/match/TextRoutines.h"
#include "services/base/Settings.h"

namespace kx {

namespace {

// Key("ColorCodeFG", 3) gives "ColorCodeFG3".
std::string Key(const char* stem, int n) {
  return stem + std::to_string(n);
}

// True only for 1 to 6 that also lie inside codes, so code 0 and a short table are never written.
bool UserCode(int n, const std::vector<JColorCode>& codes) {
  return n >= 1 && n < kColorCodeCount && static_cast<std::size_t>(n) < codes.size();
}

} // namespace

std::vector<JColorCode> MakeColorCodes() {
  std::vector<JColorCode> codes(kColorCodeCount);
  for (int n = 0; n < kColorCodeCount; ++n) {
    codes[static_cast<std::size_t>(n)].Number = static_cast<std::uint8_t>(n);
    codes[static_cast<std::size_t>(n)].Name = n == 0 ? std::string("Reset") : std::to_string(n);
  }
  return codes;
}

void LoadColorCode(std::vector<JColorCode>& codes, int n, const Settings& settings) {
  if (!UserCode(n, codes)) return;
  JColorCode& code = codes[static_cast<std::size_t>(n)];
  // An empty setting keeps the default from MakeColorCodes.
  if (std::string value = settings.GetSetting(Key("ColorCodeFG", n)); !value.empty())
    code.FontColor = value;
  if (std::string value = settings.GetSetting(Key("ColorCodeBG", n)); !value.empty())
    code.BackColor = value;
  if (std::string value = settings.GetSetting(Key("ColorCodeNM", n)); !value.empty())
    code.Name = value;
  // Unlike the other three, Bold is always overwritten, with false when the setting is missing.
  code.Bold = settings.GetBool(Key("ColorCodeBold", n), false);
}

ColorCodeStyle StyleOfCode(int code, std::span<const JColorCode> codes) {
  ColorCodeStyle style;
  // Checks only the table's size, not kColorCodeCount; 0 and negative codes give the empty style.
  if (code <= 0 || static_cast<std::size_t>(code) >= codes.size()) return style;
  const JColorCode& definition = codes[static_cast<std::size_t>(code)];
  style.Font = ColorFromText(definition.FontColor.view());
  style.Back = ColorFromText(definition.BackColor.view());
  style.Bold = definition.Bold;
  return style;
}

std::string ColorCodeMenuText(const JColorCode& code) {
  return "   " + code.Name.str() + "   ";
}

int ColorCodeMenuWidth(std::span<const JColorCode> codes) {
  // Starting at 2 makes the width at least 12; with the default names the longest is "Reset", 5
  // characters, giving 30.
  std::size_t longest = 2;
  for (const JColorCode& code : codes)
    longest = std::max(longest, code.Name.view().size());
  return 6 * static_cast<int>(longest);
}

ColorCodeDialogValues DialogValuesOf(const JColorCode& code) {
  return {code.Name.str(), code.Bold, ColorFromText(code.BackColor.view()),
          ColorFromText(code.FontColor.view())};
}

ColorCodeDialogValues ResetDialogValues(int n) {
  return {std::to_string(n), false, std::nullopt, std::nullopt};
}

void ApplyDialogValues(std::vector<JColorCode>& codes, int n, const ColorCodeDialogValues& values,
                       Settings& settings) {
  if (!UserCode(n, codes)) return;
  JColorCode& code = codes[static_cast<std::size_t>(n)];
  code.FontColor = ColorToText(values.Font);
  code.BackColor = ColorToText(values.Back);
  // When the name is not blank, the untrimmed name is stored.
  code.Name = Trim(values.Name).empty() ? std::to_string(n) : values.Name;
  code.Bold = values.Bold;
  // A nullopt colour became "DEFAULT" above, so it is written as that text.
  settings.SetSetting(Key("ColorCodeFG", n), code.FontColor.view());
  settings.SetSetting(Key("ColorCodeBG", n), code.BackColor.view());
  settings.SetSetting(Key("ColorCodeNM", n), code.Name.view());
  settings.SetBool(Key("ColorCodeBold", n), code.Bold);
}

} // namespace kx
