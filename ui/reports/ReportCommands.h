#pragma once
// The "&Reports" menu of the main window: each item runs its report of the
// open file (kx_reports) for the current person, tree list 1 or the
// marked people, with the window's dialogs around it: the spouse choice of
// the family group sheet, the register preferences ("RptRegShowPrefs"),
// the hourglass while a report runs, and the finished file opened with the
// desktop's program for RTF (ShellOpen). The status bar names the file
// written; a message says so again when no program could open it. The
// reports themselves ask
// the overwrite question, the header comment and the register's file name,
// and show their messages, through the front end.
//
// A child of the window; the window, the session, the front end and the
// tree views outlive it. User-interface thread only.

#include <QObject>

#include <functional>

class QMainWindow;

namespace kx {
class FileSession;
class FrontEnd;
class JInd;
struct ReportContext;
struct ReportOutcome;
} // namespace kx

namespace kx {
class Model;
class OutputModel;
} // namespace kx

namespace kx::ui {

class TreeViews;

class ReportCommands : public QObject {
  Q_OBJECT
public:
  ReportCommands(QMainWindow& window, FileSession& session, FrontEnd& frontEnd, TreeViews& trees);

private:
  using Report = std::function<ReportOutcome(const ReportContext&)>;
  using PersonReport = std::function<ReportOutcome(const ReportContext&, const JInd&)>;

  void Connect();
  // The current person's report; nothing without a current person.
  void RunForPerson(const PersonReport& report);
  void RunFamilyGroupSheet();
  void RunRegister();
  // Runs report under the hourglass on the model as the living-people
  // setting lets it leave the program, and opens the file it wrote.
  void Run(const Report& report);
  bool RequireFile();
  // The open file's: beside it, in its character set.
  ReportContext Context(Model& model);
  // The person of the run's filtered model; nullptr (with a message) when
  // the person is left out as living.
  const JInd* InRun(const JInd* person);

  QMainWindow& window_;
  FileSession& session_;
  FrontEnd& frontEnd_;
  TreeViews& trees_;
  // The filter of the report running; nullptr between runs.
  const OutputModel* output_ = nullptr;
};

} // namespace kx::ui
