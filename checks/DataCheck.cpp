/*
 * Runs each pass over a CheckContext built from the model; each pass adds its rows to the context.
 * The rows are then ordered for the report, and ProblemLine renders a single row for the cli. The
 * ancestor-loop pass runs last and its visit count goes into the report.
 */
#include "checks/DataCheck.h"

#include <algorithm>

#include "checks/AncestorLoops.h"
#include "checks/CheckContext.h"
#include "checks/DateRules.h"
#include "checks/DuplicateFinder.h"
#include "checks/InvalidDates.h"
#include "checks/StructureRules.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Index points back into the context's rows. Rule and Id are views into the rule table and the
// model, so the keys must not outlive either.
struct SortKey {
  std::string_view Rule;
  double IdNumber;
  std::string_view Id;
  std::size_t Index;
};

} // namespace

CheckReport RunDataCheck(const Model& model, const CheckOptions& options) {
  CheckContext context(model, options);
  CheckDateRules(context);
  CheckStructureRules(context);
  CheckInvalidDates(context);
  CheckLikelyDuplicates(context);
  CheckReport report;
  report.LoopVisits = CheckAncestorLoops(context);

  std::vector<CheckProblem>& found = context.Problems();
  std::vector<SortKey> keys;
  keys.reserve(found.size());
  for (std::size_t i = 0; i < found.size(); ++i)
    keys.push_back({InfoOf(found[i].Rule).Name, IdToNumber(found[i].ID()), found[i].ID(), i});
  std::sort(keys.begin(), keys.end(), [&found](const SortKey& a, const SortKey& b) {
    if (a.Rule != b.Rule) return a.Rule < b.Rule;
    if (a.IdNumber != b.IdNumber) return a.IdNumber < b.IdNumber;
    if (a.Id != b.Id) return a.Id < b.Id;
    // Rows that tie on rule, ID number and ID text are ordered by their facts text.
    return found[a.Index].Facts < found[b.Index].Facts;
  });
  report.Problems.reserve(found.size());
  // Rows are moved out only after the sort, because the comparator still reads their Facts.
  for (const SortKey& key : keys)
    report.Problems.push_back(std::move(found[key.Index]));
  return report;
}

std::string ProblemLine(const CheckProblem& problem) {
  std::string line(problem.ID());
  line += '\t';
  line += InfoOf(problem.Rule).Name;
  line += '\t';
  // Facts come from the file's texts: a tab or line break there would
  // break the line's fields.
  for (char ch : problem.Facts)
    line += ch == '\t' || ch == '\n' || ch == '\r' ? ' ' : ch;
  return line;
}

} // namespace kx
