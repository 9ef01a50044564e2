/*
 * Prints a GEDCOM file's marker records and adds the --living and --tags options to CLI11 verbs.
 * RunMarkers checks the GEDCOM file and lets ChooseMarkerFiles name the marker files to read. It
 * reads each one under a size bound derived from the GEDCOM file's size, merges their records, and
 * prints each as one tab-separated line through PrintRecord. ApplyTagsOption loads a tag list
 * through TagListFile, using change records that are dropped afterwards.
 */
#include "cli/MarkerVerbs.h"

#include <CLI/CLI.hpp>

#include <filesystem>

#include "cli/CliVerbs.h"
#include "cli/ConsoleFrontEnd.h"
#include "gedcom/session/FileSession.h"
#include "markers/MarkerCommands.h"
#include "markers/MarkerPaths.h"
#include "markers/MarkerRecords.h"
#include "markers/MarkerStateStore.h"
#include "markers/TagListFile.h"
#include "model/JStateChange.h"
#include "services/base/DebugLog.h"
#include "services/base/FileBytes.h"

namespace kx {

namespace {

// Each TAB, CR or LF becomes one blank, so a text can never break its record's line or split its
// fields.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return line;
}

// Appends one line to text; a kind other than U, + or T appends nothing, not even the newline.
void PrintRecord(const MarkerRecord& record, std::string& text) {
  const auto flag = [](bool on) { return on ? "1" : "0"; };
  const auto field = [&text](std::string_view value) { text.append("\t").append(OneLine(value)); };
  switch (record.Kind) {
  case 'U':
    text += 'U';
    field(record.ID);
    field(record.Comment);
    break;
  case '+':
    text += '+';
    field(record.ID);
    field(flag(record.Tagged));
    field(flag(record.Bookmarked));
    field(flag(record.Watched));
    field(std::to_string(record.ColorCode));
    break;
  case 'T': {
    const TToDoItem& item = record.ToDo;
    text += 'T';
    field(item.PersonID.view());
    field(flag(item.Done));
    field(item.Created.view());
    field(item.Modified.view());
    field(item.Checked.view());
    field(item.Category.view());
    field(item.Text.view());
    break;
  }
  default:
    return; // a kind the program does not know: not shown
  }
  text += '\n';
}

} // namespace

int RunMarkers(const std::string& gedcomPath, std::ostream& out, std::ostream& err) {
  // Without the GEDCOM file "no markers" would look like an answer about it.
  if (std::error_code missing; !std::filesystem::is_regular_file(gedcomPath, missing)) {
    // When missing is set, the check itself failed (for example, no such path); when it is clear,
    // the path exists but is not a regular file.
    err << ConsoleFrontEnd::OneLine(missing ? "markers: cannot find GEDCOM file " + gedcomPath +
                                                  ": " + SystemErrorText(missing.value())
                                            : "markers: " + gedcomPath + " is not a file")
        << '\n';
    return 1;
  }
  const MarkerFilePaths paths = ChooseMarkerFiles(gedcomPath, MarkerDataFolder(), &FolderWritable);
  // The people are not counted here: the GEDCOM file's size bounds them
  // (every person takes more than 16 bytes of it).
  std::error_code sized;
  const std::uintmax_t gedcomSize = std::filesystem::file_size(gedcomPath, sized);
  // A size that cannot be read gives a bound for 0 people. For example, a 1,600,000-byte file
  // bounds the people at 100,000.
  const std::uint64_t bound = MarkerFileBound(sized ? 0 : gedcomSize / 16);
  std::vector<std::vector<MarkerRecord>> files;
  for (const std::filesystem::path& path : paths.ReadFrom) {
    std::string bytes;
    // Any file that fails to read stops the verb with status 1 before anything is printed on out.
    if (const int error = ReadWholeFile(path.string(), bytes, bound); error != 0) {
      err << "markers: cannot read " << path.string() << ": "
          << FileReadErrorText(error, path.string()) << '\n';
      return 1;
    }
    files.push_back(ReadMarkerRecords(bytes));
  }
  std::string text;
  for (const MarkerRecord& record : MergeMarkerRecords(std::move(files)))
    PrintRecord(record, text);
  out << text;
  return 0;
}

void AddLivingOption(CLI::App& verb, VerbOptions& options) {
  verb.add_option("--living", options.Living,
                  "living people: include, private (\"Living\", no facts) or exclude")
      ->check(CLI::IsMember({"include", "private", "exclude"}));
}

void AddTagsOption(CLI::App& verb, VerbOptions& options) {
  verb.add_option("--tags", options.TagsFile, "tag list (.TGL) to load first");
}

bool ApplyTagsOption(const VerbOptions& options, FileSession& session, Settings& settings,
                     FrontEnd& frontEnd) {
  // Without --tags nothing is loaded and the verb goes on.
  if (options.TagsFile.empty()) return true;
  // changes and tagListChanged live only for this load and are dropped when it returns.
  JStateChange changes;
  bool tagListChanged = false;
  MarkerCommands markers(session.GetModel(), changes, tagListChanged);
  TagListFile lists(markers, settings, frontEnd, DebugLog::Instance());
  // Tag lists name the GEDCOM file by its full path, as the session keeps it.
  return lists.LoadTagListFrom(session.FileName(), options.TagsFile);
}

} // namespace kx
