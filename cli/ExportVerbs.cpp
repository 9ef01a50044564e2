/*
 * Runs the export-results, treepad and split verbs on a session that is already loaded, and ends
 * with status 0 after printing the written path on out, or 1 after giving a reason on err or
 * through the front end. export-results first fills the session's results view with the same find
 * command the menu uses. When living people are not simply included, it then remakes that list
 * over the privacy filter's model copy before ExportResultsView writes it. treepad and split pass
 * an OutputFilter's view or output to their export core through a context struct, and each of them
 * turns a not-written outcome into status 1 through NotWritten.
 */
#include "cli/ExportVerbs.h"

#include <filesystem>
#include <memory>

#include "browse/viewer/UsedByIndex.h"
#include "cli/CliVerbs.h"
#include "cli/ConsoleFrontEnd.h"
#include "export/ResultsExport.h"
#include "export/SplitCommand.h"
#include "export/TreePadExport.h"
#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "relations/InLawFinder.h"
#include "relations/RelFinderLogic.h"
#include "search/find/FindCommands.h"
#include "search/find/ResultsState.h"
#include "search/find/SearchRequestFields.h"
#include "search/find/TextSearch.h"
#include "search/match/TextRoutines.h"
#include "services/privacy/OutputFilter.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

// Says on err why a verb wrote nothing; the causes the core showed are on
// err already.
int NotWritten(const char* verb, ExportOutcome outcome, std::ostream& err) {
  // Only Cancelled gets its own wording; every other outcome that is not Written reads as not
  // written. It always returns 1, so a verb can return the call directly as its exit status.
  err << verb
      << (outcome == ExportOutcome::Cancelled ? ": cancelled, nothing was written\n"
                                              : ": the file was not written\n");
  return 1;
}

// Both bounds are inclusive. For example, partial given LAST FIRST MIDDLE has 3 arguments, above
// most = 2, so err gets "export-results partial: needs LAST [FIRST]" and the result is false.
bool NeedArguments(const ExportResultsOptions& options, std::size_t least, std::size_t most,
                   const char* what, std::ostream& err) {
  const std::size_t count = options.Arguments.size();
  if (count >= least && count <= most) return true;
  err << "export-results " << options.Kind << ": " << what << '\n';
  return false;
}

// The kind is set before DisplaySR so that the view is displayed for that kind.
void ShowKind(FileSession& session, ResultKind kind) {
  session.Results().SetResultKind(kind);
  session.Results().DisplaySR();
}

// Fills the results view as the menu command behind KIND does; false (with
// the reason on err or through the front end) when it could not.
bool FillResults(FileSession& session, FrontEnd& frontEnd, const ExportResultsOptions& options,
                 std::ostream& err) {
  FindCommands& find = session.Find();
  const std::string& kind = options.Kind;
  const auto& args = options.Arguments;
  // Criteria are applied in order, and the first one that SetRequestAssignment rejects stops the
  // verb before any search runs.
  if (kind == "sr") {
    SearchRequest request;
    for (const std::string& criterion : args)
      if (const std::string error = SetRequestAssignment(request, criterion); !error.empty()) {
        err << ConsoleFrontEnd::OneLine("export-results sr: " + error) << '\n';
        return false;
      }
    find.FindPeople(request, nullptr);
    ShowKind(session, ResultKind::SR);
  } else if (kind == "tag" || kind == "untag" || kind == "watch" || kind == "bookmark") {
    // These four lists need no search: the results view only switches to the matching kind.
    ShowKind(session, kind == "tag"     ? ResultKind::TAG
                      : kind == "untag" ? ResultKind::UNTAG
                      : kind == "watch" ? ResultKind::WATCH
                                        : ResultKind::BOOKMARK);
  } else if (kind == "names") {
    find.NameList();
  } else if (kind == "partial") {
    if (!NeedArguments(options, 1, 2, "needs LAST [FIRST]", err)) return false;
    // With LAST alone, FIRST goes in as an empty string.
    find.PartialNameList(args[0], args.size() > 1 ? args[1] : std::string());
  } else if (kind == "inlaws") {
    if (!NeedArguments(options, 1, 2, "needs ID [SPOUSE-ID]", err)) return false;
    JInd* person = RelFinderLogic(session.GetModel()).PersonOf(args[0]);
    if (!person) {
      err << RelFinderLogic::NotFound << '\n';
      return false;
    }
    InLawRun run;
    // Picks the spouse item that contains "#ID]" or "[ID]" for the given SPOUSE-ID, and the first
    // match wins. With no SPOUSE-ID, or no match, it answers 0, the first item. For example,
    // SPOUSE-ID I12 chooses an item that contains "[I12]".
    run.ChooseSpouse = [&args](const std::vector<std::string>& items) {
      if (args.size() < 2) return 0;
      for (std::size_t i = 0; i < items.size(); ++i)
        if (FindText("#" + args[1] + "]", items[i]) != std::string::npos ||
            FindText("[" + args[1] + "]", items[i]) != std::string::npos)
          return static_cast<int>(i);
      return 0;
    };
    run.ShowResults = [&session] { ShowKind(session, ResultKind::INLAW); };
    FindInLaws(session.GetModel(), *person, frontEnd, run);
    // Success is read from the view's kind after the run, not from a result of FindInLaws, so a
    // run that never calls ShowResults leaves the verb failing.
    if (session.Results().Kind() != ResultKind::INLAW) return false;
  } else if (kind == "roots" || kind == "surnames") {
    // Returns the find command's own result, so these two kinds skip the final true. ready, from
    // StatisticsReady, tells the command whether the statistics are available.
    const bool ready = StatisticsReady(session.Stats(), frontEnd, err);
    return kind == "roots" ? find.FindRoots(ready) : find.SurnameDistribution(ready);
  } else if (kind == "places") {
    if (!find.PlaceDistribution(session.Pipeline().PlacesReady())) {
      err << "The place index could not be made.\n";
      return false;
    }
  } else { // notes, sources, citations
    // Every kind not matched above lands here: sources and citations choose their own targets, and
    // any other kind searches notes, with exactly one PATTERN.
    if (!NeedArguments(options, 1, 1, "needs PATTERN", err)) return false;
    TextSearchRequest request;
    request.Text = args[0];
    request.Target = kind == "sources"     ? TextTarget::Sources
                     : kind == "citations" ? TextTarget::Citations
                                           : TextTarget::Notes;
    if (!find.FindText(request)) {
      err << "No search criteria was entered.\n";
      return false;
    }
  }
  return true;
}

} // namespace

int RunExportResultsVerb(FileSession& session, Settings& settings, FrontEnd& frontEnd,
                         const std::string& gedcomFile, const ExportResultsOptions& options,
                         std::ostream& out, std::ostream& err) {
  if (!FillResults(session, frontEnd, options, err)) return 1;
  // The list made again from the filtered copy's marks, unless it is a
  // distribution (counts of names and places, no person's record).
  const OutputFilter filter(session.GetModel(), settings);
  const ResultKind kind = session.Results().Kind();
  // TEXTL and TEXTP are kept out of the filtered remake below and are exported from the session's
  // own view.
  const bool counts = kind == ResultKind::TEXTL || kind == ResultKind::TEXTP;
  std::unique_ptr<ResultsState> filtered;
  // Only when the living choice is not Include: a separate ResultsState over filter.View(), given
  // the same kind, so its rows come from the filtered model.
  if (filter.Choice() != LivingChoice::Include && !counts) {
    filtered = std::make_unique<ResultsState>(filter.View(), settings, frontEnd);
    filtered->SetResultKind(kind);
    filtered->DisplaySR();
  }
  std::unique_ptr<UsedByIndex> index;
  // The used-by index is built over filter.View() on the first call only and reused after that.
  // index lives in this function, so the returned reference stays valid for all of
  // ExportResultsView.
  ResultsExportContext context{filtered ? *filtered : session.Results(),
                               [&]() -> const UsedByIndex& {
                                 if (!index) index = std::make_unique<UsedByIndex>(filter.View());
                                 return *index;
                               },
                               settings, frontEnd, gedcomFile};
  fs::path written;
  const ExportOutcome outcome = ExportResultsView(context, fs::path(options.Out), &written);
  // The path printed is the one ExportResultsView put in written, not options.Out as it was given.
  if (outcome != ExportOutcome::Written) return NotWritten("export-results", outcome, err);
  out << written.string() << '\n';
  return 0;
}

int RunTreePadVerb(FileSession& session, Settings& settings, FrontEnd& frontEnd,
                   const std::string& gedcomFile, const TreePadOptions& options, std::ostream& out,
                   std::ostream& err) {
  const OutputFilter filter(session.GetModel(), settings);
  TreePadContext context{filter.View(), settings, frontEnd, gedcomFile};
  context.folder = options.OutFolder;
  fs::path written;
  ExportOutcome outcome;
  if (options.Notes) {
    // TaggedOnly wins when both flags are set; neither flag gives All.
    const TagChoice choice = options.TaggedOnly      ? TagChoice::TaggedOnly
                             : options.ExcludeTagged ? TagChoice::ExcludeTagged
                                                     : TagChoice::All;
    outcome = ExportNotesTreePad(context, choice, &written);
  } else {
    // The roots' tree depths come from the statistics.
    if (!StatisticsReady(session.Stats(), frontEnd, err)) return 1;
    outcome = ExportTreePad(context, &written);
  }
  // Runs whatever the outcome, cancelled included, but not when the statistics failed above, since
  // that branch has already returned.
  filter.Output().CopyMarksBack();
  if (outcome != ExportOutcome::Written) return NotWritten("treepad", outcome, err);
  out << written.string() << '\n';
  return 0;
}

int RunSplitVerb(FileSession& session, Settings& settings, FrontEnd& frontEnd,
                 const std::string& gedcomFile, const SplitOptions& options, std::ostream& out,
                 std::ostream& err) {
  // SplitToFile gets settings through the context, so these options are stored there before it
  // runs.
  settings.SetBool("ExpSpltSour", options.CommonSource);
  settings.SetBool("ExpSpltNotes", options.WithComments);
  const int tagged = session.Markers().CountTagged();
  // With no tagged person, the message goes to the front end, nothing goes to err, and the status
  // is 1.
  if (tagged == 0) {
    frontEnd.Message("No Tags are currently set.  Nothing to Export.");
    return 1;
  }
  // A mutable copy, because the context keeps a non-const pointer to it; it must stay alive until
  // SplitToFile returns.
  std::string commonSource = options.CommonSourceText;
  const OutputFilter filter(session.GetModel(), settings);
  SplitContext context{session.GetModel(), settings, frontEnd, gedcomFile};
  // Points into filter, which lives until the end of this function.
  context.living = &filter.Output();
  context.loadedStamp = session.LoadedStamp();
  context.commonSourceText = &commonSource;
  const ExportOutcome outcome = SplitToFile(context, options.Out);
  if (outcome != ExportOutcome::Written) return NotWritten("split", outcome, err);
  // Prints options.Out itself, since SplitToFile reports no written path.
  out << options.Out << '\n';
  return 0;
}

} // namespace kx
