#pragma once
// The export items of the "T&ools" menu: "E&xport Results View", "Export to
// &TreePad...", "Export Notes to TreePad" and "Create &New GEDCOM file from
// Tag List", with the window's dialogs around the exports of kx_export (the
// export options dialog, the hourglass) and the finished files opened with
// the desktop's program (ShellOpen, silent). Each time the menu opens, the
// results export is enabled only with rows in the results view, the new
// GEDCOM file only with someone tagged, and the TreePad outline only once
// the statistics it reads are ready.
//
// A child of the window; the window, the session, the settings, the front
// end and the text viewers outlive it. User-interface thread only.

#include <QObject>

#include <functional>
#include <string>

class QMainWindow;

namespace kx {
class FileSession;
class FrontEnd;
class Settings;
class UsedByIndex;
} // namespace kx

namespace kx::ui {

class ExportCommands : public QObject {
  Q_OBJECT
public:
  ExportCommands(QMainWindow& window, FileSession& session, Settings& settings, FrontEnd& frontEnd,
                 std::function<const UsedByIndex&()> usedBy);

  // The enabling of the items, as when the menu opens.
  void UpdateToolsMenu();

private:
  void ExportResults();
  void ExportTreePad(bool notes);
  void Split();
  bool RequireFile();

  QMainWindow& window_;
  FileSession& session_;
  Settings& settings_;
  FrontEnd& frontEnd_;
  std::function<const UsedByIndex&()> usedBy_;
  // The common source text of the new GEDCOM files, proposed again for the
  // rest of the program run.
  std::string commonSource_;
};

} // namespace kx::ui
