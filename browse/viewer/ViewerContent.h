#pragma once
// The text the viewer shows for a note, a source or a citation. Line breaks
// are CR LF, as in the file's own texts. Pure.

#include <string>
#include <string_view>

namespace kx {

class JNote;
class JSour;
class JSourCite;

std::string NoteContent(const JNote& note);
// The repository line names the source's repository (repositoryName, from
// the file's REPO record) and, when the source gives one, its call number.
std::string SourceContent(const JSour& source, std::string_view repositoryName);
// A citation whose source is not in the file shows its SourceID and an
// empty title.
std::string CitationContent(const JSourCite& citation);

} // namespace kx
