/*
 * Formats a person for a tree node: name and ID, optional birth and death years, a state picture
 * index and watch alert messages.
 */
#include "trees/view/TreeNodeText.h"

#include "browse/order/FamilyLinks.h"
#include "model/JInd.h"
#include "model/SurnameForDisplay.h"

namespace kx {

namespace {

std::string YearOrBlank(const KString& year) {
  // A year stored as "INVALID" prints as one blank, so a missing death year gives "1820- ".
  return year == "INVALID" ? std::string(" ") : year.str();
}

std::string NameOf(const JInd& person, SurnameCase names) {
  return person.GivenName.str() + " " + SurnameForDisplay(person, names);
}

} // namespace

std::string TreeNodeName(const JInd& person, SurnameCase names) {
  return NameOf(person, names) + " (" + person.ID.str() + ")";
}

std::string TreeNodeText(const JInd& person, bool withDates, SurnameCase names) {
  std::string text = TreeNodeName(person, names);
  if (withDates)
    text += " " + YearOrBlank(person.BirthDateSort) + "-" + YearOrBlank(person.DeathDateSort);
  return text;
}

int TreeStatePicture(const JInd& person) {
  // Later checks win: sex replaces the default, and being watched overrides both, so a watched,
  // tagged man still gets 8.
  int picture = person.Tagged ? 14 : 13;
  if (person.Sex == 'M') picture = person.Tagged ? 5 : 3;
  if (person.Sex == 'F') picture = person.Tagged ? 6 : 4;
  if (person.Watched) picture = 8;
  return picture;
}

const JColorCode* TreeColorCode(const std::vector<JColorCode>& codes, int code) {
  // Code 0 means no colour, and codes outside the table also give nullptr; a table of 7 entries
  // serves codes 1 to 6.
  if (code <= 0 || code >= static_cast<int>(codes.size())) return nullptr;
  return &codes[static_cast<std::size_t>(code)];
}

void AppendWatchAlerts(const JInd& person, const std::string& suffix, bool spouseWatch,
                       std::vector<std::string>& alerts) {
  if (person.Watched)
    alerts.push_back("Watch Found: " + TreeNodeName(person) + " was found in Tree" + suffix + ".");
  if (!spouseWatch) return;
  for (const JInd* spouse : SpousesOf(person))
    if (spouse->Watched)
      alerts.push_back("Watch Found: " + TreeNodeName(*spouse) + " was found as a Spouse of " +
                       TreeNodeName(person) + " in Tree" + suffix + ".");
}

} // namespace kx
