#pragma once
// The lines a chart shows for a person, in the file's bytes: the name
// (given names and surname, the surname printed as the caller asks), the
// years ("1820-1885", "1820-", "-1885"; no line when both are unknown),
// the places (birth place, and " - " death place when known) and the ID.
// A field that is empty gives no line, so a box never has a blank line;
// a person with nothing to show gets their ID. Pure; any thread.

#include "trees/charts/ChartLayout.h"

#include <string>
#include <vector>

namespace kx {

class ChartBoxText {
public:
  ChartBoxText(const ChartFields& show, SurnameCase surnames) : show_(show), surnames_(surnames) {}

  std::vector<std::string> Lines(const JInd& person) const;

  static std::string Name(const JInd& person, SurnameCase surnames);
  static std::string Years(const JInd& person);
  static std::string Places(const JInd& person);

  // Roughly how many letters the longest line holds (bytes of UTF-8
  // continuations not counted): the layout sizes boxes and fan texts by it.
  static std::size_t LongestLine(const std::vector<std::string>& lines);

private:
  ChartFields show_;
  SurnameCase surnames_;
};

} // namespace kx
