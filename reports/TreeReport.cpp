/*
 * Prints a tree list as an outline. It writes a header with the root's name, a footer with the
 * GEDCOM file name, one line per entry indented by level, spouse lines at the parent's
 * indentation, and a closing notice when the list was cut. The run's Open and Finish frame these
 * lines, and an empty list is refused before any file is made.
 */
#include "reports/TreeReport.h"

#include <map>

#include "model/Model.h"
#include "reports/JRTF.h"
#include "reports/ReportRun.h"
#include "search/match/TextRoutines.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"
#include "trees/BuildDescendantList.h"
#include "trees/TreeList.h"

namespace kx {

namespace {

std::string Indentation(int level) {
  std::string text;
  // Up to five levels get one "-  " each. Deeper levels group each five into a segment ending in
  // "|  ", so level 7 is one segment plus two "-  " and level 10 is two segments.
  if (level <= 5) {
    for (int i = 0; i < level; ++i)
      text += "-  ";
    return text;
  }
  for (int g = 0; g < level / 5; ++g)
    text += "-  -  -  -  -  |  ";
  for (int i = 0; i < level % 5; ++i)
    text += "-  ";
  return text;
}

std::string PersonText(const ReportRun& run, const JInd& p) {
  return run.G(&p) + " " + run.S(&p) + " (#" + run.Id(&p) + ") " +
         run.E(JoinIfBoth("b. ", p.BirthDate)) + " " + run.E(JoinIfBoth("d. ", p.DeathDate)) +
         " \\par";
}

} // namespace

ReportOutcome TreeReport(const ReportContext& context, const TreeList& list, bool pedigree) {
  if (list.Empty()) {
    constexpr char message[] =
        "Descendant Reports are created from the Tree.  Select a Root first.";
    context.frontEnd.ShowStatus(StatusKind::Warning, message);
    return {ReportStatus::Refused, {}, message};
  }
  ReportRun run(context, context.settings.GetBool("UpperRpt"));
  const JInd& root = run.Who(list.Entry(0).Person);
  if (!run.Open(run.PersonFile("DSC_", root), "Descendant Report Cancelled.")) return run.Outcome();
  // The margins of every report (ReportRun), which hold the footer's rule.
  run.WriteLine("\\pard\\cf1\\f3\\fs18");
  run.WriteLine(std::string("{\\header  \\fs32 \\qc \\b") +
                (pedigree ? " Ancestors of " : " Descendants of ") + " \\line \\fs40 " +
                run.G(&root) + " " + run.S(&root) + " (#" + run.Id(&root) + ") \\b0 \\par }");
  run.WriteLine(FooterB(run.E(run.GedcomFileName())));
  // The spouse last shown under each parent level; a new entry at a level
  // starts its children's memory afresh.
  std::map<int, const JInd*> shownSpouse;
  for (const JTreeInfo& entry : list.Entries()) {
    const JInd& person = run.Who(entry.Person);
    const int level = entry.Level;
    // entry.Spouse is printed one level up, as the spouse of the entry's parent. It is printed
    // only when it differs from the spouse last shown at that level, so the children of one couple
    // list that spouse once.
    if (entry.Spouse && level > 0) {
      const JInd*& remembered = shownSpouse[level - 1];
      if (remembered != entry.Spouse) {
        remembered = entry.Spouse;
        run.WriteLine(Indentation(level - 1) + "sp-" + PersonText(run, *entry.Spouse));
      }
    }
    // Forget the spouse remembered for this level, so this entry's own children show theirs again.
    shownSpouse.erase(level);
    run.WriteLine(level == 0 ? PersonText(run, person)
                             : Indentation(level) + std::to_string(level) + "--" +
                                   PersonText(run, person));
  }
  // A cut list is no whole tree; the printed copy must say so as the window did.
  if (list.Cut()) run.WriteLine("{\\qc\\i " + TreeCutMessage(list.Count()) + "\\i0\\par}");
  run.WriteLine("\\pard");
  return run.Finish("Descendant Tree report generated.");
}

} // namespace kx
