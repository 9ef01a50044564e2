/*
 * Tidies a place text. Already tidy texts of the form "A, B, C" are only trimmed. Any other text
 * has its doubled commas and comma-blank-comma runs folded, its leading commas dropped, and a
 * blank put after each comma. The trim is done last. AlreadyTidy lets most places skip the copying
 * passes.
 */
#include "gedcom/NormalizePlace.h"

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// One left-to-right pass, as a replace-all does: ",,," leaves ",,".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, start)) {
    result.append(text.substr(start, at - start));
    result.append(to);
    start = at + from.size();
  }
  result.append(text.substr(start));
  return result;
}

// Text with no comma after its trim is returned unchanged. Otherwise each run of commas and the
// blanks around it are dropped, so " , ,A" gives "A".
std::string_view StripLeadingCommas(std::string_view text) {
  std::string_view rest = Trim(text);
  while (!rest.empty() && rest.front() == ',') {
    while (!rest.empty() && rest.front() == ',')
      rest.remove_prefix(1);
    rest = Trim(rest);
    text = rest;
  }
  return text;
}

std::string BlankAfterCommas(std::string_view text) {
  std::string result;
  result.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    result.push_back(text[i]);
    // A comma at the very end gets no blank.
    if (text[i] == ',' && i + 1 < text.size() && text[i + 1] != ' ') result.push_back(' ');
  }
  return result;
}

// Most places are already tidy ("Town, County, State"); they need no work
// beyond the trim, which matters on files with millions of places.
bool AlreadyTidy(std::string_view text) {
  if (!text.empty() && text.front() == ',') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ',') continue;
    if (i + 1 == text.size()) continue;
    if (text[i + 1] != ' ') return false;
    // A comma, a blank and a comma mark an empty part, which only the fold removes.
    if (i + 2 < text.size() && text[i + 2] == ',') return false;
  }
  return true;
}

} // namespace

std::string NormalizePlace(std::string_view placeText) {
  if (AlreadyTidy(Trim(placeText))) return std::string(Trim(placeText));
  // Example: "A,,B" folds to "A,B", and the blank then gives "A, B".
  const std::string folded = ReplaceAll(ReplaceAll(placeText, ",,", ","), ", ,", ",");
  return std::string(Trim(BlankAfterCommas(StripLeadingCommas(folded))));
}

} // namespace kx
