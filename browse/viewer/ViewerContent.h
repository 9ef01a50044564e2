#pragma once
// The text the viewer shows for a note, a source or a citation. Line breaks
// are CR LF, as in the file's own texts. Pure.

#include <string>

namespace kx {

class JNote;
class JSour;
class JSourCite;

std::string NoteContent(const JNote& note);
// The repository line shows no name: the file's repository records are
// not read.
std::string SourceContent(const JSour& source);
// A citation whose source is not in the file shows its SourceID and an
// empty title.
std::string CitationContent(const JSourCite& citation);

} // namespace kx
