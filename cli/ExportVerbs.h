#pragma once
// The export verbs of kinvex-cli, each doing what its menu command does on a
// loaded file and printing the path it wrote (exit status 0), or the
// message of the failure on err (exit status 1):
//
//   export-results FILE KIND [ARGS...] --out FILE
//     KIND: sr (ARGS: Field=Value criteria as find takes them), tag, untag,
//     watch, bookmark, names, partial (ARGS: LAST [FIRST]), inlaws (ARGS:
//     ID [SPOUSE-ID]), roots, notes, sources, citations (ARGS: PATTERN),
//     surnames, places.
//   treepad FILE [--notes] [--tagged-only|--exclude-tagged] --out DIR
//   split FILE --tags FILE.TGL --out NEW.ged [--common-source TEXT]
//     [--with-comments]
//
// The settings come from --settings or the defaults; the verbs set the
// options they are given in memory only. A tag list (--tags) is loaded
// before, by RunOnLoadedFile. User-interface thread of the caller.

#include <ostream>
#include <string>
#include <vector>

namespace kx {

class FileSession;
class FrontEnd;
class Settings;

struct ExportResultsOptions {
  std::string Kind;
  std::vector<std::string> Arguments;
  std::string Out;
};

struct TreePadOptions {
  bool Notes = false;
  bool TaggedOnly = false;
  bool ExcludeTagged = false;
  std::string OutFolder;
};

struct SplitOptions {
  std::string Out;
  // Set when --common-source was given ("ExpSpltSour" on, this text).
  bool CommonSource = false;
  std::string CommonSourceText;
  bool WithComments = false;
};

int RunExportResultsVerb(FileSession& session, Settings& settings, FrontEnd& frontEnd,
                         const std::string& gedcomFile, const ExportResultsOptions& options,
                         std::ostream& out, std::ostream& err);
int RunTreePadVerb(FileSession& session, Settings& settings, FrontEnd& frontEnd,
                   const std::string& gedcomFile, const TreePadOptions& options, std::ostream& out,
                   std::ostream& err);
int RunSplitVerb(FileSession& session, Settings& settings, FrontEnd& frontEnd,
                 const std::string& gedcomFile, const SplitOptions& options, std::ostream& out,
                 std::ostream& err);

} // namespace kx
