#pragma once
// Export All: the whole model as four delimited files (people, person-to-
// family links, families, family-to-child links) beside the GEDCOM file or
// in a folder of the caller's choice. A value that would break its line's
// columns is quoted (DelimitedField.h), every other value is written as it
// is; lines end with CR LF. Reads the model only; user-interface thread (it shows
// messages and writes the debug log).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

class Model;

// The four output files in the order they are opened: B + "_IND", "_PF",
// "_FAM", "_FC", each + ".CSV" (".XLS" with "ExpExtXLS"), B being the GEDCOM
// file name without extension. folder empty: the GEDCOM file's folder.
struct ExportAllFiles {
  std::filesystem::path People, PersonFamily, Families, FamilyChild;
};
ExportAllFiles ExportAllPaths(const std::filesystem::path& gedcomPath, const Settings& settings,
                              const std::filesystem::path& folder = {});

// Writes the four files. 0 on success, -1 / -2 / -3 / -4 when the people,
// person-to-family, family or family-to-child file cannot be opened or
// written (or would overwrite the GEDCOM file itself, which is never
// written); the failure is shown and logged. The four replace their
// targets only once all are written whole: after a failure every earlier
// export file is as it was. A link or a pipe under an output name is
// replaced, never written through or waited on.
int ExportAll(const Model& model, const std::filesystem::path& gedcomPath, const Settings& settings,
              FrontEnd& frontEnd, const std::filesystem::path& folder = {},
              DebugLog& log = DebugLog::Instance());

// The menu command: asks once before replacing anything that stands under
// one of the four names, runs ExportAll (with busy(true) before and
// busy(false) after, for the hourglass) and reports the result on the
// status line. Returns the result of ExportAll, or nullopt when the user
// cancelled.
std::optional<int> ExportAllCommand(const Model& model, const std::filesystem::path& gedcomPath,
                                    const Settings& settings, FrontEnd& frontEnd,
                                    const std::filesystem::path& folder = {},
                                    DebugLog& log = DebugLog::Instance(),
                                    const std::function<void(bool)>& busy = {});

} // namespace kx
