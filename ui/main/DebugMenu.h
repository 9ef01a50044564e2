#pragma once
// DebugMenu: the items of the hidden Debug menu that act on the log, the
// settings file and the loaded objects: the level switches (with the check
// mark of the current level), viewing and clearing the log, editing the
// settings file and the dump of every loaded object into the log.
//
// A child of the main window; the session, the settings and the front end
// outlive it. User-interface thread only.

#include <QObject>

class QMainWindow;

namespace kx {
class DebugLog;
class FileSession;
class FrontEnd;
class Settings;
} // namespace kx

namespace kx::ui {

class DebugMenu : public QObject {
  Q_OBJECT
public:
  // Connects the items of window's "mnDebug" menu; log is the program's
  // debug log (tests give their own).
  DebugMenu(QMainWindow& window, FileSession& session, Settings& settings, FrontEnd& frontEnd,
            DebugLog& log);

  void SetLevel(int level);
  void ViewLog();
  void ClearLog();
  void EditSettingsFile();
  void DumpAllObjects();

private:
  QMainWindow& window_;
  FileSession& session_;
  Settings& settings_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
};

} // namespace kx::ui
