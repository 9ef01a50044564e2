/*
 * Writes a list report as an RTF file. ListReport checks that the chosen kind selects somebody,
 * gets the optional header comment, opens the file, and writes the header and footer. It then
 * walks the navigation list and hands each selected person who is not a placeholder to
 * WritePerson. TextOf and Selected turn the kind into its wording and its per-person test. Options
 * reads the report's switches once per run. WritePerson builds the main paragraph from the
 * person's fields and the model's families, then adds one optional indented paragraph each for
 * notes, comment, sources and open to-dos.
 */
#include "reports/ListReport.h"

#include "browse/order/FamilyLinks.h"
#include "model/Model.h"
#include "reports/JRTF.h"
#include "reports/ReportPieces.h"
#include "reports/ReportRun.h"
#include "reports/SafeFileName.h"
#include "search/match/TextRoutines.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

namespace {

struct KindText {
  const char* word;
  const char* suffix;
  const char* none;
  const char* prompt;
};

// Name falls through to the default. Its empty refusal text and empty prompt are never shown,
// because ListReport skips both the count and the prompt for Name.
KindText TextOf(ListKind kind) {
  switch (kind) {
  case ListKind::Tag:
    return {"Tag", "_TAGLIST_Report", "No Tags are set.  Tag List Report Cancelled.",
            "Enter an optional comment for the Tag Report header:"};
  case ListKind::Partial:
    return {"Partial Name", "_PARTNAME_Report",
            "Please display a Partial Name List first (View menu).  Report Cancelled.",
            "Enter an optional comment for the Partial Name Report header:"};
  case ListKind::Results:
    return {"Search Results", "_RESULTS_Report",
            "No Search Results are available.  Result List Report Cancelled.",
            "Enter an optional comment for the Search Results Report header:"};
  case ListKind::Name:
    break;
  }
  return {"Name", "_NAMELIST_Report", "", ""};
}

// Name selects everybody; each other kind reads the person's own flag for its list.
bool Selected(ListKind kind, const JInd& p) {
  switch (kind) {
  case ListKind::Tag:
    return p.Tagged;
  case ListKind::Partial:
    return p.InPartial;
  case ListKind::Results:
    return p.InResults;
  case ListKind::Name:
    break;
  }
  return true;
}

struct Options {
  bool notes, sources, toDos, comments, blank, box;
  explicit Options(const Settings& s)
      : notes(s.GetBool("RptNLNotes")), sources(s.GetBool("RptNLSources")),
        toDos(s.GetBool("RptNLToDos")), comments(s.GetBool("RptNLUserCmts")),
        blank(s.GetBool("RptNLBlank")), box(s.GetBool("RptNLCkBox")) {}
};

std::string NameWithId(const ReportRun& run, const JInd& p) {
  return run.G(&p) + " " + run.S(&p) + " (#" + run.Id(&p) + ")";
}

// Writes one hanging paragraph: the first line starts at the margin and later lines are indented
// 720 twips. A missing birth date prints as a blank to fill in, and the birth place follows only
// when it is known.
void WritePerson(ReportRun& run, const Options& options, const JInd& p) {
  const Model& model = run.Context().model;
  const JRTF& rtf = RtfCodes();
  std::string line = "{\\li720 \\fi-720 " + (options.box ? rtf.Box2 : std::string()) + "\\b " +
                     NameWithId(run, p) + " \\b0";
  line += p.BirthDate.empty() ? std::string(" born ____") : " born " + run.E(p.BirthDate);
  if (!p.BirthPlace.empty()) line += " " + run.E(p.BirthPlace);
  line += ";";
  // Family IDs not found in the model are skipped. A family whose husband and wife are both other
  // people still adds "Married", but no partner name.
  const auto& families = p.SpouseFamilies();
  for (int i = 0; i < families.Count(); ++i) {
    const JFam* family = model.Families.ItemOf(families.Strings(i));
    if (!family) continue;
    if (!family->MarriageDate.empty() || !family->MarriagePlace.empty())
      line += " Married (" +
              run.E(Trim(family->MarriageDate.str() + " " + family->MarriagePlace.str())) + ")";
    else
      line += " Married";
    const JInd* partner = family->Husband == &p ? family->Wife
                          : family->Wife == &p  ? family->Husband
                                                : nullptr;
    if (family->Husband == &p || family->Wife == &p)
      line += " " + NameWithId(run, run.Who(partner)) + ";";
  }
  line += Framed(" died ", run.E(JoinSep(p.DeathDate, ", ", p.DeathPlace)), ";");
  const JInd* father = FatherOf(p);
  const JInd* mother = MotherOf(p);
  // A ParentFamilyID of "0" prints no parents, and neither does a family where both parents are
  // placeholders.
  if (p.ParentFamilyID != "0" && (!IsPlaceholder(father) || !IsPlaceholder(mother)))
    line += " Child of " + NameWithId(run, run.Who(father)) + " and " +
            NameWithId(run, run.Who(mother)) + ".";
  run.WriteLine(line + " \\par}");

  if (options.notes && p.NotesCount() > 0) {
    std::string notes;
    // Each note ends in "\r\n" before the breaks are replaced, so consecutive notes stay separated
    // in the NOTES paragraph.
    for (const JNote* note : ExistingNotes(model, p.Notes()))
      notes += run.E(note->Text) + "\r\n";
    run.WriteLine("{\\li720 \\b\\ul NOTES\\ulnone: \\b0" + ReplaceLineBreaks(notes, " \\par ") +
                  "}");
  }
  if (options.comments && !p.UserComment.empty())
    run.WriteLine("{\\li720 \\b\\ul COMMENTS\\ulnone: \\b0" + run.E(p.UserComment) + "\\par}");
  if (options.sources && p.CitationsCount() > 0)
    run.WriteLine("{\\li720 \\b\\ul SOURCES\\ulnone: \\b0 " +
                  CitationList(run, p.Citations(), " \\line \\tab ") + " \\par}");
  if (options.toDos) {
    std::string items;
    // Items after the first start on a new line at the tab, and each item has a check box before
    // it. With no open to-dos, the whole TO-DO'S paragraph is left out.
    for (const std::string& text : OpenToDos(model, p))
      items += (items.empty() ? "" : " \\line \\tab ") + rtf.Box2 + run.E(text);
    if (!items.empty())
      run.WriteLine("{\\li720 \\b\\ul TO-DO'S\\ulnone: \\b0 " + items + " \\par}");
  }
  if (options.blank) run.WriteLine("\\par");
}

} // namespace

ReportOutcome ListReport(const ReportContext& context, ListKind kind,
                         std::optional<std::string> comment) {
  const Model& model = context.model;
  FrontEnd& frontEnd = context.frontEnd;
  const KindText text = TextOf(kind);
  // A refusal returns before any file is named or opened.
  if (kind != ListKind::Name) {
    int count = 0;
    for (int i = 0; i < model.Individuals.Count(); ++i)
      if (const JInd* p = model.Individuals.Item(i); p && Selected(kind, *p)) ++count;
    if (count == 0) {
      frontEnd.ShowStatus(StatusKind::Warning, text.none);
      return {ReportStatus::Refused, {}, text.none};
    }
    // A comment passed in skips the prompt. A cancelled or empty answer leaves the header without
    // a comment line, because headerComment needs a non-empty value.
    if (!comment) comment = frontEnd.InputBox("Kinvex Reports", text.prompt, "");
  }
  const std::string word = text.word;
  ReportRun run(context, context.settings.GetBool("UpperRpt"));
  const std::string name = run.GedcomFileName() + text.suffix + ".RTF";
  // If opening fails, the run's own outcome is returned, carrying this cancel text.
  if (!run.Open(run.FolderFile(SafeFileName(name)), word + " List Report Cancelled."))
    return run.Outcome();
  const std::string headerComment =
      comment && !comment->empty() ? "\\qc \\fs20 " + run.E(*comment) + " \\par" : std::string();
  run.WriteLine("\\pard\\cf1\\f0\\fs20");
  run.WriteLine("{\\header  \\fs32 \\qc \\b " + word + " List Report \\b0 \\par " + headerComment +
                " }");
  run.WriteLine(FooterB(run.E(run.GedcomFileName())));
  frontEnd.ShowStatus(StatusKind::Status, "Generating " + word + " List Report...");
  const Options options(context.settings);
  // Output follows the navigation list's order, not the model's storage order.
  const auto& people = model.NavigationList;
  for (int i = 0; i < people.Count(); ++i) {
    const JInd* p = people.Item(i);
    if (!p || IsPlaceholder(p) || !Selected(kind, *p)) continue;
    WritePerson(run, options, *p);
  }
  run.WriteLine("\\pard");
  ReportOutcome outcome = run.Finish(word + " List report generated.");
  // The status returns to "Ready." only after a written report.
  if (outcome.status == ReportStatus::Written) frontEnd.ShowStatus(StatusKind::Status, "Ready.");
  return outcome;
}

} // namespace kx
