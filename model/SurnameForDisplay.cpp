#include "model/SurnameForDisplay.h"

#include "model/JInd.h"
#include "search/match/TextRoutines.h"

namespace kx {

std::atomic<bool> SurnameCaseSwitch{false};

std::string SurnameForDisplay(const JInd& person) {
  if (SurnameCaseSwitch.load(std::memory_order_relaxed)) return UpperCase(person.Surname);
  return person.Surname.str();
}

} // namespace kx
