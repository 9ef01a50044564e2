#pragma once
// The North American state or province code of a place, from the place-name
// table, and the place index the place distribution shows.
//
// LookupState and StateOfPlace may run on any thread (the table lookup takes
// a lock of its own); AddToStateIndex writes the index it is given and
// follows that index's thread rules.

#include <string_view>

#include "model/JIndexList.h"
#include "model/KString.h"

namespace kx {

// The two-letter code of a state or province name or abbreviation (case
// ignored), or "INVALID".
KString LookupState(std::string_view name);

// The code of the last comma part of place that names a state or province
// (or, failing that, of a piece of such a part cut at "-?(:;. "), or
// "INVALID". With usa off always "INVALID".
KString StateOfPlace(std::string_view place, bool usa);

// Adds (place, state) to stateIndex, folding equal entries into their count;
// "INVALID" is entered as "__"; a blank place adds nothing.
// Adds the place count times at once; nothing for a blank place.
void AddToStateIndex(JIndexList& stateIndex, std::string_view state, std::string_view place,
                     std::int32_t count = 1);
// The entry AddToStateIndex would add, for a list built at once
// (JIndexList::AssignFolded); false for a blank place or no count.
bool StateIndexRecord(std::string_view state, std::string_view place, std::int32_t count,
                      JIndexRecord& record);

} // namespace kx
