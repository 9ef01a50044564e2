#pragma once
// Colour texts as the settings and the colour codes keep them: "DEFAULT"
// (the control's own colour), a colour name such as "clRed", a control
// colour such as "clBtnFace", or "$" and eight hexadecimal digits for
// 00BBGGRR (a high byte of FF or 80 marks a control colour by its number).
// Hand-edited files also hold "0x" hex and decimal numbers, negative ones
// being control colours as signed numbers. The one reader of these texts:
// the window turns a control colour into its palette's colour. Pure; any
// thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

inline constexpr std::string_view kDefaultColor = "DEFAULT";

struct Rgb {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
  bool operator==(const Rgb&) const = default;
};

// What a colour text names.
struct ColorTextValue {
  enum class Kind { Default, Color, Control };
  Kind What = Kind::Default; // Default also for anything unreadable
  Rgb Color;                 // Color
  int Control = 0;           // Control: the control colour's number
};
ColorTextValue ParseColorText(std::string_view text);

// The colour a text names; nullopt for "DEFAULT", an empty text, a control
// colour and anything unreadable, all of which mean the control's own
// colour. Names are compared without regard to case.
std::optional<Rgb> ColorFromText(std::string_view text);

// The name of the colour when it has one, else "$00BBGGRR" (upper-case hex).
std::string ColorToText(Rgb color);
// "DEFAULT" for nullopt.
std::string ColorToText(std::optional<Rgb> color);

} // namespace kx
