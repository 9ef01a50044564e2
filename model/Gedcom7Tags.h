#pragma once
// Descriptions of the tags that GEDCOM 7 brought (EXID, UID, SNOTE, NO,
// PHRASE, ...), looked up after the tag description table, which holds the
// tags of the earlier versions. Pure functions, any thread.

#include <string_view>

namespace kx {

// The description of a GEDCOM 7 tag (case ignored), or empty text.
std::string_view Gedcom7TagDescription(std::string_view tag);

} // namespace kx
