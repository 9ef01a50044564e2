/*
 * Assembles the viewer's text for a note, a source or a citation: "{ID} " followed by the record's
 * fields, with the blocks separated by one blank line.
 */
#include "browse/viewer/ViewerContent.h"

#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"

namespace kx {

namespace {
// Two CR LF pairs end the line and leave one blank line before the next block.
constexpr const char* kBreak = "\r\n\r\n";
}

std::string NoteContent(const JNote& note) {
  return "{" + note.ID.str() + "} " + note.Text.str();
}

std::string SourceContent(const JSour& source, std::string_view repositoryName) {
  std::string repository(repositoryName);
  // Repository "Archive" with call number "B7" gives "Archive (Call Number: B7)"; with no
  // repository name, the leading space is left out.
  if (!source.CallNumber.empty())
    repository +=
        (repository.empty() ? "" : " ") + ("(Call Number: " + source.CallNumber.str() + ")");
  return "{" + source.ID.str() + "} " + source.Title.str() + kBreak + "Text: " + source.Text.str() +
         kBreak + "Author: " + source.Author.str() + kBreak +
         "Publication: " + source.Publication.str() + kBreak + "Repository: " + repository;
}

std::string CitationContent(const JSourCite& citation) {
  const JSour* source = citation.Source;
  // When Source is null, the citation's own SourceID is shown instead.
  const std::string sourceId = source ? source->ID.str() : citation.SourceID.str();
  const std::string title = source ? source->Title.str() : std::string();
  return "{" + citation.ID.str() + "} Source Description: {" + sourceId + "} " + title + kBreak +
         "Cited As: " + citation.Context.str() + kBreak + "Text: " + citation.Text.str();
}

} // namespace kx
