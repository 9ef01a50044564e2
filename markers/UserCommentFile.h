#pragma once
// The user comment file (GEDCOM path + ".UCL"), an older plain-text form
// of the comments that is only read: one "ID@comment" per line. The ID is
// the text before the first "@", trimmed; the comment everything after it,
// as it stands. User-interface thread (it shows messages).

#include <string>

namespace kx {

class DebugLog;
class FrontEnd;
class Model;

// Sets the UserComment of every person named in the file. A missing file
// is normal and silent; one that cannot be opened or read is reported (the
// comments read before a read error stay).
void ReadUserComments(Model& model, const std::string& gedcomPath, FrontEnd& frontEnd,
                      DebugLog& log);

} // namespace kx
