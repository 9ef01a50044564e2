/*
 * Routes chart requests from the main window to one ChartWindow, giving it the session's file name
 * before showing a person. Clear and Refresh do nothing until that window exists.
 */
#include "ui/charts/ChartCommands.h"

#include <QMainWindow>

#include "gedcom/session/FileSession.h"
#include "ui/charts/ChartWindow.h"

namespace kx::ui {

ChartCommands::ChartCommands(QMainWindow& window, FileSession& session)
    : QObject(&window), window_(window), session_(session) {}

void ChartCommands::OpenForCurrent() {
  Open(session_.Browse().CurrentPerson());
}

void ChartCommands::Open(JInd* person) {
  if (!session_.FileOpen() || !person) return;
  // The QPointer turns null if the window was deleted, so a new one is made then.
  if (!chart_) chart_ = new ChartWindow(session_.Browse(), &window_);
  chart_->SetGedcomPath(session_.FileName());
  chart_->ShowFor(person);
}

ChartWindow* ChartCommands::Window() const {
  return chart_;
}

void ChartCommands::Clear() {
  if (chart_) chart_->Clear();
}

void ChartCommands::Refresh() {
  if (chart_) chart_->Refresh();
}

} // namespace kx::ui
