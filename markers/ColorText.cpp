/*
 * Parses and writes colour texts. A text is tried against the named colours, then the control
 * colour names, and then as a number whose high byte chooses between a plain colour and a control
 * number. Writing goes the other way and prefers a name over hex. Packed values keep red in the
 * low byte.
 */
#include "markers/ColorText.h"

#include <array>
#include <cstdio>

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

struct NamedColor {
  std::string_view Name;
  std::uint32_t Value; // 00BBGGRR
};

// The named colours of the settings' colour texts.
constexpr std::array<NamedColor, 20> kNamedColors{{
    {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
}};

// Unpacks 00BBGGRR: 0x00FF8040 gives Red 0x40, Green 0x80, Blue 0xFF; the high byte is ignored.
Rgb FromValue(std::uint32_t value) {
  return Rgb{static_cast<std::uint8_t>(value & 0xFF),
             static_cast<std::uint8_t>((value >> 8) & 0xFF),
             static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

// The inverse of FromValue, always with a zero high byte.
std::uint32_t ValueOf(Rgb color) {
  return std::uint32_t(color.Red) | std::uint32_t(color.Green) << 8 |
         std::uint32_t(color.Blue) << 16;
}

// The control colours by name, with the number the "$FF0000nn" form carries.
struct ControlColor {
  std::string_view Name;
  // Lies in the same range as the low byte that a numeric control colour carries.
  int Number;
};
constexpr std::array<ControlColor, 18> kControlColors{{
    {"clScrollBar", 0},
    {"clBackground", 1},
    {"clActiveCaption", 2},
    {"clInactiveCaption", 3},
    {"clMenu", 4},
    {"clWindow", 5},
    {"clWindowFrame", 6},
    {"clMenuText", 7},
    {"clWindowText", 8},
    {"clCaptionText", 9},
    {"clHighlight", 13},
    {"clHighlightText", 14},
    {"clBtnFace", 15},
    {"clBtnShadow", 16},
    {"clGrayText", 17},
    {"clBtnText", 18},
    {"clBtnHighlight", 20},
    {"clInfoBk", 24},
}};

// "$" or "0x" and hex digits, or decimal digits with an optional minus
// (a control colour as a signed number); nullopt otherwise.
std::optional<std::uint32_t> NumberOf(std::string_view text) {
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // A minus sign is read only in decimal.
  const bool negative = base == 10 && !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // Ten characters cover every 32-bit decimal value, so the 64-bit accumulator cannot overflow;
  // larger values are refused below.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  if (value > 0xFFFFFFFFULL) return std::nullopt;
  const auto number = static_cast<std::uint32_t>(value);
  // Unsigned wrap gives the two's complement, so "-16" becomes 0xFFFFFFF0: high byte FF, a control
  // colour numbered 0xF0.
  return negative ? 0U - number : number;
}

} // namespace

ColorTextValue ParseColorText(std::string_view text) {
  text = Trim(text);
  ColorTextValue parsed;
  // An empty text and "DEFAULT" in any case leave Kind Default.
  if (text.empty() || SameText(text, kDefaultColor)) return parsed;
  for (const NamedColor& named : kNamedColors)
    if (SameText(text, named.Name)) {
      parsed.What = ColorTextValue::Kind::Color;
      parsed.Color = FromValue(named.Value);
      return parsed;
    }
  for (const ControlColor& control : kControlColors)
    if (SameText(text, control.Name)) {
      parsed.What = ColorTextValue::Kind::Control;
      parsed.Control = control.Number;
      return parsed;
    }
  // Reached only when no name matched; unreadable numbers stay Default.
  const std::optional<std::uint32_t> value = NumberOf(text);
  if (!value) return parsed;
  // The high byte marks a control colour ($FF000000 or, in older files,
  // $80000000 plus its number); any other high byte is no colour.
  const std::uint32_t high = *value >> 24;
  // "$FF00000F" gives control 15, "$000000FF" gives red 255, and "$01000000" keeps Kind Default.
  if (high == 0xFF || high == 0x80) {
    parsed.What = ColorTextValue::Kind::Control;
    parsed.Control = static_cast<int>(*value & 0xFF);
  } else if (high == 0) {
    parsed.What = ColorTextValue::Kind::Color;
    parsed.Color = FromValue(*value);
  }
  return parsed;
}

std::optional<Rgb> ColorFromText(std::string_view text) {
  const ColorTextValue parsed = ParseColorText(text);
  if (parsed.What != ColorTextValue::Kind::Color) return std::nullopt;
  return parsed.Color;
}

std::string ColorToText(Rgb color) {
  const std::uint32_t value = ValueOf(color);
  for (const NamedColor& named : kNamedColors)
    if (named.Value == value) return std::string(named.Name);
  char text[16];
  // Eight upper-case hex digits: Rgb{0x40,0x80,0xFF} gives "$00FF8040" unless that value has a
  // name.
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(value));
  return text;
}

std::string ColorToText(std::optional<Rgb> color) {
  return color ? ColorToText(*color) : std::string(kDefaultColor);
}

} // namespace kx
