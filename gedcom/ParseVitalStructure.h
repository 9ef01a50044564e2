#pragma once
// The one shape of the birth, death, father/mother and marriage
// structures: a date and a place kept in the owner's own fields, and the
// citations, notes and attachments inside filed with the owner. Runs on the
// parse thread that owns the group.

#include <string_view>

#include "gedcom/RecordOwner.h"
#include "model/KString.h"

namespace kx {

class JGEDList;
class TParseThread;

// Where DATE and PLAC go; a structure without them (FATH, MOTH) leaves all
// null and its DATE and PLAC lines are passed over.
struct VitalFields {
  KString* Date = nullptr;
  KString* DateSort = nullptr;
  KString* Place = nullptr;
};

// The structure opened by the line at index (owner: a person or family).
// Tags are compared as written. index ends on the first line not consumed.
void ParseVitalStructure(TParseThread& thread, const JGEDList& group, int& index,
                         const RecordOwner& owner, std::string_view context,
                         const VitalFields& fields);

} // namespace kx
