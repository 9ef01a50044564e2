#pragma once
// The main window: the frame around the person panel, the tree-1 pane, the
// tabs area and the results pane, with the menus, the status line and bar,
// the progress bar, the splitters and their ratios, the recent files, the
// timers, the keyboard table and the program's start and exit.
//
// The logic lives in the core: FileSession (open and close), BrowseSession
// (through the person panel), Language and Settings. The window copies
// their state into its controls by name and forwards the user's commands.

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "gedcom/session/FileSession.h"
#include "services/base/FrontEnd.h"
#include "ui/main/MainKeyboard.h"
#include "ui/main/MainLayout.h"
#include "ui/main/MainWiring.h"
#include "ui/main/SplitLayout.h"
#include "ui/main/TAboutBox.h"
#include "ui/panel/TfrmAltInd.h"
#include "ui/widgets/BusyCursor.h"

class QTimer;

namespace kx {
class Language;
class Navigator;
class Settings;
} // namespace kx

namespace kx::ui {

class ChartCommands;
class FileReload;
class FindMenu;
class PersonPanel;
class PersonPopupMenu;
class QtFrontEnd;
class ResultsView;
class TagMenu;
class TfrmFind;
class TfrmFindID;
class TfrmFindText;
class TextViewers;
class ToolWindows;
class TreeViews;

// What the program's start hands the window besides the command line.
struct StartOptions {
  // The settings file; empty: Settings::DefaultPath().
  std::filesystem::path SettingsFile;
  // Show the About box as a splash screen when "ShowSplash" asks for it.
  bool AllowSplash = true;
};

// The window observes its session (FileSessionObserver) from its creation
// to its destruction.
class TmainKXform : public QMainWindow, private FileSessionObserver {
  Q_OBJECT
public:
  explicit TmainKXform(const StartOptions& options = {}, QWidget* parent = nullptr);
  ~TmainKXform() override;

  // After the window is shown: the command line (nothing, a file, or a
  // person ID then a file), or the last file, person and tree; then the
  // start-up action.
  void StartWith(const QStringList& args);
  // A second copy's hand-over: tag and data block as received. Returns the
  // answer, 1 when taken, 0 when the sender should run as a second copy.
  int HandOverRequest(quint32 tag, const QByteArray& block);
  // Restores, shows and raises the window.
  void BringToFront();

  // The open and close sequences of the menu, the recent files, the
  // command line and the hand-over.
  bool OpenGedcomFile(const QString& fileName);
  bool CloseGedcomFile();
  // Exit: closes the file (which may be cancelled), stores the layout and
  // the settings. False when the close was cancelled.
  bool Exit();
  // Lays the window out from VSplit and HSplit.
  void ApplySplits() { splits_->ApplySplits(); }

  QtFrontEnd& FrontEnd() { return *frontEnd_; }
  FileSession& Session() { return *session_; }
  Settings& GetSettings() { return *settings_; }
  const SplitRatios& Ratios() const { return splits_->Ratios(); }
  TfrmAltInd* AlternateWindow() const { return alt_; }
  // The marker commands; the tree views hand in their tree lists here.
  TagMenu& Tags() { return *tagMenu_; }
  TreeViews& Trees() { return *trees_; }
  TextViewers& Viewers() { return *viewers_; }
  ToolWindows& Tools() { return *toolWindows_; }
  // The menu items and keys with their handlers and enabling rules.
  const MainWiring& Wiring() const { return *wiring_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateFrame();
  // The rows of the wiring table: every menu item the window itself
  // handles or enables, and every key of the keyboard table.
  std::vector<WiringRow> WiringRows();
  void ConnectMenus();
  void RunPreferences();
  void ConnectSession();
  // What the session tells the window.
  void CommandsChanged() override;
  void PerFileReset() override;
  void ClearViews() override;
  void Opened() override;
  void AutosaveRestart() override;
  void AutosaveStop() override;
  std::string FirstTreeEntryID() override;
  bool MainWindowVisible() override { return isVisible(); }
  void ReadWindowSettings();
  void PlaceWindow();
  // After a resize or move (not while the window is being laid out).
  void StoreWindowSettings();
  void StoreLayout();
  void ShowSplash();
  void ShowStatusLine(StatusKind kind, const QString& text);
  void WindowChanged(Navigator& window);
  void FillRecentFiles();
  void OpenFromMenu();
  void RunInitAction(int action);
  // "In-Law Finder" (Tools): the current person's in-laws, with the
  // spouse choice when he has several families.
  void FindInLawsOfCurrent();
  void NotYetAvailable();
  // Opening or closing the file, or building a tree: another open or
  // close must wait.
  bool Busy() const;
  // The command needs an open file ("Please open a file first.").
  bool RequireFile();
  // window is a dialog or tool window of this one (at any depth).
  bool Owns(const QWidget& window) const;
  void HandOverWalk(const QStringList& args);
  void RunPendingHandOvers();
  void ViewsRefresh();

  StartOptions options_;
  MainLayout layout_;
  std::unique_ptr<QtFrontEnd> frontEnd_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Language> language_;
  std::unique_ptr<FileSession> session_;
  // After session_, so that it ends before the session does.
  FileSession::Registration observing_;
  std::unique_ptr<MainWiring> wiring_;
  PersonPopupMenu* popup_ = nullptr;
  PersonPanel* panel_ = nullptr;
  // After session_: goes first, unhooking itself from the session's results.
  std::unique_ptr<ResultsView> results_;
  // After session_: unhooks itself from the session and clears the trees.
  std::unique_ptr<TreeViews> trees_;
  std::unique_ptr<TextViewers> viewers_;
  // Created once, so that they keep their contents between uses.
  TfrmFind* frmFind_ = nullptr;
  TfrmFindID* frmFindID_ = nullptr;
  TfrmFindText* frmFindText_ = nullptr;
  FindMenu* findMenu_ = nullptr;
  TagMenu* tagMenu_ = nullptr;
  FileReload* reload_ = nullptr; // the open file changed on disk
  ChartCommands* charts_ = nullptr;
  QPointer<TfrmAltInd> alt_;
  // Where the alternate window, Tree 2 and the viewer open; Escape there.
  std::unique_ptr<ToolWindows> toolWindows_;
  QPointer<TAboutBox> splash_;
  QTimer* splashTimer_ = nullptr;
  QTimer* infomsgTimer_ = nullptr;
  QTimer* autosaveTimer_ = nullptr;
  std::unique_ptr<SplitLayout> splits_;
  DebugCode debugCode_;
  bool debugVisible_ = false;
  bool creating_ = true;
  bool exitCancelled_ = false;
  bool exited_ = false;
  std::optional<BusyCursor> busyCursor_; // while the session is busy
  QList<QStringList> pendingHandOvers_;
};

} // namespace kx::ui
