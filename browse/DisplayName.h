#pragma once
// How a person is named on screen. The surname case is the caller's
// (the screen's "UpperDsp"). Pure; any thread.

#include <string>

#include "model/SurnameForDisplay.h"

namespace kx {

class JInd;

// Given names + " " + surname + " (" + ID + ")". The placeholder person
// gives " Unknown (0)". A missing person (nullptr) is named as the
// placeholder.
std::string DisplayName(const JInd* person, SurnameCase surnameCase);

// The person, or a stand-in for the placeholder when it is nullptr (links
// not resolved); never nullptr.
const JInd& PersonOrNobody(const JInd* person);

} // namespace kx
