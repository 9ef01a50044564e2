#pragma once
// The 25 conditions of the Find People dialog's "Other" box, each a test of
// one person. Placeholder people (a missing father, mother, spouse or
// child) and the placeholder family count as nobody: they meet no test
// that needs a person.
//
// The surname comparisons follow how the screen prints surnames
// (surnameCase, from "UpperDsp"); otherwise pure.
// User-interface thread (any thread while the model does not change).

#include "model/JInd.h"
#include "model/SurnameForDisplay.h"
#include "search/find/SearchChoices.h"

namespace kx {

// OtherCondition::None is met by nobody.
bool OtherConditionMet(OtherCondition condition, const JInd& person, SurnameCase surnameCase);

// The two surnames as shown are equal: exact text, or without regard to the
// letter case when surnames are shown upper case.
bool SameDisplayedSurname(const JInd& a, const JInd& b, SurnameCase surnameCase);

} // namespace kx
