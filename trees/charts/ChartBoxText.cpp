/*
 * Builds the text lines of a person's chart box and measures their width: the name, years, places
 * and ID. Each line is chosen by the show_ flags and left out when it is empty.
 */
#include "trees/charts/ChartBoxText.h"

#include "model/JInd.h"

#include <algorithm>

namespace kx {

namespace {

// A sort year of INVALID shows as no year.
std::string_view Year(const KString& sortYear) {
  const std::string_view year = sortYear.view();
  return year == "INVALID" ? std::string_view() : year;
}

} // namespace

std::string ChartBoxText::Name(const JInd& person, SurnameCase surnames) {
  std::string name(person.GivenName.view());
  const std::string surname = SurnameForDisplay(person, surnames);
  if (!name.empty() && !surname.empty()) name += ' ';
  name += surname;
  return name;
}

std::string ChartBoxText::Years(const JInd& person) {
  const std::string_view birth = Year(person.BirthDateSort);
  const std::string_view death = Year(person.DeathDateSort);
  // A single missing year still keeps the dash: born 1850 with no death gives 1850-, and no birth
  // with death 1920 gives -1920.
  if (birth.empty() && death.empty()) return {};
  std::string years(birth);
  years += '-';
  years += death;
  return years;
}

std::string ChartBoxText::Places(const JInd& person) {
  std::string places(person.BirthPlace.view());
  const std::string_view death = person.DeathPlace.view();
  if (!places.empty() && !death.empty()) places += " - ";
  places += death;
  return places;
}

std::vector<std::string> ChartBoxText::Lines(const JInd& person) const {
  std::vector<std::string> lines;
  const auto add = [&](std::string line) {
    if (!line.empty()) lines.push_back(std::move(line));
  };
  if (show_.Name) add(Name(person, surnames_));
  if (show_.Years) add(Years(person));
  if (show_.Places) add(Places(person));
  // Falls back to the ID when every chosen line came out empty, so a box with nothing else to show
  // still names the person.
  if (show_.Id || lines.empty()) add(std::string(person.ID.view()));
  return lines;
}

std::size_t ChartBoxText::LongestLine(const std::vector<std::string>& lines) {
  std::size_t longest = 0;
  for (const std::string& line : lines) {
    // Counts bytes that are not UTF-8 continuation bytes, which gives the number of characters:
    // Zoë is four bytes but three letters.
    const auto letters = std::count_if(line.begin(), line.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    longest = std::max(longest, static_cast<std::size_t>(letters));
  }
  return longest;
}

} // namespace kx
