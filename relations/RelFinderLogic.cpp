/*
 * Looks people up by ID for the relationship finder, treating the placeholder person as absent. It
 * also checks the displayed names before a search; NameDisplay's NotFound text is exactly what
 * FindCheck rejects.
 */
#include "relations/RelFinderLogic.h"

#include "browse/order/FamilyLinks.h"
#include "model/Model.h"
#include "model/SurnameForDisplay.h"

namespace kx {

JInd* RelFinderLogic::PersonOf(std::string_view id) const {
  JInd* person = model_.Individuals.ItemOf(id);
  // The placeholder is returned as null, so callers handle it like an unknown ID.
  return IsPlaceholder(person) ? nullptr : person;
}

std::string RelFinderLogic::NameDisplay(std::string_view id, SurnameCase names) const {
  const JInd* person = PersonOf(id);
  if (!person) return std::string(NotFound);
  return person->GivenName.str() + " " + SurnameForDisplay(*person, names);
}

std::string_view RelFinderLogic::FindCheck(std::string_view firstName,
                                           std::string_view secondName) {
  // An empty name or the NotFound text rejects the pair. An empty result means both names passed.
  for (std::string_view name : {firstName, secondName})
    if (name.empty() || name == NotFound) return InvalidIds;
  return {};
}

} // namespace kx
