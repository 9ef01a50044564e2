/*
 * Asks for the check options, runs the data check under a busy cursor, hands its problems to the
 * session's results view as the CHECK list and reports how many were found.
 */
#include "ui/tools/CheckDataCommand.h"

#include <QApplication>

#include <string>

#include "checks/DataCheck.h"
#include "gedcom/session/FileSession.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"
#include "ui/tools/TfrmCheckData.h"
#include "ui/widgets/BusyCursor.h"

namespace kx::ui {

void CheckTheData(QWidget* parent, FileSession& session, Settings& settings, FrontEnd& frontEnd) {
  TfrmCheckData dialog(parent);
  if (!dialog.Ask(settings)) return;
  CheckOptions options;
  options.Load(settings);
  frontEnd.ShowStatus(StatusKind::Status, "Checking the data...");
  CheckReport report = [&] {
    const BusyCursor busy;
    return RunDataCheck(session.GetModel(), options);
  }();
  // The count is taken here because the problems are moved into the results just below, after
  // which report.Problems no longer holds them.
  const std::size_t found = report.Problems.size();
  ResultsState& results = session.Results();
  results.SetCheckProblems(std::move(report.Problems));
  results.SetResultKind(ResultKind::CHECK);
  results.DisplaySR();
  frontEnd.ShowStatus(StatusKind::Status,
                      "Data check: " + std::to_string(found) + " problems found.");
}

} // namespace kx::ui
