/*
 * Turns the search results view into delimited text and writes it to one file. ResultsExportLines
 * builds a header and one line per row, in the person layout or, for text rows, the text layout.
 * Line joins the fields and quotes each one through AppendDelimitedField. ExportResultsView picks
 * the file (asking when none is given), refuses the GEDCOM file, asks before overwriting, writes
 * through ExportFile so that a failure leaves the old file as it was, and can open the result.
 * ExportResultsCommand wraps it with status text and the busy callback.
 */
#include "export/ResultsExport.h"

#include "browse/viewer/UsedByIndex.h"
#include "export/ExportFile.h"
#include "export/ExportSettings.h"
#include "model/DelimitedField.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "search/find/ResultsState.h"
#include "services/base/FileBytes.h"
#include "services/base/SafeFile.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

// The main window's save dialog offers these; the proposed name's
// extension picks CSV (third) or XLS (fourth).
constexpr char kFilter[] = "Tag List|*.TGL|GEDCOM|*.GED|Comma Sep Values|*.CSV|Excel File|*.XLS|"
                           "RTF Report File|*.RTF|All Files|*.*";

// One line of fields, each quoted when it must be.
class Line {
public:
  // Holds a view, not a copy, so the delimiter string must outlive the Line.
  explicit Line(std::string_view delimiter) : delimiter_(delimiter) {}
  Line& operator<<(std::string_view value) {
    // The delimiter goes before every field but the first: "a" and "b" with ";" give "a;b".
    if (!first_) text_.append(delimiter_);
    AppendDelimitedField(text_, value, delimiter_);
    first_ = false;
    return *this;
  }
  std::string Take() { return std::move(text_); }

private:
  std::string_view delimiter_;
  std::string text_;
  bool first_ = true;
};

void AddUsers(Line& line, const std::vector<JInd*>& users, SurnameCase names) {
  // Each user becomes a field of its own, so the single Used By caption is followed by as many
  // fields as the row has users.
  for (const JInd* person : users)
    line << person->ID.str() + " " + person->GivenName.str() + " " +
                SurnameForDisplay(*person, names);
}

std::string PersonHeader(const ResultsState& results, std::string_view delimiter) {
  Line line(delimiter);
  const bool roots = results.Kind() == ResultKind::ROOTS;
  for (int column = 0; column < results.ColumnCount(); ++column) {
    line << results.Columns()[static_cast<std::size_t>(column)].Caption;
    // For ROOTS results a Depth caption follows the first column, matching the Caption(row) field
    // that PersonRow puts after the tag flag.
    if (column == 0 && roots) line << "Depth";
  }
  return line.Take();
}

std::string TextHeader(const ResultsState& results, std::string_view delimiter) {
  Line line(delimiter);
  switch (results.RowsTextList()) {
  case TextList::Notes:
    line << "Note ID"
         << "Note Text"
         << "Used By";
    break;
  case TextList::Sources:
    line << "Source ID"
         << "Source Description"
         << "Source Text"
         << "Author"
         << "Publisher"
         << "Abbreviation"
         << "Repository"
         << "Used By";
    break;
  case TextList::Citations:
    line << "Citation ID"
         << "Source ID"
         << "Source Type"
         << "Page"
         << "Text"
         << "Quality"
         << "Source Description"
         << "Used By";
    break;
  default: // the distributions: their own columns
    for (const ResultColumn& column : results.Columns())
      line << column.Caption;
  }
  return line.Take();
}

std::string PersonRow(const ResultsState& results, int row, std::string_view delimiter,
                      SurnameCase names) {
  const JInd& person = *results.PersonAt(row);
  Line line(delimiter);
  // The first field is the tag flag whatever the first column's caption says; the cells from
  // column 1 on come from PersonCellText.
  line << (person.Tagged ? "Y" : "N");
  if (results.Kind() == ResultKind::ROOTS) line << results.Caption(row);
  const bool upper = names == SurnameCase::Upper;
  for (int column = 1; column < results.ColumnCount(); ++column)
    line << PersonCellText(results.Columns()[static_cast<std::size_t>(column)].Field, person, "",
                           upper);
  return line.Take();
}

std::string TextRow(const ResultsState& results, int row, const UsedByIndex* usedBy,
                    std::string_view delimiter, SurnameCase names) {
  Line line(delimiter);
  // The row's object is cast by the list kind, so Object must hold the type that RowsTextList
  // names.
  const void* object = results.Row(row).Object;
  switch (results.RowsTextList()) {
  case TextList::Notes: {
    const auto& note = *static_cast<const JNote*>(object);
    line << note.ID << note.Text;
    if (usedBy) AddUsers(line, usedBy->NoteUsers(note.ID.view()), names);
    break;
  }
  case TextList::Sources: {
    const auto& source = *static_cast<const JSour*>(object);
    line << source.ID << source.Title << source.Text << source.Author << source.Publication
         << source.Abbreviation << source.RepositoryID;
    if (usedBy) AddUsers(line, usedBy->SourceUsers(source.ID.view()), names);
    break;
  }
  case TextList::Citations: {
    const auto& citation = *static_cast<const JSourCite*>(object);
    line << citation.ID << citation.SourceID << citation.Context << citation.Page << citation.Text
         << citation.Quality << (citation.Source ? citation.Source->Title.view() : "");
    if (usedBy) AddUsers(line, usedBy->CitationUsers(citation), names);
    break;
  }
  default:
    // Other text rows are written as their cells read, column by column.
    for (int column = 0; column < results.ColumnCount(); ++column)
      line << results.CellText(row, column);
  }
  return line.Take();
}

// Serves both the open failure and the close failure, with the same wording.
void ReportOpenFailure(const fs::path& path, int error, const ResultsExportContext& context) {
  context.frontEnd.Message("Cannot open Export file for output: \r\n" + SystemErrorText(error));
  context.log.Log(1, "Error Opening Export File for Output: " + path.string() + " ->" +
                         SystemErrorText(error));
}

} // namespace

std::vector<std::string> ResultsExportLines(const ResultsState& results, const UsedByIndex* usedBy,
                                            std::string_view delimiter, SurnameCase names) {
  std::vector<std::string> lines;
  // One line for the header plus one per row.
  lines.reserve(static_cast<std::size_t>(results.RowCount()) + 1);
  const bool text = results.RowsAreText();
  lines.push_back(text ? TextHeader(results, delimiter) : PersonHeader(results, delimiter));
  for (int row = 0; row < results.RowCount(); ++row)
    lines.push_back(text ? TextRow(results, row, usedBy, delimiter, names)
                         : PersonRow(results, row, delimiter, names));
  return lines;
}

fs::path ProposedResultsFile(const fs::path& gedcomPath, const Settings& settings) {
  // The GEDCOM file's folder and stem plus "_Results": "Family.ged" with ExpExtXLS set gives
  // "Family_Results.XLS".
  return gedcomPath.parent_path() /
         (gedcomPath.stem().string() + "_Results" + ExportExtension(settings));
}

ExportOutcome ExportResultsView(const ResultsExportContext& context, std::optional<fs::path> target,
                                fs::path* written) {
  // UpperExp chooses the surname case for the person cells and the Used By names.
  const SurnameCase names = SurnameCaseFor(context.settings.GetBool("UpperExp"));
  if (!target) {
    const auto chosen = context.frontEnd.ChooseSaveFile(
        "", kFilter, ProposedResultsFile(context.gedcomPath, context.settings).string());
    if (!chosen) return ExportOutcome::Cancelled;
    target = fs::path(*chosen);
  }
  const fs::path path = *target;
  // Checked first, so the overwrite question is never asked about the GEDCOM file.
  if (WouldReplace(path, context.gedcomPath)) {
    context.frontEnd.Message(
        "The export file would overwrite the open GEDCOM file; nothing was written: \r\n" +
        path.string());
    return ExportOutcome::Failed;
  }
  // Declining the overwrite question returns Cancelled before anything is opened.
  if (TargetTaken(path) &&
      context.frontEnd.Message("File already exists.  OK to OverWrite?\r\n" + path.string(),
                               Buttons::OkCancel) != Answer::Ok)
    return ExportOutcome::Cancelled;

  ExportFile file;
  if (!file.Open(path)) {
    ReportOpenFailure(path, file.Error(), context);
    return ExportOutcome::Failed;
  }
  // A UsedByIndex is requested only for text rows and only when the context supplies one;
  // otherwise no Used By fields are written.
  const UsedByIndex* usedBy =
      context.results.RowsAreText() && context.usedBy ? &context.usedBy() : nullptr;
  const std::string delimiter = ExportDelimiter(context.settings);
  for (const std::string& line : ResultsExportLines(context.results, usedBy, delimiter, names))
    file.WriteLine(line);
  // Close commits the file; on failure the old file stays and the same message reports it.
  if (!file.Close()) {
    ReportOpenFailure(path, file.Error(), context);
    return ExportOutcome::Failed;
  }
  // Set only after a successful write.
  if (written) *written = path;
  // The file is opened only when ExpOpen is set and an open callback exists.
  if (context.settings.GetBool("ExpOpen") && context.open) context.open(path.string());
  return ExportOutcome::Written;
}

ExportOutcome ExportResultsCommand(const ResultsExportContext& context,
                                   const std::function<void(bool)>& busy) {
  context.frontEnd.ShowStatus(StatusKind::Status, "Exporting Search Results...");
  if (busy) busy(true);
  const ExportOutcome outcome = ExportResultsView(context);
  // busy(false) follows whatever outcome ExportResultsView returns, before the status line is set.
  if (busy) busy(false);
  switch (outcome) {
  case ExportOutcome::Written:
    context.frontEnd.ShowStatus(StatusKind::Status, "Search Results exported successfully.");
    break;
  case ExportOutcome::Cancelled:
    context.frontEnd.ShowStatus(StatusKind::Status, "Search Results export cancelled.");
    break;
  case ExportOutcome::Failed:
    context.frontEnd.ShowStatus(StatusKind::Error, "Search Results export failed.");
    break;
  }
  return outcome;
}

} // namespace kx
