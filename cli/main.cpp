// kinvex-cli: the headless batch tool over the core. Scripts and checks
// outside the project read its output, so formats stay fixed.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "cli/ChartVerb.h"
#include "cli/CheckVerb.h"
#include "cli/CliVerbs.h"
#include "cli/ExportVerbs.h"
#include "cli/InLawsVerb.h"
#include "cli/MarkerVerbs.h"
#include "cli/ReportVerb.h"
#include "cli/SearchVerbs.h"
#include "cli/TreeVerbs.h"
#include "cli/UsedByVerb.h"
#include "gedcom/session/FileSession.h"

namespace {

// Adds a verb taking FILE and --settings INI.
CLI::App* AddVerb(CLI::App& app, const char* name, const char* description,
                  kx::VerbOptions& options) {
  // Both options write into the one VerbOptions that all file verbs share. CLI11 checks at parse
  // time that --settings names an existing file.
  CLI::App* verb = app.add_subcommand(name, description);
  verb->add_option("FILE", options.File, "GEDCOM file")->required();
  verb->add_option("--settings", options.SettingsFile,
                   "settings file to use instead of the built-in defaults")
      ->check(CLI::ExistingFile);
  return verb;
}

// A loaded file of a million people takes a second to free, and the
// process is ending anyway; sanitizer builds free everything so that leak
// checks see the whole run.
[[noreturn]] void ExitNow(int code) {
  // Streams are flushed by hand because _Exit runs no destructors or atexit handlers, and whether
  // it flushes stdio is left to the implementation. fflush(nullptr) flushes every C output stream.
  std::cout.flush();
  std::cerr.flush();
#if defined(__SANITIZE_ADDRESS__)
  std::exit(code);
#else
  std::fflush(nullptr);
  std::_Exit(code);
#endif
}

} // namespace

int main(int argc, char** argv) {
  CLI::App app{"Kinvex command-line tool: reads a GEDCOM file without changing it", "kinvex-cli"};
  // CLI11 signals --version as a parse error with exit code 0. It reaches the catch below and ends
  // with status 0.
  app.set_version_flag("--version", std::string("kinvex-cli ") + KINVEX_VERSION);
  // At most one verb. With none, parsing succeeds, every parsed() test fails and main prints the
  // help with status 0.
  app.require_subcommand(0, 1);

  // One VerbOptions serves every verb that loads a file. Only one verb can be parsed, so only that
  // verb's fields are filled and the rest keep their defaults.
  kx::VerbOptions options;
  CLI::App* load = AddVerb(app, "load", "load FILE and print the numbers of records", options);
  // --phases and --memory are offered on load only, but they land in the shared options.
  load->add_flag("--phases", options.Phases, "print the time stamps of the open on standard error");
  load->add_flag("--memory", options.Memory,
                 "print the resident size after each step of the open and the model's bytes a "
                 "person on standard error");
  CLI::App* dump = AddVerb(app, "dump", "load FILE and print the object dump", options);
  CLI::App* exportVerb =
      AddVerb(app, "export", "load FILE and write the four Export All files", options);
  exportVerb
      ->add_option("--out", options.OutFolder, "folder for the files (default: FILE's folder)")
      ->check(CLI::ExistingDirectory);
  kx::AddTagsOption(*exportVerb, options);
  kx::AddLivingOption(*exportVerb, options);

  // id1 is the ID operand of tree, relate, inlaws and usedby. Only one verb is parsed per run, so
  // these bindings never clash.
  std::string id1, id2;
  bool pedigree = false;
  // 0 stands for "not given", since --depth itself must be positive.
  int depth = 0;
  CLI::App* tree = AddVerb(app, "tree", "print tree list 1 built from person ID", options);
  tree->add_option("ID", id1, "person ID")->required();
  tree->add_flag("--pedigree", pedigree, "ancestors instead of descendants");
  tree->add_option("--depth", depth, "depth limit (default: the setting MaxTreeDepth)")
      ->check(CLI::PositiveNumber);
  CLI::App* relate =
      AddVerb(app, "relate", "name how the second person is related to the first", options);
  relate->add_option("ID1", id1, "first person ID")->required();
  relate->add_option("ID2", id2, "second person ID")->required();
  CLI::App* stats = AddVerb(app, "stats", "print the statistics of FILE", options);

  kx::FindOptions findOptions;
  CLI::App* find = AddVerb(app, "find", "run a Find People search, print the IDs found", options);
  // CRITERIA takes every remaining positional word, each one Field=Value string.
  find->add_option("CRITERIA", findOptions.Criteria, "Field=Value, fields of SearchRequest");
  find->add_option("--root", findOptions.RootId, "person at the top of the tree (Scope=Tree)");
  find->add_flag("--time", findOptions.Time, "print the search's own time on standard error");
  kx::AddTagsOption(*find, options);
  // TARGET and LIST are limited to the names RunText and RunList branch on. RunText would fall
  // back to notes and RunList to surnames for anything else, so a typo is stopped here instead, as
  // a usage error.
  std::string textTarget, textPattern, listName;
  CLI::App* text = AddVerb(app, "text", "search notes, sources or citations for text", options);
  text->add_option("TARGET", textTarget, "notes, sources or citations")
      ->required()
      ->check(CLI::IsMember({"notes", "sources", "citations"}));
  text->add_option("PATTERN", textPattern, "text, wildcards or operators")->required();
  CLI::App* list = AddVerb(app, "list", "print the rows of a list of the results view", options);
  list->add_option("LIST", listName, "names, roots, surnames or places")
      ->required()
      ->check(CLI::IsMember({"names", "roots", "surnames", "places"}));

  std::string markersFile;
  // markers bypasses AddVerb: it binds FILE to its own string and has no --settings, and
  // RunMarkers is given only that path.
  CLI::App* markers =
      app.add_subcommand("markers", "print the marker state file kept for FILE, one record a line");
  markers->add_option("FILE", markersFile, "GEDCOM file")->required();
  std::string spouseId;
  CLI::App* inlaws = AddVerb(app, "inlaws", "print the in-laws of a person", options);
  inlaws->add_option("ID", id1, "person ID")->required();
  inlaws->add_option("SPOUSE-ID", spouseId, "the spouse to go through (default: the first)");
  std::string usedByKind;
  CLI::App* usedby = AddVerb(app, "usedby", "print who uses a note, source or citation", options);
  usedby->add_option("KIND", usedByKind, "notes, sources or citations")
      ->required()
      ->check(CLI::IsMember({"notes", "sources", "citations"}));
  usedby->add_option("ID", id1, "record ID")->required();
  kx::CheckVerbOptions checkOptions;
  CLI::App* check = AddVerb(app, "check", "check FILE for mistakes, one line per problem", options);
  check->add_option("--rule", checkOptions.Rules, "NAME=VALUE: a rule's threshold, on or off");
  check->add_option("--only", checkOptions.Only, "RULE,...: run only these rules");
  kx::ReportVerbOptions reportOptions;
  // report and chart add FILE and --settings themselves, after KIND, so that KIND is the first
  // positional. They bind the same options.File and options.SettingsFile as AddVerb does.
  CLI::App* report = app.add_subcommand(
      "report", "write a report of FILE as the Reports menu does; print its path");
  report->add_option("KIND", reportOptions.Kind, "the report")
      ->required()
      ->check(CLI::IsMember({"fgs", "blank-fgs", "register", "individual", "tree", "ahnentafel",
                             "names", "tags", "partial", "results"}));
  report->add_option("FILE", options.File, "GEDCOM file")->required();
  report
      ->add_option("--settings", options.SettingsFile,
                   "settings file to use instead of the built-in defaults")
      ->check(CLI::ExistingFile);
  report->add_option("--person", reportOptions.PersonId,
                     "the person (default: the one the file opens on)");
  report->add_option("--spouse", reportOptions.SpouseId, "fgs: the family with this spouse");
  // report's --tags fills the shared options.TagsFile, the field split's required --tags also
  // fills.
  report->add_option("--tags", options.TagsFile, "tags: tag the people of this tag list first")
      ->check(CLI::ExistingFile);
  kx::AddLivingOption(*report, options);
  report->add_option("--root", reportOptions.RootId, "tree: the root (default: the person)");
  report->add_option("--out", reportOptions.OutFolder, "folder for the report (default: FILE's)")
      ->check(CLI::ExistingDirectory);

  kx::ChartVerbOptions chartOptions;
  CLI::App* chart = app.add_subcommand("chart", "write a chart of FILE as SVG; print its path");
  // Unlike report's KIND, chart's KIND has no membership check here; its text goes to RunChartVerb
  // as typed.
  chart
      ->add_option("KIND", chartOptions.Kind,
                   "pedigree, descendant, fan, descendant-fan or hourglass")
      ->required();
  chart->add_option("FILE", options.File, "GEDCOM file")->required();
  chart
      ->add_option("--settings", options.SettingsFile,
                   "settings file to use instead of the built-in defaults")
      ->check(CLI::ExistingFile);
  chart->add_option("--person", chartOptions.PersonId, "the root of the chart")->required();
  chart
      ->add_option("--generations", chartOptions.Generations,
                   "generations, the root's included (default 4)")
      ->check(CLI::Range(1, 200));
  chart->add_option("--show", chartOptions.Show,
                    "what each person shows: name,years,places,id (default name,years)");
  chart->add_flag("--full-circle", chartOptions.FullCircle, "fan charts: 360 degrees, not 180");
  kx::AddLivingOption(*chart, options);
  chart->add_option("--out", chartOptions.Out, "the SVG file to write")->required();

  kx::ExportResultsOptions resultsOptions;
  CLI::App* exportResults =
      AddVerb(app, "export-results",
              "write a list of the results view as E&xport Results View does", options);
  exportResults->add_option("KIND", resultsOptions.Kind, "the list")
      ->required()
      ->check(
          CLI::IsMember({"sr", "tag", "untag", "watch", "bookmark", "names", "partial", "inlaws",
                         "roots", "notes", "sources", "citations", "surnames", "places"}));
  // ARGS collects every positional after KIND. How they are read depends on KIND, as the help text
  // lists.
  exportResults->add_option("ARGS", resultsOptions.Arguments,
                            "sr: Field=Value criteria; partial: LAST [FIRST]; inlaws: ID "
                            "[SPOUSE-ID]; notes, sources, citations: PATTERN");
  exportResults->add_option("--out", resultsOptions.Out, "the file to write")->required();
  kx::AddTagsOption(*exportResults, options);
  kx::AddLivingOption(*exportResults, options);
  kx::TreePadOptions treePadOptions;
  CLI::App* treepad = AddVerb(app, "treepad", "write the TreePad outline of FILE", options);
  treepad->add_flag("--notes", treePadOptions.Notes, "the notes outline instead of the trees");
  CLI::Option* taggedOnly =
      treepad->add_flag("--tagged-only", treePadOptions.TaggedOnly, "notes: the tagged only");
  CLI::Option* excludeTagged = treepad->add_flag("--exclude-tagged", treePadOptions.ExcludeTagged,
                                                 "notes: all but the tagged");
  // --tagged-only and --exclude-tagged exclude each other, and each needs --notes. CLI11 reports a
  // breach as a parse error, which ends in status 2.
  taggedOnly->excludes(excludeTagged);
  for (CLI::Option* choice : {taggedOnly, excludeTagged})
    choice->needs("--notes");
  kx::AddTagsOption(*treepad, options);
  kx::AddLivingOption(*treepad, options);
  treepad->add_option("--out", treePadOptions.OutFolder, "folder for the file")
      ->required()
      ->check(CLI::ExistingDirectory);
  kx::SplitOptions splitOptions;
  CLI::App* split = AddVerb(app, "split", "write a new GEDCOM file of the tagged people", options);
  split->add_option("--tags", options.TagsFile, "the tag list of the people to keep")
      ->required()
      ->check(CLI::ExistingFile);
  split->add_option("--out", splitOptions.Out, "the new GEDCOM file")->required();
  // The Option is kept so that, after parsing, CommonSource can record whether --common-source was
  // given at all, even with empty text.
  CLI::Option* commonSource = split->add_option("--common-source", splitOptions.CommonSourceText,
                                                "a source line with this text for each person");
  kx::AddLivingOption(*split, options);
  split->add_flag("--with-comments", splitOptions.WithComments, "each person's comment as a note");

  // Help, version and every usage error arrive here as ParseError. app.exit prints the message and
  // returns CLI11's code: 0 for help and version. Any other code becomes 2, the usage-error
  // status.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  // ExitNow never returns, so the first parsed verb ends the process with its status and later
  // branches are not reached.
  if (load->parsed()) ExitNow(kx::RunLoad(options, std::cout, std::cerr));
  if (dump->parsed()) ExitNow(kx::RunDump(options, std::cout, std::cerr));
  if (exportVerb->parsed()) ExitNow(kx::RunExport(options, std::cout, std::cerr));
  // Verbs over an open file are handed to RunOnLoadedFile as lambdas capturing by reference. Load
  // errors go to std::cerr, and the returned status becomes the exit code.
  if (tree->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr,
        [&](kx::FileSession& session, kx::Settings& settings, kx::FrontEnd& frontEnd) {
          return kx::RunTreeVerb(session.GetModel(), settings, id1, pedigree, depth, std::cout,
                                 std::cerr, &frontEnd);
        }));
  if (relate->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr, [&](kx::FileSession& session, kx::Settings&, kx::FrontEnd&) {
          return kx::RunRelateVerb(session.GetModel(), id1, id2, std::cout, std::cerr);
        }));
  if (stats->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr, [&](kx::FileSession& session, kx::Settings&, kx::FrontEnd& frontEnd) {
          // The stats verb gets options.File as the file name for its text.
          return kx::RunStatsVerb(session.Stats(), session.GetModel(), frontEnd, options.File,
                                  std::cout, std::cerr);
        }));
  if (inlaws->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr, [&](kx::FileSession& session, kx::Settings&, kx::FrontEnd& frontEnd) {
          return kx::RunInLawsVerb(session.GetModel(), frontEnd, id1, spouseId, std::cout,
                                   std::cerr);
        }));
  if (usedby->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr, [&](kx::FileSession& session, kx::Settings&, kx::FrontEnd&) {
          return kx::RunUsedByVerb(session.GetModel(), usedByKind, id1, std::cout, std::cerr);
        }));
  if (check->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr, [&](kx::FileSession& session, kx::Settings& settings, kx::FrontEnd&) {
          return kx::RunCheckVerb(session.GetModel(), settings, checkOptions, std::cout, std::cerr);
        }));
  // find, text and list call RunOnLoadedFile themselves, after checking their arguments without
  // the file.
  if (find->parsed()) ExitNow(kx::RunFind(options, findOptions, std::cout, std::cerr));
  if (text->parsed()) ExitNow(kx::RunText(options, textTarget, textPattern, std::cout, std::cerr));
  if (list->parsed()) ExitNow(kx::RunList(options, listName, std::cout, std::cerr));
  if (markers->parsed()) ExitNow(kx::RunMarkers(markersFile, std::cout, std::cerr));
  if (report->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr,
        [&](kx::FileSession& session, kx::Settings& settings, kx::FrontEnd& frontEnd) {
          return kx::RunReportVerb(session, settings, frontEnd, options.File, reportOptions,
                                   std::cout, std::cerr);
        }));
  if (chart->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr, [&](kx::FileSession& session, kx::Settings& settings, kx::FrontEnd&) {
          return kx::RunChartVerb(session, settings, options.File, chartOptions, std::cout,
                                  std::cerr);
        }));
  // Set before the branches that remain; only the split branch passes splitOptions on.
  splitOptions.CommonSource = commonSource->count() > 0;
  if (exportResults->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr,
        [&](kx::FileSession& session, kx::Settings& settings, kx::FrontEnd& frontEnd) {
          return kx::RunExportResultsVerb(session, settings, frontEnd, options.File, resultsOptions,
                                          std::cout, std::cerr);
        }));
  if (treepad->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr,
        [&](kx::FileSession& session, kx::Settings& settings, kx::FrontEnd& frontEnd) {
          return kx::RunTreePadVerb(session, settings, frontEnd, options.File, treePadOptions,
                                    std::cout, std::cerr);
        }));
  if (split->parsed())
    ExitNow(kx::RunOnLoadedFile(
        options, std::cerr,
        [&](kx::FileSession& session, kx::Settings& settings, kx::FrontEnd& frontEnd) {
          return kx::RunSplitVerb(session, settings, frontEnd, options.File, splitOptions,
                                  std::cout, std::cerr);
        }));
  // Reached only when no verb was given: the help text on standard output and status 0.
  std::cout << app.help();
  return 0;
}
