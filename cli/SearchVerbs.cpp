/*
 * Implements the find, text and list verbs. Each checks its arguments before any file is read,
 * then hands a lambda to RunOnLoadedFile, which supplies the open session, settings and front end
 * and passes back the lambda's status. Find builds a SearchRequest from Field=Value strings, fills
 * tree list 1 first for a tree-scoped search, runs FindPeople, then reads the InResults flag back
 * from every individual. Text has TextSearch set the Found flag and collects it from the chosen
 * list. List has FindCommands fill the session's results view and prints that view with PrintRows.
 */
#include "cli/SearchVerbs.h"

#include <chrono>
#include <cstdio>

#include "browse/order/FamilyLinks.h"
#include "cli/CliVerbs.h"
#include "cli/ConsoleFrontEnd.h"
#include "gedcom/session/FileSession.h"
#include "search/find/CriteriaKeys.h"
#include "search/find/FindCommands.h"
#include "search/find/ResultsState.h"
#include "search/find/SearchRequestFields.h"
#include "search/match/TextRoutines.h"
#include "trees/BuildDescendantList.h"

namespace kx {

namespace {

// Shared by RunFind and RunText, so an empty search reads the same in both verbs.
constexpr std::string_view kNoCriteria = "No search criteria was entered.";

// Writes each row's cells joined by TAB, one row per line. The text is built in a buffer that goes
// to out whenever it passes 1 MiB (1u << 20 = 1048576 bytes) and once more at the end, so a long
// list is never held whole.
void PrintRows(const ResultsState& results, std::ostream& out) {
  std::string text;
  for (int row = 0; row < results.RowCount(); ++row) {
    for (int column = 0; column < results.ColumnCount(); ++column) {
      if (column > 0) text += '\t';
      text += results.CellText(row, column);
    }
    text += '\n';
    if (text.size() > (1u << 20)) {
      out << text;
      text.clear();
    }
  }
  out << text;
}

// For Scope=Tree it first fills tree1 with the descendants of find.RootId within the settings'
// depth limits. A negative return from BuildDescendantList means the ID is unknown and gives
// status 1. tree1 is passed to FindPeople whatever the scope.
int Search(FileSession& session, Settings& settings, const SearchRequest& request,
           const FindOptions& find, std::ostream& out, std::ostream& err) {
  Model& model = session.GetModel();
  TreeList tree1(TreeTarget::Tree1);
  if (request.Scope == SearchScope::Tree) {
    TreeBuildOptions options;
    options.Limits = TreeDepthLimits::FromSettings(settings);
    if (BuildDescendantList(model, find.RootId, tree1, options) < 0) {
      err << "ID not found\n";
      return 1;
    }
  }
  // The clock brackets FindPeople alone, so the --time figure leaves out the tree build and the
  // printing of IDs.
  const auto start = std::chrono::steady_clock::now();
  session.Find().FindPeople(request, &tree1);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  if (find.Time) {
    char line[64];
    // One decimal of milliseconds; a search taking 12.345 ms prints "search: 12.3 ms".
    std::snprintf(line, sizeof line, "search: %.1f ms\n", took.count());
    err << line;
  }
  // Results are read back from each person's InResults flag, in Individuals order, skipping
  // placeholders. The IDs go out in a single stream write.
  std::string ids;
  for (int i = 0; i < model.Individuals.Count(); ++i) {
    const JInd* person = model.Individuals.Item(i);
    if (!IsPlaceholder(person) && person->InResults) ids.append(person->ID.view()).append("\n");
  }
  out << ids;
  FreeTreeList(tree1);
  return 0;
}

} // namespace

// Criteria are parsed before the file is opened, so a bad field or value gives status 2 without
// reading it. The first failing criterion ends the loop.
int RunFind(const VerbOptions& options, const FindOptions& find, std::ostream& out,
            std::ostream& err) {
  SearchRequest request;
  for (const std::string& criterion : find.Criteria) {
    const std::string error = SetRequestAssignment(request, criterion);
    if (!error.empty()) {
      err << ConsoleFrontEnd::OneLine("find: " + error) << '\n';
      return 2;
    }
  }
  // Checked here so that the missing root is reported as a usage error before any load.
  if (request.Scope == SearchScope::Tree && find.RootId.empty()) {
    err << "find: Scope=Tree needs --root ID\n";
    return 2;
  }
  // BuildCriteriaKeys works on a copy, so request reaches the search untouched. An empty key list
  // means no criterion was set, which gives status 1.
  SearchRequest checked = request;
  if (BuildCriteriaKeys(checked).empty()) {
    err << kNoCriteria << '\n';
    return 1;
  }
  return RunOnLoadedFile(options, err, [&](FileSession& session, Settings& settings, FrontEnd&) {
    return Search(session, settings, request, find, out, err);
  });
}

// Any target other than "sources" or "citations" searches notes. A pattern that is empty after
// Trim gives status 1 before the file is read.
int RunText(const VerbOptions& options, const std::string& target, const std::string& pattern,
            std::ostream& out, std::ostream& err) {
  TextSearchRequest request;
  request.Text = pattern;
  request.Target = target == "sources"     ? TextTarget::Sources
                   : target == "citations" ? TextTarget::Citations
                                           : TextTarget::Notes;
  if (Trim(pattern).empty()) {
    err << kNoCriteria << '\n';
    return 1;
  }
  return RunOnLoadedFile(options, err, [&](FileSession& session, Settings&, FrontEnd&) {
    Model& model = session.GetModel();
    TextSearch(model, request);
    std::string ids;
    // One generic lambda serves all three record types through their Found and ID members. A null
    // pointer is skipped.
    auto add = [&ids](const auto* object) {
      if (object && object->Found) ids.append(object->ID.view()).append("\n");
    };
    // Notes and sources are walked by index, citations as a container of owning pointers, each in
    // its stored order.
    if (request.Target == TextTarget::Notes)
      for (int i = 0; i < model.Notes.Count(); ++i)
        add(model.Notes.Item(i));
    else if (request.Target == TextTarget::Sources)
      for (int i = 0; i < model.Sources.Count(); ++i)
        add(model.Sources.Item(i));
    else
      for (const auto& citation : model.Citations)
        add(citation.get());
    out << ids;
    return 0;
  });
}

// names and places fill the results view directly. Every other list first waits for the statistics
// through StatisticsReady and passes that answer on. "roots" goes to FindRoots and anything else
// to SurnameDistribution. A false result returns 1 before anything is printed.
int RunList(const VerbOptions& options, const std::string& list, std::ostream& out,
            std::ostream& err) {
  return RunOnLoadedFile(options, err, [&](FileSession& session, Settings&, FrontEnd& frontEnd) {
    FindCommands& commands = session.Find();
    if (list == "names") {
      commands.NameList();
    } else if (list == "places") {
      // PlaceDistribution is told whether the pipeline's place index is ready; false means the
      // list could not be built.
      if (!commands.PlaceDistribution(session.Pipeline().PlacesReady())) {
        err << "The place index could not be made.\n";
        return 1;
      }
    } else {
      const bool ready = StatisticsReady(session.Stats(), frontEnd, err);
      const bool shown =
          list == "roots" ? commands.FindRoots(ready) : commands.SurnameDistribution(ready);
      if (!shown) return 1;
    }
    PrintRows(session.Results(), out);
    return 0;
  });
}

} // namespace kx
