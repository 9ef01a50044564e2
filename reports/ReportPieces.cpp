/*
 * Builds text pieces that several reports share: citation texts, the notes a note-ID list still
 * resolves to, a person's open to-dos, CR LF replacement for RTF line breaks, and small helpers
 * for heads, framing and year fields. Data text passes through the run's E before it is joined.
 * Separators and brackets added here, including a caller's separator, are appended as they are and
 * are not escaped.
 */
#include "reports/ReportPieces.h"

#include "model/Model.h"
#include "reports/ReportRun.h"
#include "search/match/TextRoutines.h"

namespace kx {

std::string CitationSource(const ReportRun& run, const JSourCite& citation) {
  if (citation.Source) return run.E(citation.Source->Title);
  return "[#" + run.E(citation.SourceID) + "]";
}

std::string CitationText(const ReportRun& run, const JSourCite& citation) {
  return run.E(citation.Context) + ": " + CitationSource(run, citation);
}

std::string CitationList(const ReportRun& run, const JStringItemList<JSourCite>& citations,
                         std::string_view separator) {
  std::string list;
  // Null entries are skipped without adding a separator, so two citations with a null between them
  // still give "A; B" for separator "; ".
  for (int i = 0; i < citations.Count(); ++i) {
    const JSourCite* citation = citations.Item(i);
    if (!citation) continue;
    if (!list.empty()) list += separator;
    list += CitationText(run, *citation);
  }
  return list;
}

std::vector<const JNote*> ExistingNotes(const Model& model, const JStringItemList<JNote>& notes) {
  std::vector<const JNote*> found;
  // IDs that name no note in the model are dropped silently, so the result can be shorter than the
  // list.
  for (int i = 0; i < notes.Count(); ++i)
    if (const JNote* note = model.Notes.ItemOf(notes.Strings(i))) found.push_back(note);
  return found;
}

std::vector<std::string> OpenToDos(const Model& model, const JInd& person) {
  std::vector<std::string> texts;
  const auto& items = model.ToDoItems;
  // A negative index means the person has no to-do entry. From the first hit the loop scans to the
  // end of the list and keeps only the entries whose key equals the ID under SameText and that are
  // not done.
  const int first = items.IndexOf(person.ID);
  if (first < 0) return texts;
  for (int i = first; i < items.Count(); ++i) {
    if (!SameText(items.Strings(i), person.ID)) continue;
    const TToDoItem* item = items.Item(i);
    if (item && !item->Done) texts.push_back(item->Text.str());
  }
  return texts;
}

std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement) {
  std::string out;
  std::size_t at = 0;
  // A lone CR or LF is kept as it is. For example, "a\r\nb" with "\line " becomes "a\line b".
  for (std::size_t hit; (hit = text.find("\r\n", at)) != std::string_view::npos; at = hit + 2)
    out.append(text.substr(at, hit - at)).append(replacement);
  out.append(text.substr(at));
  return out;
}

std::string WithLineBreaks(std::string_view escaped) {
  return ReplaceLineBreaks(escaped, "\\line ");
}

std::string_view Head(std::string_view text, std::size_t count) {
  return text.substr(0, std::min(count, text.size()));
}

std::string Framed(std::string_view prefix, std::string_view text, std::string_view suffix) {
  // An empty text drops the prefix and suffix as well: Framed("(", "", ")") gives "".
  if (text.empty()) return {};
  return std::string(prefix) + std::string(text) + std::string(suffix);
}

std::string_view Year(std::string_view sortField) {
  return sortField == "INVALID" ? std::string_view() : sortField;
}

} // namespace kx
