#pragma once
// The markers of kinvex-cli: the "markers" verb, which prints the marker
// state file kept for a GEDCOM file, and the --tags option, which loads a
// tag list into a loaded file before a verb acts on the tagged people.
//
// User-interface thread of the caller.

#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace kx {

class FileSession;
class FrontEnd;
class Model;
class Settings;
struct VerbOptions;

// Prints one line per record of the marker state file of gedcomPath (beside
// it, or in the user's data folder when that is where it is kept):
//   U<TAB>ID<TAB>comment
//   +<TAB>ID<TAB>tagged<TAB>bookmarked<TAB>watched<TAB>colour
//   T<TAB>person<TAB>done<TAB>created<TAB>modified<TAB>checked<TAB>category<TAB>text
// flags as 0 or 1; a TAB, CR or LF inside a text is printed as one blank.
// No marker file: nothing printed, status 0. No GEDCOM file, or an
// unreadable marker file: a line on err, status 1.
int RunMarkers(const std::string& gedcomPath, std::ostream& out, std::ostream& err);

// Adds --tags FILE.TGL to a verb that acts on tagged people.
// --living on a verb that writes an output.
void AddLivingOption(CLI::App& verb, VerbOptions& options);
void AddTagsOption(CLI::App& verb, VerbOptions& options);

// With --tags given: loads the tag list into the loaded model as "L&oad Tag
// List..." does (the console answers its question with OK), checked against
// the open file's absolute path. False when the list was missing or
// unreadable (reported on the front end).
bool ApplyTagsOption(const VerbOptions& options, FileSession& session, Settings& settings,
                     FrontEnd& frontEnd);

} // namespace kx
