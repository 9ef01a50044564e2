#pragma once
// The usedby verb of kinvex-cli: the "Used By" lines of one note, source or
// citation, over a file already open. User-interface thread of the caller.

#include <ostream>
#include <string_view>

namespace kx {

class Model;

// kind: "notes", "sources" or "citations". One line per person, given names
// + " " + surname + " [" + ID + "]", in file order. Notes and sources are
// looked up without regard to case, citations by their exact ID; a record
// that is not there: "ID not found" on err and status 1.
int RunUsedByVerb(const Model& model, std::string_view kind, std::string_view id, std::ostream& out,
                  std::ostream& err);

} // namespace kx
