/*
 * Turns a stored colour text into a QColor. An empty text or DEFAULT gives the caller's fallback;
 * otherwise the text is tried against the fixed colour names, then the system colour names read
 * from the given palette, then as a number. Numbers are decimal or '$'/'0x' hex, and their high
 * byte chooses between a system colour number and a 00BBGGRR colour; anything unrecognised gives
 * the fallback. Both tables are searched in order by case-insensitive name.
 */
#include "ui/ColorText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace kx::ui {
namespace {

struct NamedColor {
  std::string_view name;
  // Written as 0xRRGGBB for QColor::fromRgb, unlike the 00BBGGRR byte order of numeric texts.
  QRgb rgb;
};

// The toolkit's fixed colour names, compared without regard to case.
constexpr std::array<NamedColor, 20> kNamedColors = {{
    {"clBlack", 0x000000}, {"clMaroon", 0x800000},     {"clGreen", 0x008000},
    {"clOlive", 0x808000}, {"clNavy", 0x000080},       {"clPurple", 0x800080},
    {"clTeal", 0x008080},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0xFF0000},   {"clLime", 0x00FF00},       {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0x00FFFF},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xA6CAF0},
    {"clCream", 0xFFFBF0}, {"clMedGray", 0xA4A0A0},
}};

// Pairs a system colour's name and number with the palette group and role that supply it.
struct SystemColor {
  std::string_view name;
  int index; // the system colour number the "$FF0000nn" form carries
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

constexpr std::array<SystemColor, 18> kSystemColors = {{
    {"clScrollBar", 0, QPalette::Active, QPalette::Button},
    {"clBackground", 1, QPalette::Active, QPalette::Window},
    {"clActiveCaption", 2, QPalette::Active, QPalette::Highlight},
    {"clInactiveCaption", 3, QPalette::Inactive, QPalette::Highlight},
    {"clMenu", 4, QPalette::Active, QPalette::Window},
    {"clWindow", 5, QPalette::Active, QPalette::Base},
    {"clWindowFrame", 6, QPalette::Active, QPalette::Shadow},
    {"clMenuText", 7, QPalette::Active, QPalette::WindowText},
    {"clWindowText", 8, QPalette::Active, QPalette::Text},
    {"clCaptionText", 9, QPalette::Active, QPalette::HighlightedText},
    {"clHighlight", 13, QPalette::Active, QPalette::Highlight},
    {"clHighlightText", 14, QPalette::Active, QPalette::HighlightedText},
    {"clBtnFace", 15, QPalette::Active, QPalette::Button},
    {"clBtnShadow", 16, QPalette::Active, QPalette::Dark},
    {"clGrayText", 17, QPalette::Disabled, QPalette::Text},
    {"clBtnText", 18, QPalette::Active, QPalette::ButtonText},
    {"clBtnHighlight", 20, QPalette::Active, QPalette::Light},
    {"clInfoBk", 24, QPalette::Active, QPalette::ToolTipBase},
}};

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only ASCII letters are folded; other bytes must match exactly.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

std::optional<std::uint32_t> ParseNumber(std::string_view text) {
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    text.remove_prefix(1);
    base = 16;
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  if (text.empty()) return std::nullopt;
  // A minus sign is only accepted in decimal.
  const bool negative = base == 10 && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // Example: "-16777201" reads 16777201 and wraps to 0xFF00000F, which names system colour 15.
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // Out-of-range values and trailing characters both fail, so "12ab" is rejected rather than read
  // as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Negative decimals are how the system colours look as signed numbers.
  return negative ? static_cast<std::uint32_t>(0u - value) : value;
}

std::optional<QColor> SystemColorByIndex(int index, const QPalette& palette) {
  for (const SystemColor& color : kSystemColors)
    if (color.index == index) return palette.color(color.group, color.role);
  return std::nullopt;
}

} // namespace

QColor SilverColor() {
  // The same value as clSilver in the table.
  return QColor(0xC0, 0xC0, 0xC0);
}

QColor ColorFromText(std::string_view text, const QPalette& palette, const QColor& fallback) {
  if (text.empty() || SameText(text, "DEFAULT")) return fallback;
  for (const NamedColor& color : kNamedColors)
    if (SameText(text, color.name)) return QColor::fromRgb(color.rgb);
  for (const SystemColor& color : kSystemColors)
    if (SameText(text, color.name)) return palette.color(color.group, color.role);
  const std::optional<std::uint32_t> value = ParseNumber(text);
  if (!value) return fallback;
  // The high byte marks a system colour ($FF000000 or, in older files,
  // $80000000 plus its number); otherwise the value is 00BBGGRR.
  const std::uint32_t high = *value >> 24;
  if (high == 0xFF || high == 0x80)
    return SystemColorByIndex(static_cast<int>(*value & 0xFF), palette).value_or(fallback);
  // Any other non-zero high byte is not taken as a colour.
  if (high != 0) return fallback;
  // Example: $000080FF gives red 0xFF, green 0x80, blue 0.
  return QColor(static_cast<int>(*value & 0xFF), static_cast<int>((*value >> 8) & 0xFF),
                static_cast<int>((*value >> 16) & 0xFF));
}

} // namespace kx::ui
