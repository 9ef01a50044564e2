#pragma once
// The hover texts about a person, shown over the parent fields and the
// spouse and child lists (and by the trees). Lines end in CR LF. Surnames
// in the case given (ListHoverHint: "UpperDsp"). Pure; user-interface
// thread like the model.

#include <optional>
#include <string>

#include "model/SurnameForDisplay.h"

namespace kx {

class JInd;
class Settings;

// Name, sex, birth and death lines, parents, each marriage with its date
// and place, and the numbered children.
std::string PersonInfoLong(const JInd& person, SurnameCase names);
// Name, sex and life years, parents and spouses, without dates or
// children.
std::string PersonInfoShort(const JInd& person, SurnameCase names);

// The hint of a spouse or child list item when the mouse comes over it:
// none when "LBXMouseOver" is off or the item is the placeholder; else
// PersonInfoLong when "LBXInfoBox" is on, PersonInfoShort otherwise.
std::optional<std::string> ListHoverHint(const JInd* person, const Settings& settings);

} // namespace kx
