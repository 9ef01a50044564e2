#pragma once
// "Create &New GEDCOM file from Tag List": a new GEDCOM file of the tagged
// people, made from the open file's own lines (GedcomSplit decides which).
// The open file is read again as it is on disk; when it changed since it
// was loaded the user is warned and may stop, since the tags belong to the
// file as it was. The new file goes through SafeFile and is never the open
// GEDCOM file itself.
//
// Settings: "ExpSpltSour" (a common source line after each person, its text
// asked for with a proposal), "ExpSpltNotes" (each person's comment as a
// note). User-interface thread (message boxes, the progress bar).

#include <filesystem>
#include <functional>
#include <string>

#include "export/ResultsExport.h"
#include "services/base/DebugLog.h"
#include "services/base/FileStamp.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

class Model;
class OutputModel;

struct SplitContext {
  const Model& model;
  const Settings& settings;
  FrontEnd& frontEnd;
  std::filesystem::path gedcomPath;
  DebugLog& log = DebugLog::Instance();
  // The open file when it was loaded; a stamp that does not exist is not
  // compared.
  FileStamp loadedStamp{};
  // The common source text of the program run, proposed again next time;
  // nullptr: the proposal is made afresh.
  std::string* commonSourceText = nullptr;
  // The date of the proposal; empty: today in the short format.
  std::string date{};
  // The living people and the choice about them (OutputFilter::Output);
  // nullptr: everyone as they are.
  const OutputModel* living = nullptr;
};

// The name the save dialog proposes: beside the GEDCOM file, its name +
// "_Tagged.GED".
std::filesystem::path ProposedSplitFile(const std::filesystem::path& gedcomPath);

// Writes the new file (after the overwrite and changed-file questions);
// the status line tells how it ended ("Tag List saved to GEDCOM
// successfully." only once the whole file is in place).
ExportOutcome SplitToFile(const SplitContext& context, const std::filesystem::path& output);

// The menu command: "No Tags are currently set.  Nothing to Export." when
// nobody is tagged, else the save dialog and SplitToFile, busy around it.
ExportOutcome SplitCommand(const SplitContext& context, int countTagged,
                           const std::function<void(bool)>& busy = {});

} // namespace kx
