/*
 * Writes one report over the privacy filter's model view and prints its path. RunReportVerb looks
 * up the person, using the browse's current person when no ID is given, and refuses the kinds that
 * need a person when none is found. It then dispatches on Kind to a report function. The status is
 * 0 when the report was written; otherwise it is 1, with the report's message on err unless a
 * message box already showed it.
 */
#include "cli/ReportVerb.h"

#include "cli/ConsoleFrontEnd.h"
#include "gedcom/FileCharacterSet.h"
#include "gedcom/session/FileSession.h"
#include "model/Model.h"
#include "reports/AhnentafelReport.h"
#include "reports/FamilyGroupSheet.h"
#include "reports/IndividualReport.h"
#include "reports/ListReport.h"
#include "reports/RegisterReport.h"
#include "reports/TreeReport.h"
#include "search/match/TextRoutines.h"
#include "services/privacy/OutputFilter.h"
#include "trees/BuildDescendantList.h"

namespace kx {

namespace {

// Returns the index of the first spouse family whose other partner's ID matches by SameText. The
// index counts over the whole list, null entries included. An empty spouseId gives 0, and a miss
// gives -1.
int FamilyIndexOf(const JInd& person, const std::string& spouseId) {
  if (spouseId.empty()) return 0;
  const auto& families = person.SpouseFamilies();
  for (int i = 0; i < families.Count(); ++i) {
    const JFam* f = families.Item(i);
    if (!f) continue;
    const JInd* other = f->Husband == &person ? f->Wife : f->Husband;
    if (other && SameText(other->ID, spouseId)) return i;
  }
  return -1;
}

} // namespace

int RunReportVerb(FileSession& session, Settings& settings, FrontEnd& frontEnd,
                  const std::string& gedcomFile, const ReportVerbOptions& options,
                  std::ostream& out, std::ostream& err) {
  const OutputFilter filter(session.GetModel(), settings);
  Model& model = filter.View();
  ReportContext context{
      model, settings, frontEnd, gedcomFile, DetectCharacterSet(gedcomFile), options.OutFolder,
      false};
  // A person left out as living is not found.
  const auto personOf = [&](const std::string& id) -> JInd* {
    // The lookup is in the filtered view, so a living person who was left out is not found. An
    // empty id maps the browse's current person to its counterpart there.
    if (id.empty()) return filter.Output().Counterpart(session.Browse().CurrentPerson());
    return model.Individuals.ItemOf(id);
  };
  JInd* person = personOf(options.PersonId);
  const std::string& kind = options.Kind;
  // tree needs the person only when there is no RootId; blank-fgs and the list kinds need none.
  const bool needsPerson = kind == "fgs" || kind == "register" || kind == "individual" ||
                           kind == "ahnentafel" || (kind == "tree" && options.RootId.empty());
  if (needsPerson && !person) {
    err << "ID not found\n";
    return 1;
  }
  ReportOutcome outcome;
  if (kind == "fgs") {
    const int index = FamilyIndexOf(*person, options.SpouseId);
    if (index < 0) {
      err << ConsoleFrontEnd::OneLine("No family of " + std::string(person->ID.view()) +
                                      " with spouse " + options.SpouseId)
          << '\n';
      return 1;
    }
    outcome = FamilyGroupSheet(context, *person, index);
  } else if (kind == "blank-fgs") {
    outcome = BlankFamilyGroupSheet(context);
  } else if (kind == "register") {
    outcome = RegisterReport(context, *person);
  } else if (kind == "individual") {
    outcome = IndividualReport(context, *person);
  } else if (kind == "ahnentafel") {
    outcome = AhnentafelReport(context, *person);
  } else if (kind == "tree") {
    JInd* root = options.RootId.empty() ? person : personOf(options.RootId);
    if (!root) {
      err << "ID not found\n";
      return 1;
    }
    TreeList list(TreeTarget::Tree1);
    TreeBuildOptions build;
    build.Limits = TreeDepthLimits::FromSettings(settings);
    BuildDescendantList(*root, list, build);
    outcome = TreeReport(context, list, false);
    // The list is freed after TreeReport, whatever its outcome.
    FreeTreeList(list);
  } else {
    // Any kind not matched above makes a name list.
    const ListKind list = kind == "tags"      ? ListKind::Tag
                          : kind == "partial" ? ListKind::Partial
                          : kind == "results" ? ListKind::Results
                                              : ListKind::Name;
    outcome = ListReport(context, list);
  }
  if (outcome.status == ReportStatus::Written) {
    out << outcome.file.string() << '\n';
    return 0;
  }
  // Nothing is printed when the message was already shown in a message box or is empty.
  if (!outcome.inMessageBox && !outcome.message.empty())
    err << ConsoleFrontEnd::OneLine(outcome.message) << '\n';
  return 1;
}

} // namespace kx
