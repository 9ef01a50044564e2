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

Rgb FromValue(std::uint32_t value) {
  return Rgb{static_cast<std::uint8_t>(value & 0xFF),
             static_cast<std::uint8_t>((value >> 8) & 0xFF),
             static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

std::uint32_t ValueOf(Rgb color) {
  return std::uint32_t(color.Red) | std::uint32_t(color.Green) << 8 |
         std::uint32_t(color.Blue) << 16;
}

// "$" and up to eight hex digits, or decimal digits; nullopt otherwise.
std::optional<std::uint64_t> NumberOf(std::string_view text) {
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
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
  return value;
}

} // namespace

std::optional<Rgb> ColorFromText(std::string_view text) {
  text = Trim(text);
  if (text.empty() || SameText(text, kDefaultColor)) return std::nullopt;
  for (const NamedColor& named : kNamedColors)
    if (SameText(text, named.Name)) return FromValue(named.Value);
  const std::optional<std::uint64_t> value = NumberOf(text);
  if (!value || *value > 0xFFFFFF) return std::nullopt;
  return FromValue(static_cast<std::uint32_t>(*value));
}

std::string ColorToText(Rgb color) {
  const std::uint32_t value = ValueOf(color);
  for (const NamedColor& named : kNamedColors)
    if (named.Value == value) return std::string(named.Name);
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(value));
  return text;
}

std::string ColorToText(std::optional<Rgb> color) {
  return color ? ColorToText(*color) : std::string(kDefaultColor);
}

} // namespace kx
