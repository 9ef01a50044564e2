#pragma once
// The report verb of kinvex-cli: writes one report of an open file with
// the same name the menu command gives it (into another folder when asked),
// never opens it, and prints the path written. Exit status 1, with the
// report's own message on err, when the report is refused or cancelled.
//
// A tag list (--tags) is loaded before, by RunOnLoadedFile, as for the
// other verbs that act on tagged people.
//
// User-interface thread of the caller (the one that owns frontEnd).
#include <ostream>
#include <string>

namespace kx {

class FileSession;
class FrontEnd;
class Settings;

struct ReportVerbOptions {
  // fgs, blank-fgs, register, individual, tree, ahnentafel, names, tags,
  // partial, results.
  std::string Kind;
  std::string PersonId; // empty: the person the file opens on
  std::string SpouseId; // fgs: the family with this spouse; empty: the first
  std::string RootId;   // tree: the root of tree list 1; empty: the person
  std::string OutFolder;
};

int RunReportVerb(FileSession& session, Settings& settings, FrontEnd& frontEnd,
                  const std::string& gedcomFile, const ReportVerbOptions& options,
                  std::ostream& out, std::ostream& err);

} // namespace kx
