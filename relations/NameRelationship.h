#pragma once
// Naming the relationship between two people: every way in which the second
// is related to the first (brother, half sister, step father, grandson,
// great uncle, 2nd cousin once removed, ...), as one message.
//
// Works on the loaded model only (parent and spouse families and walks of
// the descendant and ancestor trees, bounded as AddLineRelations.h says);
// nothing survives a call. Reads the model; any thread while
// it does not change, except NameRelationship, which shows its message and
// so runs on the user-interface thread.

#include <string>
#include <string_view>
#include <vector>

#include "model/SurnameForDisplay.h"

namespace kx {

class FrontEnd;
class JInd;
class Model;

// Names print surnames in the case given (the screen's "UpperDsp").

// The relation texts of second to first, alphabetical without regard to
// case, each once; "- No relation " when there is none.
std::vector<std::string> RelationsOf(JInd& first, JInd& second, SurnameCase names);

// second's name and ID + " is the", a CR LF before every relation, then
// CR LF + "of " + first's name and ID.
std::string RelationshipMessage(const JInd& first, const JInd& second,
                                const std::vector<std::string>& relations, SurnameCase names);

// Finds both people by ID (case ignored) and shows the message; shows
// "Please enter 2 valid ID numbers" instead when either is no person of
// the file (or the placeholder "0"). Returns the text shown.
std::string NameRelationship(const Model& model, std::string_view firstId,
                             std::string_view secondId, FrontEnd& frontEnd, SurnameCase names);

} // namespace kx
