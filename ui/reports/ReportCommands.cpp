/*
 * Connects the Reports menu items to handlers that check for an open file and then go through Run.
 * Run builds an OutputFilter, points output_ at its output while the report runs, and calls the
 * report with a context on the filtered view. Person reports take the current person from the
 * loaded model before Run and map it into the filtered copy with InRun, which reads output_, so
 * InRun only maps during a run. Once a file is written, Run names it in the status bar and asks
 * the desktop to open it, with a message if nothing could.
 */
#include "ui/reports/ReportCommands.h"
#include "services/privacy/OutputFilter.h"
#include "trees/BuildDescendantList.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include "gedcom/FileCharacterSet.h"
#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "reports/AhnentafelReport.h"
#include "reports/FamilyGroupSheet.h"
#include "reports/IndividualReport.h"
#include "reports/ListReport.h"
#include "reports/RegisterReport.h"
#include "reports/ReportContext.h"
#include "reports/TreeReport.h"
#include "services/base/Settings.h"
#include "trees/view/TreeViewState.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/MainMenus.h"
#include "ui/prefs/TPrefs.h"
#include "ui/tools/TfrmSpouseSelect.h"
#include "ui/treeview/TreeViewPane.h"
#include "ui/treeview/TreeViews.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

ReportCommands::ReportCommands(QMainWindow& window, FileSession& session, FrontEnd& frontEnd,
                               TreeViews& trees)
    : QObject(&window), window_(window), session_(session), frontEnd_(frontEnd), trees_(trees) {
  setObjectName(QStringLiteral("ReportCommands"));
  Connect();
}

void ReportCommands::Connect() {
  // Looks the action up by its object name in the window's menus and connects the handler to its
  // trigger.
  auto on = [this](const char* name, auto handler) {
    connect(MenuItem(window_, name), &QAction::triggered, this, handler);
  };
  on("mnIndRp", [this] { RunForPerson(IndividualReport); });
  on("mnFGSrp", [this] { RunFamilyGroupSheet(); });
  on("mnDescRp", [this] {
    if (!RequireFile()) return;
    const TreeViewState& tree = trees_.Tree1().State();
    Run([this, &tree](const ReportContext& c) {
      // When the run's model is the loaded model itself, the tree list already shown is printed as
      // it is.
      if (&c.model == &session_.GetModel()) return TreeReport(c, tree.List(), tree.Pedigree());
      // The tree's entries are the loaded people: the same tree is built
      // again from the filtered copy.
      const JInd* root = InRun(tree.RootPerson());
      // Without a root nothing is built; InRun has already said why.
      if (!root) return ReportOutcome{};
      TreeList list(TreeTarget::Tree1);
      TreeBuildOptions options;
      options.Pedigree = tree.Pedigree();
      options.Limits = TreeDepthLimits::FromSettings(c.settings);
      // The tree is rebuilt from the run's model with the shown tree's pedigree flag and the depth
      // limits of the run's settings.
      BuildDescendantList(c.model, root->ID.view(), list, options);
      ReportOutcome outcome = TreeReport(c, list, tree.Pedigree());
      // The list built here is freed after the report has read it; the outcome is kept in a local
      // first so it can be returned.
      FreeTreeList(list);
      return outcome;
    });
  });
  on("mnAntRp", [this] { RunForPerson(AhnentafelReport); });
  on("mnRegRp", [this] { RunRegister(); });
  for (auto [name, kind] :
       {std::pair{"mnPrtNameList", ListKind::Name},
        std::pair{"mnPrtPartNameList", ListKind::Partial}, std::pair{"mnPrtTagList", ListKind::Tag},
        std::pair{"mnPrintSR", ListKind::Results}})
    on(name, [this, kind = kind] {
      if (RequireFile()) Run([kind](const ReportContext& c) { return ListReport(c, kind); });
    });
  on("mnPrintBlankFGS", [this] {
    if (RequireFile()) Run([](const ReportContext& c) { return BlankFamilyGroupSheet(c); });
  });
}

bool ReportCommands::RequireFile() {
  return session_.Browse().RequireOpenFile(true);
}

void ReportCommands::RunForPerson(const PersonReport& report) {
  if (!RequireFile()) return;
  // Taken from the loaded model, before Run, so the choice dialogs below can use it; InRun maps it
  // later.
  const JInd* person = session_.Browse().CurrentPerson();
  if (!person) return;
  // Captures by reference; this is valid because Run calls the report before returning.
  Run([&](const ReportContext& c) {
    const JInd* shown = InRun(person);
    return shown ? report(c, *shown) : ReportOutcome{};
  });
}

void ReportCommands::RunFamilyGroupSheet() {
  if (!RequireFile()) return;
  const JInd* person = session_.Browse().CurrentPerson();
  if (!person) return;
  // 0 is used when the person has fewer than two spouse families.
  int family = 0;
  // One family needs no choice; none is refused by the sheet itself.
  if (person->SpouseFamiliesCount() >= 2) {
    QStringList items;
    // The choice list comes from the loaded model, not the filtered one.
    for (const std::string& item : SpouseSelectItems(Context(session_.GetModel()), *person))
      items << ToQString(item);
    TfrmSpouseSelect dialog(&window_);
    family = dialog.Choose(items);
    // A negative choice ends the command without a report.
    if (family < 0) return;
  }
  Run([&](const ReportContext& c) {
    const JInd* shown = InRun(person);
    return shown ? FamilyGroupSheet(c, *shown, family) : ReportOutcome{};
  });
}

void ReportCommands::RunRegister() {
  if (!RequireFile()) return;
  const JInd* person = session_.Browse().CurrentPerson();
  if (!person) return;
  // The same settings object Run's filter and context read, so preferences saved here apply to
  // this very run.
  Settings& settings = session_.Browse().GetSettings();
  if (settings.GetBool("RptRegShowPrefs")) {
    TPrefs prefs(settings, frontEnd_, &window_);
    prefs.SetRegisterOnly(true);
    // The report runs whether the preferences were saved or cancelled.
    if (prefs.Run()) {
      settings.SaveSettings();
      frontEnd_.ShowStatus(StatusKind::Status, "Register Report Preferences Saved.");
    }
  }
  Run([&](const ReportContext& c) {
    const JInd* shown = InRun(person);
    return shown ? RegisterReport(c, *shown) : ReportOutcome{};
  });
}

const JInd* ReportCommands::InRun(const JInd* person) {
  // Outside a run output_ is nullptr and the person is returned as it is.
  const JInd* shown = output_ ? output_->Counterpart(person) : person;
  if (!shown)
    frontEnd_.ShowStatus(StatusKind::Warning,
                         "The person is living and left out of reports (Living People...).");
  return shown;
}

ReportContext ReportCommands::Context(Model& model) {
  const std::string path = session_.FileName();
  return ReportContext{
      model, session_.Browse().GetSettings(), frontEnd_, path, DetectCharacterSet(path), {}, true};
}

void ReportCommands::Run(const Report& report) {
  // A fresh filter for each run, from the settings as they are now.
  const OutputFilter filter(session_.GetModel(), session_.Browse().GetSettings());
  const ReportContext context = Context(filter.View());
  ReportOutcome outcome;
  {
    BusyCursor busy;
    // output_ points into the local filter only inside this block and is cleared before the filter
    // goes.
    output_ = &filter.Output();
    outcome = report(context);
    output_ = nullptr;
  }
  // Any other status ends here; the report has already shown its own messages.
  if (outcome.status != ReportStatus::Written) return;
  // Converts the path's file-system bytes into a QString.
  const QString path = QFile::decodeName(QByteArray::fromStdString(outcome.file.string()));
  // The front end shows text in the open file's character set; a file name
  // is file-system text.
  const std::string file = FromQString(path);
  frontEnd_.ShowStatus(StatusKind::Status, "Report written to " + file + ".");
  // Where no program opens RTF files the desktop says so only after a
  // while; the user must still learn where the report is.
  ShellOpen::OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), this,
                     [this, file](bool opened) {
                       if (!opened)
                         frontEnd_.Message("The report was written to\r\n" + file +
                                           "\r\nbut no program on this computer could open it.");
                     });
}

} // namespace kx::ui
