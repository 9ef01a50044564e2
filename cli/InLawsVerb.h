#pragma once
// The inlaws verb of kinvex-cli, over a file already open. User-interface
// thread of the caller.

#include <ostream>
#include <string_view>

namespace kx {

class FrontEnd;
class Model;

// The in-law message of person id (its CR LF as line breaks), then the IDs
// of the people it marks for the results view, one per line in file order.
// spouseId (any letter case, as IDs are looked up) picks the spouse when
// given, else the first; the "not married" message goes through frontEnd.
// Status 1 when id (or spouseId among the person's spouses) is not found,
// or when he was not married.
int RunInLawsVerb(Model& model, FrontEnd& frontEnd, std::string_view id, std::string_view spouseId,
                  std::ostream& out, std::ostream& err);

} // namespace kx
