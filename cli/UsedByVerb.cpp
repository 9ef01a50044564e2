/*
 * Looks up one note, source or citation and prints a line per person UsedByIndex lists as its
 * user, or "ID not found" with status 1.
 */
#include "cli/UsedByVerb.h"

#include <vector>

#include "browse/viewer/UsedByIndex.h"
#include "model/JSourCite.h"
#include "model/Model.h"

namespace kx {

int RunUsedByVerb(const Model& model, std::string_view kind, std::string_view id, std::ostream& out,
                  std::ostream& err) {
  const UsedByIndex index(model);
  const std::vector<JInd*>* users = nullptr;
  // Notes and sources must exist before their users are fetched. Citations are scanned for an
  // exact ID and the first match wins. users points into index.
  if (kind == "notes" && model.Notes.ItemOf(id)) users = &index.NoteUsers(id);
  if (kind == "sources" && model.Sources.ItemOf(id)) users = &index.SourceUsers(id);
  if (kind == "citations")
    for (const auto& citation : model.Citations)
      if (citation->ID == id) {
        users = &index.CitationUsers(*citation);
        break;
      }
  if (!users) {
    err << "ID not found\n";
    return 1;
  }
  for (const JInd* person : *users)
    out << UsedByLine(*person) << '\n';
  return 0;
}

} // namespace kx
