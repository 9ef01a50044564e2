#include "browse/DisplayName.h"

#include "model/JInd.h"
#include "model/SurnameForDisplay.h"

namespace kx {

const JInd& PersonOrNobody(const JInd* person) {
  if (person) return *person;
  // Immutable once made; only read afterwards.
  static const JInd* const nobody = [] {
    static JInd stand;
    stand.ID = "0";
    stand.Surname = "Unknown";
    return &stand;
  }();
  return *nobody;
}

std::string DisplayName(const JInd* person, SurnameCase surnameCase) {
  const JInd& shown = PersonOrNobody(person);
  // An empty given name leaves the name starting with a space.
  return shown.GivenName.str() + " " + SurnameForDisplay(shown, surnameCase) + " (" +
         shown.ID.str() + ")";
}

} // namespace kx
