#pragma once
// The partial name list and the people behind a surname of the surname
// distribution. User-interface thread.

#include <string>
#include <string_view>
#include <vector>

#include "model/Model.h"
#include "model/SurnameForDisplay.h"

namespace kx {

// Marks InPartial of every person (the placeholder aside) by the trimmed
// texts: first "*" without last lists the people without a surname; both
// empty list nobody; otherwise the given names contain first (wildcards)
// and the surname starts with last, an empty text meeting its side.
void PartialNameList(Model& model, std::string_view last, std::string_view first);

// The people of a surname distribution row (caption as shown; "<none>"
// stands for the empty surname): everybody whose trimmed surname as shown
// equals the trimmed caption, letter case aside (the surname index folds
// case). Each as given names + " " + surname + " [" + ID + "] (" + birth
// year + "-" + death year + ")", a missing year left out; sorted.
std::vector<std::string> SurnameBearers(const Model& model, std::string_view caption,
                                        SurnameCase surnameCase);

} // namespace kx
