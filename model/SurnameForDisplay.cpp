/*
 * Returns the person's surname, upper-cased only when the caller asks for SurnameCase::Upper.
 */
#include "model/SurnameForDisplay.h"

#include "model/JInd.h"
#include "search/match/TextRoutines.h"

namespace kx {

std::string SurnameForDisplay(const JInd& person, SurnameCase surnameCase) {
  if (surnameCase == SurnameCase::Upper) return UpperCase(person.Surname);
  return person.Surname.str();
}

} // namespace kx
