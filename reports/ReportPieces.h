#pragma once
// Texts several reports print the same way, escaped for the document.
// Read the model only; user-interface thread (as the runs).
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class JInd;
class JNote;
class JSourCite;
class Model;
class ReportRun;
template <class T> class JStringItemList;

// Context + ": " + source title. A citation whose source did not resolve
// prints its SourceID in its place: "[#" + SourceID + "]", no title.
std::string CitationText(const ReportRun& run, const JSourCite& citation);
// Just the source part of CitationText.
std::string CitationSource(const ReportRun& run, const JSourCite& citation);
// The citations' texts joined by separator.
std::string CitationList(const ReportRun& run, const JStringItemList<JSourCite>& citations,
                         std::string_view separator);
// The notes of a note-ID list that exist, in order.
std::vector<const JNote*> ExistingNotes(const Model& model, const JStringItemList<JNote>& notes);
// The texts of the person's to-dos that are not done, in list order.
std::vector<std::string> OpenToDos(const Model& model, const JInd& person);
// Every CR LF of text replaced by replacement.
std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement);
// Escaped text whose CR LF line breaks (a note's continuation lines) would
// vanish in RTF, where a raw line break is nothing: each becomes "\line ".
std::string WithLineBreaks(std::string_view escaped);
// The first count bytes of text.
std::string_view Head(std::string_view text, std::size_t count);
// prefix + text + suffix, or nothing when text is empty.
std::string Framed(std::string_view prefix, std::string_view text, std::string_view suffix);
// A year field, empty for "INVALID".
std::string_view Year(std::string_view sortField);

} // namespace kx
