#pragma once
// Colour texts as the settings and the colour codes keep them: "DEFAULT"
// (the control's own colour), a colour name such as "clRed", or "$" and
// eight hexadecimal digits for 00BBGGRR. Pure; any thread.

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

// The colour a text names; nullopt for "DEFAULT", an empty text, a system
// colour (a value with a high byte) and anything unreadable, all of which
// mean the control's own colour. Names are compared without regard to case.
std::optional<Rgb> ColorFromText(std::string_view text);

// The name of the colour when it has one, else "$00BBGGRR" (upper-case hex).
std::string ColorToText(Rgb color);
// "DEFAULT" for nullopt.
std::string ColorToText(std::optional<Rgb> color);

} // namespace kx
