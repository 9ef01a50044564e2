/*
 * Connects four Tools menu actions to handlers, and the menu's opening to UpdateToolsMenu. Each
 * handler returns early without an open file, then builds an OutputFilter over the session's model
 * and settings, so each export reads what the living-people setting lets out. The filter is a
 * local, so it lasts one command. ExportResults rebuilds the results list on the filtered copy
 * when needed; the TreePad exports and Split pass the filter's view or output into a context for
 * the kx_export functions.
 */
#include "ui/reports/ExportCommands.h"
#include "browse/viewer/UsedByIndex.h"
#include "search/find/ResultsState.h"
#include "services/privacy/OutputFilter.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>

#include "export/ResultsExport.h"
#include "export/SplitCommand.h"
#include "export/TreePadExport.h"
#include "gedcom/session/FileSession.h"
#include "services/base/Settings.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/MainMenus.h"
#include "ui/reports/TfrmExport.h"
#include "ui/widgets/BusyCursor.h"

namespace kx::ui {

ExportCommands::ExportCommands(QMainWindow& window, FileSession& session, Settings& settings,
                               FrontEnd& frontEnd, std::function<const UsedByIndex&()> usedBy)
    : QObject(&window), window_(window), session_(session), settings_(settings),
      frontEnd_(frontEnd), usedBy_(std::move(usedBy)) {
  connect(MenuItem(window_, "mnExportSR"), &QAction::triggered, this, [this] { ExportResults(); });
  connect(MenuItem(window_, "mnExportTPD"), &QAction::triggered, this,
          [this] { ExportTreePad(false); });
  connect(MenuItem(window_, "mnExportNotesTPD"), &QAction::triggered, this,
          [this] { ExportTreePad(true); });
  connect(MenuItem(window_, "mnToolsSplit"), &QAction::triggered, this, [this] { Split(); });
  // The enabling is worked out again at each opening, so it follows whatever file and list are
  // current then.
  connect(Menu(window_, "mnTools"), &QMenu::aboutToShow, this, [this] { UpdateToolsMenu(); });
}

void ExportCommands::UpdateToolsMenu() {
  const bool open = session_.FileOpen();
  // Each test starts with the open-file check, so the results, markers and statistics are only
  // asked with a file open.
  MenuItem(window_, "mnExportSR")->setEnabled(open && !session_.Results().Empty());
  MenuItem(window_, "mnToolsSplit")->setEnabled(open && session_.Markers().CountTagged() > 0);
  MenuItem(window_, "mnExportTPD")->setEnabled(open && session_.Stats().StatsReady);
}

bool ExportCommands::RequireFile() {
  return session_.Browse().RequireOpenFile(true);
}

void ExportCommands::ExportResults() {
  if (!RequireFile()) return;
  // The list made again from the filtered copy's marks, unless it is a
  // distribution (counts of names and places, no person's record).
  const OutputFilter filter(session_.GetModel(), settings_);
  // Read from the loaded results before any copy is made, so the filtered copy shows the same kind
  // of list.
  const ResultKind kind = session_.Results().Kind();
  std::unique_ptr<ResultsState> filtered;
  std::unique_ptr<UsedByIndex> filteredUsedBy;
  // A filtered copy is made only when living people are not simply included and the list is not
  // TEXTL or TEXTP; otherwise the loaded list is exported as it is.
  if (filter.Choice() != LivingChoice::Include && kind != ResultKind::TEXTL &&
      kind != ResultKind::TEXTP) {
    filtered = std::make_unique<ResultsState>(filter.View(), settings_, frontEnd_);
    filtered->SetResultKind(kind);
    // The copy fills its rows from the filtered model, with the kind set just before.
    filtered->DisplaySR();
  }
  // The lambda captures filtered and filteredUsedBy by reference, so the context is only good
  // during this call.
  const ResultsExportContext context{filtered ? *filtered : session_.Results(),
                                     [&]() -> const UsedByIndex& {
                                       if (!filtered) return usedBy_();
                                       // The filtered index is built on first request and reused;
                                       // an export that never asks for it costs nothing.
                                       if (!filteredUsedBy)
                                         filteredUsedBy =
                                             std::make_unique<UsedByIndex>(filter.View());
                                       return *filteredUsedBy;
                                     },
                                     settings_,
                                     frontEnd_,
                                     session_.FileName(),
                                     DebugLog::Instance(),
                                     [](const std::string& path) { ShellOpen::OpenFile(path); }};
  ExportResultsCommand(context, BusyCursor::Hook());
}

void ExportCommands::ExportTreePad(bool notes) {
  if (!RequireFile()) return;
  // Built before the notes question, so both outlines read the same filtered view and open the
  // finished file the same way.
  const OutputFilter filter(session_.GetModel(), settings_);
  TreePadContext context{filter.View(), settings_, frontEnd_, session_.FileName()};
  context.open = [](const std::string& path) { ShellOpen::OpenFile(path); };
  if (notes) {
    TfrmExport dialog(&window_);
    const std::optional<TagChoice> choice = dialog.Run();
    // A cancelled dialog returns before the "Ready." status, leaving the cancel message showing.
    if (!choice) {
      frontEnd_.ShowStatus(StatusKind::Info, "TreePad Notes Export Cancelled.");
      return;
    }
    frontEnd_.ShowStatus(StatusKind::Status, "Exporting Notes to TreePad...");
    {
      const BusyCursor busy;
      ExportNotesTreePad(context, *choice);
    }
  } else {
    // The roots are ordered by the depths the statistics measured.
    if (!session_.Stats().StatsReady) return;
    frontEnd_.ShowStatus(StatusKind::Status, "Exporting to TreePad...");
    const BusyCursor busy;
    kx::ExportTreePad(context);
    // Only the plain outline copies the filtered output's marks back; the notes export does not.
    filter.Output().CopyMarksBack();
  }
  // Reached after both exports; an early return (cancel, statistics not ready) skips it.
  frontEnd_.ShowStatus(StatusKind::Status, "Ready.");
}

void ExportCommands::Split() {
  if (!RequireFile()) return;
  const OutputFilter filter(session_.GetModel(), settings_);
  // Unlike the other exports, Split gets the loaded model, with the filter's output passed
  // separately as living.
  SplitContext context{session_.GetModel(), settings_, frontEnd_, session_.FileName()};
  context.living = &filter.Output();
  context.loadedStamp = session_.LoadedStamp();
  // Points at the member, so text typed in one split is offered again in the next during this run.
  context.commonSourceText = &commonSource_;
  SplitCommand(context, session_.Markers().CountTagged(), BusyCursor::Hook());
}

} // namespace kx::ui
