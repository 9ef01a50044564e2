/*
 * Turns a colour text into a QColor by parsing it with ParseColorText and acting on the kind of
 * value that comes back. A literal colour is built from its red, green and blue parts. A control
 * colour number is looked up in a fixed table that gives a palette group and role for each number,
 * and the colour is read from the palette passed in. "DEFAULT", any number missing from the table
 * and any other result return the caller's fallback.
 */
#include "ui/markers/ColorText.h"

#include <array>

#include "markers/ColorText.h"

namespace kx::ui {
namespace {

// Where the palette keeps each control colour, by its number.
struct ControlRole {
  int number;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// Only these 18 numbers are mapped, so control numbers 10 to 12, 19, 21 to 23 and any number above
// 24 return the fallback.
constexpr std::array<ControlRole, 18> kControlRoles = {{
    {0, QPalette::Active, QPalette::Button},           // clScrollBar
    {1, QPalette::Active, QPalette::Window},           // clBackground
    {2, QPalette::Active, QPalette::Highlight},        // clActiveCaption
    {3, QPalette::Inactive, QPalette::Highlight},      // clInactiveCaption
    {4, QPalette::Active, QPalette::Window},           // clMenu
    {5, QPalette::Active, QPalette::Base},             // clWindow
    {6, QPalette::Active, QPalette::Shadow},           // clWindowFrame
    {7, QPalette::Active, QPalette::WindowText},       // clMenuText
    {8, QPalette::Active, QPalette::Text},             // clWindowText
    {9, QPalette::Active, QPalette::HighlightedText},  // clCaptionText
    {13, QPalette::Active, QPalette::Highlight},       // clHighlight
    {14, QPalette::Active, QPalette::HighlightedText}, // clHighlightText
    {15, QPalette::Active, QPalette::Button},          // clBtnFace
    {16, QPalette::Active, QPalette::Dark},            // clBtnShadow
    {17, QPalette::Disabled, QPalette::Text},          // clGrayText
    {18, QPalette::Active, QPalette::ButtonText},      // clBtnText
    {20, QPalette::Active, QPalette::Light},           // clBtnHighlight
    {24, QPalette::Active, QPalette::ToolTipBase},     // clInfoBk
}};

} // namespace

QColor SilverColor() {
  return QColor(0xC0, 0xC0, 0xC0);
}

QColor ColorFromText(std::string_view text, const QPalette& palette, const QColor& fallback) {
  const ColorTextValue parsed = ParseColorText(text);
  switch (parsed.What) {
  case ColorTextValue::Kind::Color:
    // The parsed value has already been split into its parts, so the 00BBGGRR byte order plays no
    // part here.
    return QColor(parsed.Color.Red, parsed.Color.Green, parsed.Color.Blue);
  case ColorTextValue::Kind::Control:
    // The search is linear and the first match wins; for example, control 17 reads the Disabled
    // group's Text colour rather than an Active one.
    for (const ControlRole& control : kControlRoles)
      if (control.number == parsed.Control) return palette.color(control.group, control.role);
    return fallback;
  case ColorTextValue::Kind::Default:
    // Falls through to the final return, which also covers any value outside the three kinds.
    break;
  }
  return fallback;
}

} // namespace kx::ui
