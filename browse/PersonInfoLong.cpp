#include "browse/PersonInfoLong.h"

#include "browse/DisplayName.h"
#include "browse/order/FamilyLinks.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "services/base/Settings.h"

namespace kx {
namespace {

constexpr const char* kBreak = "\r\n";

std::string NameSex(const JInd& person) {
  return DisplayName(&person) + " [" + std::string(1, person.Sex) + "]";
}

std::string Year(const KString& sortYear) {
  return sortYear == "INVALID" ? std::string() : sortYear.str();
}

std::string LifeYears(const JInd& person) {
  const std::string born = Year(person.BirthDateSort);
  const std::string died = Year(person.DeathDateSort);
  if (born.empty() && died.empty()) return {};
  return born + "-" + died;
}

std::string ParentLines(const JInd& person) {
  return "Father: " + DisplayName(FatherOf(person)) + kBreak +
         "Mother: " + DisplayName(MotherOf(person)) + kBreak;
}

std::string MarriedBlock(const JInd& person, bool withDates) {
  const std::vector<SpouseLink> links = SpouseLinksOf(person);
  if (links.empty()) return {};
  std::string text = std::string(kBreak) + "Married: " + kBreak;
  int number = 0;
  for (const SpouseLink& link : links) {
    text += "  " + std::to_string(++number) + ". " + DisplayName(link.Spouse) + "  ";
    if (withDates) text += link.Family->MarriageDate.str() + " " + link.Family->MarriagePlace.str();
    text += kBreak;
  }
  return text;
}

std::string ChildrenBlock(const JInd& person) {
  const std::vector<JInd*> children = ChildrenOf(&person);
  if (children.empty()) return {};
  std::string text = std::string(kBreak) + "Children: " + kBreak;
  int number = 0;
  for (const JInd* child : children)
    text += "  " + std::to_string(++number) + ". " + DisplayName(child) + "  " + kBreak;
  return text;
}

} // namespace

std::string PersonInfoLong(const JInd& person) {
  return NameSex(person) + kBreak + "b. " + person.BirthDate.str() + " " + person.BirthPlace.str() +
         kBreak + "d. " + person.DeathDate.str() + " " + person.DeathPlace.str() + kBreak + kBreak +
         ParentLines(person) + MarriedBlock(person, true) + ChildrenBlock(person);
}

std::string PersonInfoShort(const JInd& person) {
  return NameSex(person) + " " + LifeYears(person) + kBreak + kBreak + ParentLines(person) +
         MarriedBlock(person, false);
}

std::optional<std::string> ListHoverHint(const JInd* person, const Settings& settings) {
  if (!settings.GetBool("LBXMouseOver") || IsPlaceholder(person)) return std::nullopt;
  return settings.GetBool("LBXInfoBox") ? PersonInfoLong(*person) : PersonInfoShort(*person);
}

} // namespace kx
