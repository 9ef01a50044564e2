#pragma once
// "E&xport Results View": what the results view shows, as one delimited
// file that a spreadsheet opens with every row in its columns. The header
// line names the columns of the list's kind; then one line per row, in the
// order the view shows them (sorted and filtered as it is):
//   - people: "Y" or "N" for tagged (roots: then the depth caption), then
//     every further column of the view;
//   - notes, sources, citations: the record's fields, then one "Used By"
//     field per person who uses the record (ID, given names, surname);
//   - the surname and place distributions: their columns.
// Values that would break the columns are quoted (DelimitedField.h);
// surnames follow "UpperExp".
//
// The file goes through SafeFile; the open GEDCOM file is never written.
// Reads the model and the rows; user-interface thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SurnameForDisplay.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

class ResultsState;
class UsedByIndex;

// How a write that may ask the user ended.
enum class ExportOutcome { Written, Cancelled, Failed };

// The lines of the file, the header first, without line ends. usedBy gives
// the "Used By" fields of the text lists (nullptr: none).
std::vector<std::string> ResultsExportLines(const ResultsState& results, const UsedByIndex* usedBy,
                                            std::string_view delimiter, SurnameCase names);

struct ResultsExportContext {
  const ResultsState& results;
  // The open file's index, made when first asked for (text lists only).
  std::function<const UsedByIndex&()> usedBy;
  const Settings& settings;
  FrontEnd& frontEnd;
  std::filesystem::path gedcomPath;
  DebugLog& log = DebugLog::Instance();
  // Opens the written file with its program ("ExpOpen"); silent.
  std::function<void(const std::string&)> open{};
};

// The file name the save dialog proposes: beside the GEDCOM file, its name
// + "_Results" + the export extension.
std::filesystem::path ProposedResultsFile(const std::filesystem::path& gedcomPath,
                                          const Settings& settings);

// The export itself: with target given it writes there (after the overwrite
// question), else it asks for the file with the save dialog first. Failures
// are shown and logged; nothing is reported as written that was not.
ExportOutcome ExportResultsView(const ResultsExportContext& context,
                                std::optional<std::filesystem::path> target = std::nullopt,
                                std::filesystem::path* written = nullptr);

// The menu command: "Exporting Search Results..." on the status bar, busy
// around the export, then "Search Results exported successfully." once the
// whole file is in place, "Search Results export cancelled." or "Search
// Results export failed.".
ExportOutcome ExportResultsCommand(const ResultsExportContext& context,
                                   const std::function<void(bool)>& busy = {});

} // namespace kx
