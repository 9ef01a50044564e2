#pragma once
// The surname as shown and printed. SurnameCaseSwitch is the program's one
// switch for upper-case surnames: the display, the reports and the exports
// each set it from their own setting right before they write names. Any
// thread may read it.

#include <atomic>
#include <string>

namespace kx {

class JInd;

extern std::atomic<bool> SurnameCaseSwitch;

// Surname, upper-cased (a-z) when SurnameCaseSwitch is on.
std::string SurnameForDisplay(const JInd& person);

} // namespace kx
