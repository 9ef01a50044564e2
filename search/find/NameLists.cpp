/*
 * Provides two list builders over the model's individuals, both skipping the placeholder person.
 * PartialNameList sets each person's InPartial flag from a given-name pattern and a surname
 * pattern. SurnameBearers collects readable lines for the people whose displayed surname matches a
 * caption, and sorts them.
 */
#include "search/find/NameLists.h"

#include <algorithm>

#include "browse/order/FamilyLinks.h"
#include "model/SurnameForDisplay.h"
#include "search/match/TextRoutines.h"
#include "search/match/WildcardMatch.h"

namespace kx {

namespace {

std::string_view ShownYear(std::string_view year) {
  // A sort date of "INVALID" is shown as empty, so the span reads like "(-1890)".
  return year == "INVALID" ? std::string_view() : year;
}

} // namespace

void PartialNameList(Model& model, std::string_view last, std::string_view first) {
  const std::string_view l = Trim(last);
  const std::string_view f = Trim(first);
  // A first name of "*" with no last name selects only people without a surname.
  const bool withoutSurname = f == "*" && l.empty();
  for (int i = 0; i < model.Individuals.Count(); ++i) {
    JInd* person = model.Individuals.Item(i);
    if (IsPlaceholder(person)) continue;
    // Each flag is cleared first, so with both texts empty nobody ends up in the list.
    person->InPartial = false;
    if (withoutSurname)
      person->InPartial = person->Surname.empty();
    else if (!f.empty() || !l.empty())
      person->InPartial = (f.empty() || WildcardMatch(f, person->GivenName, mmContains)) &&
                          (l.empty() || WildcardMatch(l, person->Surname, mmStartsWith));
  }
}

std::vector<std::string> SurnameBearers(const Model& model, std::string_view caption,
                                        SurnameCase surnameCase) {
  std::string_view wanted = Trim(caption);
  if (wanted == "<none>") wanted = {};
  std::vector<std::string> lines;
  for (int i = 0; i < model.Individuals.Count(); ++i) {
    const JInd* person = model.Individuals.Item(i);
    if (IsPlaceholder(person)) continue;
    const std::string surname = SurnameForDisplay(*person, surnameCase);
    if (!SameText(Trim(surname), wanted)) continue;
    // Each line is built as given name, surname, [ID] and (birth-death), for example "Ann Lee [I7]
    // (1850-1901)".
    lines.push_back(person->GivenName.str() + " " + surname + " [" + person->ID.str() + "] (" +
                    std::string(ShownYear(person->BirthDateSort)) + "-" +
                    std::string(ShownYear(person->DeathDateSort)) + ")");
  }
  // The lines are ordered with CompareText.
  std::sort(lines.begin(), lines.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  return lines;
}

} // namespace kx
