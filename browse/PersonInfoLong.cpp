/*
 * Builds the hover texts about a person from small helpers that each give one block of lines: name
 * and sex, life years, parents, marriages and children. PersonInfoLong and PersonInfoShort join
 * these blocks in their own order, and ListHoverHint picks one of the two by the settings, or
 * none. The marriage and children blocks start with their own line break, so an empty block leaves
 * no stray blank line.
 */
#include "browse/PersonInfoLong.h"

#include "browse/DisplayName.h"
#include "browse/order/FamilyLinks.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "services/base/Settings.h"

namespace kx {
namespace {

constexpr const char* kBreak = "\r\n";

std::string NameSex(const JInd& person, SurnameCase names) {
  return DisplayName(&person, names) + " [" + std::string(1, person.Sex) + "]";
}

// A sort year of "INVALID" counts as no year, so LifeYears leaves that side blank.
std::string Year(const KString& sortYear) {
  return sortYear == "INVALID" ? std::string() : sortYear.str();
}

// Gives "1820-1875", "1820-" or "-1875"; with neither year it gives empty text rather than a lone
// dash.
std::string LifeYears(const JInd& person) {
  const std::string born = Year(person.BirthDateSort);
  const std::string died = Year(person.DeathDateSort);
  if (born.empty() && died.empty()) return {};
  return born + "-" + died;
}

// Both lines appear even when a parent is missing; the name shown then is whatever DisplayName
// makes of the result.
std::string ParentLines(const JInd& person, SurnameCase names) {
  return "Father: " + DisplayName(FatherOf(person), names) + kBreak +
         "Mother: " + DisplayName(MotherOf(person), names) + kBreak;
}

// Spouses are numbered from 1 in the order SpouseLinksOf returns them; withDates adds the family's
// marriage date and place after the name.
std::string MarriedBlock(const JInd& person, bool withDates, SurnameCase names) {
  const std::vector<SpouseLink> links = SpouseLinksOf(person);
  if (links.empty()) return {};
  std::string text = std::string(kBreak) + "Married: " + kBreak;
  int number = 0;
  for (const SpouseLink& link : links) {
    text += "  " + std::to_string(++number) + ". " + DisplayName(link.Spouse, names) + "  ";
    if (withDates) text += link.Family->MarriageDate.str() + " " + link.Family->MarriagePlace.str();
    text += kBreak;
  }
  return text;
}

std::string ChildrenBlock(const JInd& person, SurnameCase names) {
  const std::vector<JInd*> children = ChildrenOf(&person);
  if (children.empty()) return {};
  std::string text = std::string(kBreak) + "Children: " + kBreak;
  int number = 0;
  for (const JInd* child : children)
    text += "  " + std::to_string(++number) + ". " + DisplayName(child, names) + "  " + kBreak;
  return text;
}

} // namespace

std::string PersonInfoLong(const JInd& person, SurnameCase names) {
  return NameSex(person, names) + kBreak + "b. " + person.BirthDate.str() + " " +
         person.BirthPlace.str() + kBreak + "d. " + person.DeathDate.str() + " " +
         person.DeathPlace.str() + kBreak + kBreak + ParentLines(person, names) +
         MarriedBlock(person, true, names) + ChildrenBlock(person, names);
}

std::string PersonInfoShort(const JInd& person, SurnameCase names) {
  return NameSex(person, names) + " " + LifeYears(person) + kBreak + kBreak +
         ParentLines(person, names) + MarriedBlock(person, false, names);
}

// "LBXMouseOver" is checked before anything else; "UpperDsp" then sets the surname case for
// whichever text "LBXInfoBox" selects.
std::optional<std::string> ListHoverHint(const JInd* person, const Settings& settings) {
  if (!settings.GetBool("LBXMouseOver") || IsPlaceholder(person)) return std::nullopt;
  const SurnameCase names = SurnameCaseFor(settings.GetBool("UpperDsp"));
  return settings.GetBool("LBXInfoBox") ? PersonInfoLong(*person, names)
                                        : PersonInfoShort(*person, names);
}

} // namespace kx
