/*
 * Loads the check options from the settings, applies each --rule in order and then --only, and
 * stops with status 2 and its message at the first error. It then runs the data check and writes
 * one line per problem in the report's order.
 */
#include "cli/CheckVerb.h"

#include "checks/DataCheck.h"
#include "model/Model.h"
#include "services/base/Settings.h"

namespace kx {

int RunCheckVerb(const Model& model, const Settings& settings, const CheckVerbOptions& options,
                 std::ostream& out, std::ostream& err) {
  CheckOptions check;
  check.Load(settings);
  for (const std::string& rule : options.Rules)
    if (const std::string error = check.Apply(rule); !error.empty()) {
      err << error << '\n';
      return 2;
    }
  if (!options.Only.empty())
    if (const std::string error = check.KeepOnly(options.Only); !error.empty()) {
      err << error << '\n';
      return 2;
    }
  const CheckReport report = RunDataCheck(model, check);
  // The whole report is gathered in one string and written with a single output call.
  std::string text;
  for (const CheckProblem& problem : report.Problems) {
    text += ProblemLine(problem);
    text += '\n';
  }
  out << text;
  return 0;
}

} // namespace kx
