#pragma once
// The main window's road to the chart window: "View > &Charts..." opens it
// for the current person, the person pop-up's "Chart" for the person under
// the menu. One chart window, made at its first use and kept; it follows
// the current person's highlight and is emptied when the file closes.
//
// A child of the main window; the session outlives it. User-interface
// thread.

#include <QObject>
#include <QPointer>

class QMainWindow;

namespace kx {
class FileSession;
class JInd;
} // namespace kx

namespace kx::ui {

class ChartWindow;

class ChartCommands : public QObject {
  Q_OBJECT
public:
  ChartCommands(QMainWindow& window, FileSession& session);

  // Shows the chart of person (an open file's).
  void Open(JInd* person);
  // "View > Charts...": the chart of the current person.
  void OpenForCurrent();
  // Before the file closes.
  void Clear();
  // The current person or the marks changed.
  void Refresh();
  ChartWindow* Window() const;

private:
  QMainWindow& window_;
  FileSession& session_;
  QPointer<ChartWindow> chart_;
};

} // namespace kx::ui
