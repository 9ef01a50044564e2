#pragma once
// The check verb of kinvex-cli, over a file already open: the data check
// with the options of the settings, changed by --rule NAME=VALUE and
// narrowed by --only, one line per problem (ID, rule, facts, tab-separated)
// sorted by rule and then ID. Problems are results: status 0; a bad option
// gives 2 with its message. User-interface thread of the caller.

#include <ostream>
#include <string>
#include <vector>

namespace kx {

class Model;
class Settings;

struct CheckVerbOptions {
  std::vector<std::string> Rules; // NAME=VALUE
  std::string Only;               // RULE,RULE,...
};

int RunCheckVerb(const Model& model, const Settings& settings, const CheckVerbOptions& options,
                 std::ostream& out, std::ostream& err);

} // namespace kx
