/*
 * Implements the program's main window. CreateFrame builds the menus, layout, status bar, timers,
 * settings, session and the views and command objects around it, and ConnectMenus then wires every
 * menu item and table key through one MainWiring table that needs those objects and names to
 * exist. The session reports back through callbacks and observation: CommandsChanged sets the
 * title, busy cursor and enabled items; WindowChanged refreshes the panels; ViewsRefresh redraws
 * after marker changes. Opening and closing a file, the start-up command line, and hand-overs from
 * another instance all go through OpenGedcomFile and CloseGedcomFile, which refuse while busy. An
 * application-wide event filter claims table keys, fits and raises dialogs, and closes the splash.
 * Resize and move events store the window placement.
 */
#include "ui/main/TmainKXform.h"
#include "services/privacy/OutputFilter.h"
#include "ui/reports/TLivingDialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <string_view>

#include "export/ExportAll.h"
#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "relations/InLawFinder.h"
#include "search/find/ResultKind.h"
#include "search/find/ResultsState.h"
#include "services/base/DebugLog.h"
#include "services/base/Language.h"
#include "services/base/Settings.h"
#include "ui/charts/ChartCommands.h"
#include "ui/desktop/ExternalPrograms.h"
#include "ui/desktop/FileAssociation.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/DebugMenu.h"
#include "ui/main/LanguageApplier.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TAboutBox.h"
#include "ui/main/ToolWindows.h"
#include "ui/markers/ColorCodeMenuPainter.h"
#include "ui/markers/TagMenu.h"
#include "ui/panel/PersonPanel.h"
#include "ui/panel/PersonPopupMenu.h"
#include "ui/panel/TfrmAltInd.h"
#include "ui/prefs/PrefsResultsTab.h"
#include "ui/prefs/TPrefs.h"
#include "ui/reload/FileReload.h"
#include "ui/reports/ExportCommands.h"
#include "ui/reports/ReportCommands.h"
#include "ui/results/FindMenu.h"
#include "ui/results/ResultsHint.h"
#include "ui/results/ResultsView.h"
#include "ui/results/TfrmFind.h"
#include "ui/results/TfrmFindID.h"
#include "ui/results/TfrmFindText.h"
#include "ui/textview/TextViewers.h"
#include "ui/tools/CheckDataCommand.h"
#include "ui/tools/TInfoForm.h"
#include "ui/tools/TRelFinder.h"
#include "ui/tools/TfrmSpouseSelect.h"
#include "ui/treeview/TreeViewPane.h"
#include "ui/treeview/TreeViews.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/DialogFit.h"
#include "ui/widgets/HelpKey.h"
#include "ui/widgets/HelpWindow.h"
#include "ui/widgets/QtFrontEnd.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

// A hand-over request must carry this tag; HandOverRequest returns 0 for any other tag.
constexpr quint32 kHandOverTag = 0xABCDEF12u;

// The File menu's recent files, most recent first.
const char* const kRecentItems[] = {"mnMRU1", "mnMRU2", "mnMRU3", "mnMRU4", "mnMRU5"};

// Each ";;" separates one filter of the open dialog; the first, GEDCOM files, is the one selected
// by default.
const char* const kGedcomFilter = "GEDCOM files (*.GED *.ged *.GDZ *.gdz);;"
                                  "GEDZIP archives (*.GDZ *.gdz);;Tag List (*.TGL *.tgl);;"
                                  "Executable Files (*.exe);;Language Files (*.KXL *.kxl);;"
                                  "All Files (*)";

// Paths are file-system bytes, not GEDCOM text.
std::string PathBytes(const QString& path) {
  // encodeName gives the local file-system bytes, and PathText below is its inverse, so a path
  // survives the round trip through std::string into the session and settings.
  return QFile::encodeName(path).toStdString();
}
QString PathText(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes));
}

} // namespace

// The order matters: ConnectMenus looks items up by name and CommandsChanged uses the wiring, so
// both come after CreateFrame.
TmainKXform::TmainKXform(const StartOptions& options, QWidget* parent)
    : QMainWindow(parent), options_(options) {
  setObjectName("TmainKXform");
  setWindowTitle("Kinvex");
  resize(1100, 760);
  CreateFrame();
  ConnectMenus();
  ConnectSession();

  // Settings are read before anything consults them; then the colour codes, the language and the
  // placement are applied.
  settings_->ReadSettings();
  session_->LoadColorCodes();
  language_->ApplyAtStart();
  ReadWindowSettings();
  PlaceWindow();
  // PlaceWindow has read the split settings, and the window is not shown yet, so ApplySplits works
  // from the assumed minimum client size.
  splits_->ApplySplits();
  // The results page is placed at start only when ResultTab is present and not "0".
  if (const std::string tab = settings_->GetSetting("ResultTab"); !tab.empty() && tab != "0") {
    if (QWidget* page = panel_->ResultsPage())
      PlaceResultsList(*layout_.resultsPane, *layout_.lowerSplit, *panel_->PageControl(), *page,
                       true, false);
  }
  // An application-wide filter sees keys and dialog shows before any widget does; see eventFilter.
  qApp->installEventFilter(this);
  HelpKey::Install();
  // From here on, resize and move events may store the layout.
  creating_ = false;
  statusBar()->showMessage("Open a GEDCOM file.");
}

// The members (the session among them) die before Qt deletes the window's
// children, and many children keep references into the session. So the
// children go first, while the session is whole: a focus-out or a hook
// they run on the way still finds it.
TmainKXform::~TmainKXform() {
  // Nothing the session says on its way out reaches the deleted controls.
  observing_ = {};
  // The front end's status-line signal must not reach a window that is half destroyed.
  disconnect(frontEnd_.get(), nullptr, this, nullptr);
  qApp->removeEventFilter(this);
  // Clearing focus now runs the focus-out handlers while the session still stands.
  if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
    focus->clearFocus();
  toolWindows_.reset();
  delete alt_;
  delete splash_;
  delete findMenu_;
  results_.reset();
  // The viewers and the trees hold the panel and the tree panes: they go
  // while those still stand.
  viewers_.reset();
  trees_.reset();
  // The child list is copied because each delete changes it; only widgets are deleted here, and
  // the other children are left to the base destructor.
  const QObjectList children = this->children();
  for (QObject* child : children)
    if (child->isWidgetType()) delete child;
}

void TmainKXform::CreateFrame() {
  BuildMainMenus(*this);
  layout_ = BuildMainLayout(*this);

  auto* bar = new QStatusBar(this);
  bar->setObjectName("StatusBar1");
  setStatusBar(bar);
  auto* progress = new QProgressBar(bar);
  progress->setObjectName("ProgressBar1");
  progress->setVisible(false);
  progress->setMaximumWidth(300);
  bar->addPermanentWidget(progress);

  // Each timer is single-shot and parented to the window; each start arms exactly one timeout.
  auto timer = [this](const char* name, int interval) {
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setSingleShot(true);
    t->setInterval(interval);
    return t;
  };
  splashTimer_ = timer("splashTimer", 3000);
  infomsgTimer_ = timer("infomsgTimer", 3000);
  // A single-shot timer: each AutosaveRestart arms one AutosaveTick, 10 s later.
  autosaveTimer_ = timer("autosaveTimer", 10000);
  connect(infomsgTimer_, &QTimer::timeout, this,
          [this] { ShowStatusLine(StatusKind::Blank, QString()); });
  // The splash may already have closed, for example when a dialog showed.
  connect(splashTimer_, &QTimer::timeout, this, [this] {
    if (splash_) splash_->close();
  });
  connect(autosaveTimer_, &QTimer::timeout, this, [this] { session_->AutosaveTick(); });

  frontEnd_ = std::make_unique<QtFrontEnd>(this, bar, progress);
  connect(frontEnd_.get(), &QtFrontEnd::statusLine, this, &TmainKXform::ShowStatusLine);
  // A settings file given in the start options is used in place of the default one.
  settings_ = options_.SettingsFile.empty()
                  ? std::make_unique<Settings>(*frontEnd_)
                  : std::make_unique<Settings>(*frontEnd_, options_.SettingsFile);
  splits_ = std::make_unique<SplitLayout>(*this, layout_, *settings_);
  toolWindows_ = std::make_unique<ToolWindows>(*this, *layout_.leftPane, *settings_);
  language_ = std::make_unique<Language>(*frontEnd_, *settings_);
  // The applier renames every named menu item and control whenever the language changes.
  language_->SetCaptionApplier(
      [this](const Language& language) { ApplyCaptions(*this, language); });
  session_ = std::make_unique<FileSession>(*frontEnd_, *settings_);

  // The pop-up is made before the panel and the alternate window, which both take it.
  popup_ = new PersonPopupMenu(session_->Browse(), this);
  // Commands of the pop-up that reach beyond the panel, for both windows.
  popup_->OnPersonCommand = [this](PersonCommand command, JInd& person) {
    if (tagMenu_->RunPersonCommand(command, person)) return true;
    // trees_ is made further down, so a command that arrives before then skips the trees.
    if (trees_ && trees_->RunPersonCommand(command, person)) return true;
    // The comma expression opens the chart and then returns true.
    if (command == PersonCommand::Chart) return charts_->Open(&person), true;
    if (command != PersonCommand::FindRelationship) return false;
    JInd* current = session_->Browse().CurrentPerson();
    // With no current person, an empty ID is passed as the second person.
    FindRelationship(this, *session_, person.ID.view(), current ? current->ID.view() : "");
    return true;
  };
  panel_ = new PersonPanel(session_->Browse(), WindowTarget::Main, layout_.personArea,
                           layout_.tabsArea, popup_);
  results_ = std::make_unique<ResultsView>(*session_, layout_.resultsPane);
  frmFind_ = new TfrmFind(this);
  frmFindID_ = new TfrmFindID(this);
  frmFindText_ = new TfrmFindText(this);
  findMenu_ = new FindMenu(*this, *session_, *results_, *panel_);
  tagMenu_ = new TagMenu(*this, *session_);
  // Colour painting is installed only when the pop-up has that submenu.
  if (auto* colors = popup_->findChild<QMenu*>("pmuPersonColor"))
    ColorCodeMenuPainter::Install(*colors, session_->Browse().ColorCodes, "pmiPersonColor");
  if (auto* colors = findChild<QMenu*>("pmiSRColorCode"))
    ColorCodeMenuPainter::Install(*colors, session_->Browse().ColorCodes, "pmiSRColor");
  results_->OnFindRelationship = [this](JInd& person) {
    JInd* current = session_->Browse().CurrentPerson();
    FindRelationship(this, *session_, person.ID.view(), current ? current->ID.view() : "");
  };
  AddResultsHint(layout_.resultsPane, *results_);
  trees_ = std::make_unique<TreeViews>(*this, *session_);
  viewers_ = std::make_unique<TextViewers>(*this, *session_, *panel_, *findMenu_->TextFinder());
  results_->OnViewDetails = [this](ResultKind kind, const ResultRow& row) {
    viewers_->ShowTextRow(kind, row);
  };
  // viewers_ is read at call time, because it is made only after this assignment.
  results_->UsedBy = [this]() -> const UsedByIndex& { return viewers_->Index(); };
  // Item names other than the three tree items fall through to finding the relationship.
  viewers_->OnPersonItem = [this](const QString& item, JInd& person) {
    if (item == "pmiUsedByTree1")
      trees_->MakeTreeRoot(person.ID.view());
    else if (item == "pmiUsedByTree2")
      trees_->MakeTree2Root(person.ID.view());
    else if (item == "pmiUsedByHilite")
      trees_->HiliteInTree(person.ID.view());
    else
      results_->OnFindRelationship(person);
  };
  // The trees get a copy of the same relationship handler.
  trees_->OnFindRelationship = results_->OnFindRelationship;
  new ReportCommands(*this, *session_, *frontEnd_, *trees_);
  charts_ = new ChartCommands(*this, *session_);
  new ExportCommands(*this, *session_, *settings_, *frontEnd_,
                     [this]() -> const UsedByIndex& { return viewers_->Index(); });
  // The Tag menu's tree commands act on the lists the tree views show.
  tagMenu_->TreeList = [this](int tree) -> const std::vector<JTreeInfo>* {
    if (!trees_) return nullptr;
    const TreeViewState& state = (tree == 2 ? trees_->Tree2() : trees_->Tree1()).State();
    return state.Empty() ? nullptr : &state.List().Entries();
  };
  results_->OnTreeItem = [this](const char* item, JInd& person) {
    trees_->RunResultsItem(item, person);
  };
  results_->OnHilite = [this](const std::vector<const JInd*>& people) {
    trees_->Tree1().HilitePeople(people);
  };
  // The reload watcher opens files and checks for business only through these callbacks.
  reload_ = new FileReload(
      *layout_.leftPane, *session_, *trees_, *settings_,
      [this](const QString& file) { return OpenGedcomFile(file); }, [this] { return Busy(); },
      this);
  // The language is applied last, once every named item exists.
  language_->ApplyLanguage();
}

void TmainKXform::ConnectSession() {
  FileSession& s = *session_;
  s.Browse().OnWindowChanged = [this](Navigator& window) { WindowChanged(window); };
  s.Browse().OnViewsRefresh = [this] { ViewsRefresh(); };
  // observing_ holds the subscription; the destructor clears it first.
  observing_ = s.Observe(*this);
  // Sets the first enabled and shown state of every item before any file is open.
  CommandsChanged();
}

void TmainKXform::ClearViews() {
  if (trees_) trees_->Clear();
  if (viewers_) viewers_->Clear();
  if (charts_) charts_->Clear();
  // findMenu_ is not checked because CreateFrame makes it before any session callback can run.
  findMenu_->ReleaseBrowser();
}

// After the file before has really closed (its close may be cancelled).
void TmainKXform::PerFileReset() {
  SetFileEncodingFor(session_->FileName());
}

void TmainKXform::Opened() {
  // Values 1 to 4 run an item through RunInitAction; StartWith handles 0, and any other value does
  // nothing.
  const int action = settings_->GetInt("InitAction", -1);
  if (action >= 1 && action <= 4) RunInitAction(action);
}

void TmainKXform::AutosaveRestart() {
  autosaveTimer_->start();
}

void TmainKXform::AutosaveStop() {
  autosaveTimer_->stop();
}

std::string TmainKXform::FirstTreeEntryID() {
  return trees_ ? trees_->FirstTreeEntryID() : std::string();
}

// After every marker change, once the panels are shown again.
void TmainKXform::ViewsRefresh() {
  // Markers can add or remove bookmarks, so Go to Bookmark is re-enabled here.
  wiring_->Item("mnGoToBookmark")->setEnabled(session_->Browse().GoToBookmarkEnabled());
  // The results are refreshed only while a list is shown.
  if (session_->Results().Kind() != ResultKind::None) session_->Results().RefreshSR();
  if (trees_) trees_->RefreshMarks();
  if (charts_) charts_->Refresh();
}

void TmainKXform::WindowChanged(Navigator& window) {
  // A change in the main window refreshes only the main panel and the charts.
  if (window.Target() != WindowTarget::Alternate) {
    panel_->Refresh();
    if (charts_) charts_->Refresh();
    return;
  }
  // The alternate window is made when it is first opened; while it exists, the same object is
  // reused.
  if (window.WindowOpen() && !alt_) {
    alt_ = new TfrmAltInd(session_->Browse(), popup_, this);
    // It deletes itself later; a show meanwhile must make a new one.
    connect(alt_, &TfrmAltInd::closed, this, [this] { alt_ = nullptr; });
    if (viewers_) viewers_->WirePanel(alt_->Panel());
  }
  // A window that exists but is not open is refreshed without being shown.
  if (alt_) {
    if (window.WindowOpen()) alt_->show();
    alt_->Panel().Refresh();
  }
}

void TmainKXform::CommandsChanged() {
  const FileCommands& c = session_->Commands();
  setWindowTitle(PathText(c.Caption));
  // The busy cursor is held while the session reports busy; the comparison keeps emplace and reset
  // from repeating.
  if (c.Busy != busyCursor_.has_value()) {
    if (c.Busy)
      busyCursor_.emplace();
    else
      busyCursor_.reset();
  }
  wiring_->Apply(c);
  // Only marker buttons inside this window follow the session's flag.
  for (const char* name : {"btnTag", "btnWatch", "btnBkmark"})
    for (QWidget* button : findChildren<QWidget*>(name))
      if (button->window() == this) button->setEnabled(c.MarkerButtons);
  if (auto* user = findChild<QLineEdit*>("edtUser")) user->setEnabled(c.UserComment);
}

// Stopping the timer first keeps an older message's timeout from blanking this one.
void TmainKXform::ShowStatusLine(StatusKind kind, const QString& text) {
  infomsgTimer_->stop();
  QLabel* line = layout_.txtStatus;
  QPalette palette = line->palette();
  QColor back = palette.color(QPalette::Button);
  QColor fore = palette.color(QPalette::WindowText);
  switch (kind) {
  case StatusKind::Warning:
    back = Qt::yellow;
    break;
  case StatusKind::Error:
    back = Qt::red;
    break;
  case StatusKind::Notice:
    fore = Qt::blue;
    break;
  default:
    break;
  }
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, fore);
  line->setPalette(palette);
  line->setText(kind == StatusKind::Blank ? QString() : text);
  // Warnings, errors, notices and other kinds are cleared after 3 s by infomsgTimer_; Status text
  // stays, and Blank only clears.
  if (kind != StatusKind::Blank && kind != StatusKind::Status) infomsgTimer_->start();
}

bool TmainKXform::Busy() const {
  // Building a tree counts as busy too, so opening, closing and exiting wait for it.
  return session_->Busy() || (trees_ && trees_->Building());
}

bool TmainKXform::RequireFile() {
  return session_->Browse().RequireOpenFile(true);
}

void TmainKXform::FindInLawsOfCurrent() {
  JInd* person = session_->Browse().CurrentPerson();
  if (!person) return;
  InLawRun run;
  // The in-law search asks the user to choose between spouses through this dialog.
  run.ChooseSpouse = [this](const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items)
      texts << ToQString(item);
    TfrmSpouseSelect dialog(this);
    return dialog.Choose(texts);
  };
  // The results are shown as the INLAW list.
  run.ShowResults = [this] {
    session_->Results().SetResultKind(ResultKind::INLAW);
    session_->Results().DisplaySR();
  };
  FindInLaws(session_->GetModel(), *person, *frontEnd_, run);
}

void TmainKXform::NotYetAvailable() {
  frontEnd_->Message("This feature is not yet available.");
}

void TmainKXform::ConnectMenus() {
  // Needs the menus built, since the table resolves every item name now; rows that need a file are
  // guarded by RequireFile.
  wiring_ = std::make_unique<MainWiring>(*this, WiringRows(), [this] { return RequireFile(); });
  // The Debug menu stays hidden until the debug code is typed; see eventFilter.
  wiring_->Item("mnDebug")->setVisible(false);
  new DebugMenu(*this, *session_, *settings_, *frontEnd_, DebugLog::Instance());
  // The recent-file items are filled anew each time the File menu opens.
  connect(Menu(*this, "mnFile"), &QMenu::aboutToShow, this, [this] { FillRecentFiles(); });
  for (QSplitter* splitter : {layout_.vSplit, layout_.hSplit})
    connect(splitter, &QSplitter::splitterMoved, this, [this] { splits_->SplitterMoved(); });
  // The tabs splitter stores the layout at once; the other two store their ratios through
  // SplitterMoved.
  connect(layout_.lowerSplit, &QSplitter::splitterMoved, this, [this] {
    splits_->TabsSplitterMoved();
    StoreWindowSettings();
  });
}

// Builds the table in order. item returns a reference to the new row so the caller can set
// enabled, shown or key. The reference holds only until the next emplace_back, so each row must be
// finished before the next one is made.
std::vector<WiringRow> TmainKXform::WiringRows() {
  using C = const FileCommands&;
  std::vector<WiringRow> rows;
  // An item and its handler; file: it needs an open file.
  auto item = [&rows](const char* name, std::function<void()> run,
                      bool file = false) -> WiringRow& {
    WiringRow& row = rows.emplace_back();
    row.object = name;
    row.run = std::move(run);
    row.needsFile = file;
    return row;
  };
  // Key rows keep the empty object name, so MainWiring connects nothing and RunKey calls run
  // directly.
  auto key = [&rows](KeyCommand command, std::function<void()> run, int tab = -1) {
    WiringRow& row = rows.emplace_back();
    row.key = {command, tab};
    row.run = std::move(run);
  };
  const bool needsFile = true;

  // The file-dependent menus: shown and enabled with a file; the tree menus
  // shown with it, enabled once their tree allows.
  for (const char* name : {"mnView", "mnFind", "mnTag", "mnReports", "mnTools"}) {
    WiringRow& row = item(name, {});
    row.shown = row.enabled = [](C c) { return c.FileMenus; };
  }
  for (const char* name : {"mnTree", "mnTree2"}) {
    WiringRow& row = item(name, {});
    row.shown = [](C c) { return c.TreeMenus; };
    // trees_ is checked because the functions run after every command change; the menu name
    // selects which tree is asked.
    row.enabled = [this, name](C c) { return c.TreeMenus && trees_ && trees_->MenuEnabled(name); };
  }
  // Rows with no function, so that Item finds them; ConnectMenus uses Item("mnDebug").
  item("mnFile", {});
  item("mnDebug", {});

  item("mnOpen", [this] { OpenFromMenu(); });
  WiringRow& closeRow = item("mnClose", [this] { CloseGedcomFile(); });
  closeRow.enabled = [](C c) { return c.Close; };
  // The Close key runs the same item, and only while it is enabled.
  closeRow.key = {KeyCommand::Close};
  item("mnExit", [this] { close(); });
  item("mnLangEnglish", [this] { language_->UseEnglish(); });
  item("mnLangOther", [this] {
    language_->ChooseLanguageFile(PathBytes(QCoreApplication::applicationDirPath()));
  });
  item(
      "mnMaxSRV", [this] { splits_->MaximizeResults(); }, needsFile);
  item(
      "mnMaxTabs", [this] { splits_->MaximizeTabs(); }, needsFile);
  item(
      "mnResetSplit", [this] { splits_->ResetSplit(); }, needsFile);
  item(
      "mnRefreshSR", [this] { session_->Browse().RefreshAllViews(); }, needsFile);
  item("mnAbout", [this] { TAboutBox::ShowModal(this); });
  // A pointer to member picks each viewer's flag; flag = flag makes a copy because a structured
  // binding cannot be captured directly.
  for (auto [name, flag] : {std::pair{"mnNoteViewer", &FileCommands::NoteViewer},
                            std::pair{"mnCiteViewer", &FileCommands::CiteViewer},
                            std::pair{"mnSourceViewer", &FileCommands::SourceViewer}})
    item(name, {}).enabled = [flag = flag](C c) { return c.*flag; };

  // The lists of the View and Find menus, shown in the results view.
  item(
      "mnNameList", [this] { session_->Find().NameList(); }, needsFile);
  item(
      "mnShowSR", [this] { session_->Find().SearchResults(); }, needsFile);
  // The marker lists: the people tagged, untagged, watched or bookmarked.
  for (auto [name, kind] :
       {std::pair{"mnShowTagList", ResultKind::TAG}, std::pair{"mnShowUntagged", ResultKind::UNTAG},
        std::pair{"mnWatchList", ResultKind::WATCH},
        std::pair{"mnBookmarkList", ResultKind::BOOKMARK}})
    item(
        name,
        [this, kind = kind] {
          session_->Results().SetResultKind(kind);
          session_->Results().DisplaySR();
        },
        needsFile);
  item(
      "mnViewTextSR", [this] { session_->Find().TextSearchResults(); }, needsFile);
  // Each distribution and root search is enabled by its own flag of the session's commands.
  item(
      "mnFindRoots", [this] { session_->Find().FindRoots(session_->Stats().StatsReady); },
      needsFile)
      .enabled = [](C c) { return c.FindRoots; };
  item(
      "mnViewSurnameDist",
      [this] { session_->Find().SurnameDistribution(session_->Stats().StatsReady); }, needsFile)
      .enabled = [](C c) { return c.SurnameDistribution; };
  item(
      "mnViewPlaceDist",
      [this] { session_->Find().PlaceDistribution(session_->Pipeline().PlacesReady()); }, needsFile)
      .enabled = [](C c) { return c.PlaceDistribution; };

  WiringRow& find = item("mnFind2", [this] {
    // Searches within tree 1's list; a cancelled or failed search stops here.
    if (!frmFind_->Run(*session_, &trees_->Tree1().State().List())) return;
    if (const auto* within = frmFind_->findChild<QRadioButton*>("rbWithinTree");
        within && within->isChecked())
      trees_->Tree1().HiliteResults();
  });
  find.key = {KeyCommand::FindPeople};
  item("mnFindbyID1", [this] { frmFindID_->RunFindByID(*session_); });
  // Bookmarks change while the file is open; the session's flag is the
  // state at the open.
  item("mnGoToBookmark", [this] { frmFindID_->RunGoToBookmark(*session_); }).enabled = [this](C c) {
    // Enabled only with a file open and at least one bookmark at the time the commands change.
    return c.Close && session_->Browse().GoToBookmarkEnabled();
  };
  item("mnFindText", [this] { frmFindText_->Run(*session_); });
  item(
      "mnPartNameList", [this] { findMenu_->PartialNameList(); }, needsFile);
  item("mnFindLocate", [this] { findMenu_->LocateInResults(); });
  item("mnFindSearch", [this] { findMenu_->SearchInPanelText(); });

  item(
      "mnToolsInLaw", [this] { FindInLawsOfCurrent(); }, needsFile);
  item(
      "mnToolsCheck", [this] { CheckTheData(this, *session_, *settings_, *frontEnd_); }, needsFile);
  item(
      "mnToolsRelationship", [this] { FindRelationship(this, *session_, {}, {}); }, needsFile);
  item(
      "mnStats",
      [this] {
        // The statistics get both tree counts and tree 1's entries.
        ShowStatistics(this, *session_, trees_->Tree1Count(), trees_->Tree2Count(),
                       &trees_->Tree1().State().List().Entries());
      },
      needsFile)
      .enabled = [](C c) { return c.Statistics; };
  item(
      "mnCharts", [this] { charts_->OpenForCurrent(); }, needsFile);
  item("mnToolsLiving", [this] {
    // The settings are saved only when the dialog is confirmed.
    if (TLivingDialog(*settings_, this).Run()) settings_->SaveSettings();
  });
  item(
      "mnExportAll",
      [this] {
        // Export All writes the filter's view of the model rather than the model itself.
        const OutputFilter filter(session_->GetModel(), *settings_);
        ExportAllCommand(filter.View(), session_->FileName(), *settings_, *frontEnd_, {},
                         DebugLog::Instance(), BusyCursor::Hook());
      },
      needsFile);
  item("mnKXweb", [this] {
    // The busy cursor shows only while the browser is being started; the callback reports a
    // failure later.
    const BusyCursor busy;
    const QString site = TAboutBox::WebSite();
    ShellOpen::OpenUrl(QUrl(site), this, [this, site](bool opened) {
      if (!opened)
        frontEnd_->Message("No program on this computer could open the web site\r\n" +
                           site.toStdString());
    });
  });
  item("mnPrefs", [this] { RunPreferences(); });
  // Items whose features come later: each says so.
  for (const char* name : {"mbDebugWin", "mnTraceGED", "mnTraceSR"})
    item(name, [this] { NotYetAvailable(); });
  // say turns dialog text from QString into a front-end message.
  auto say = [this](const QString& text) { frontEnd_->Message(FromQString(text)); };
  item("mnCalc", [say] { ExternalPrograms::StartCalculator(say); });
  item(
      "mnToolsEdit",
      [this, say] {
        ExternalPrograms::EditFile(PathText(settings_->GetSetting("Editor")),
                                   PathText(session_->FileName()), say);
      },
      needsFile);
  item("mnHelpTopics", [this] { HelpWindow::ShowContext(this, 30); });
  item("mnMRU", {});
  // n = k++ gives the five items the indexes 0 to 4 in table order.
  int k = 0;
  for (const char* name : kRecentItems)
    item(name, [this, n = k++] {
      // The list is checked at trigger time, because it may have shrunk since the menu was filled.
      if (n < static_cast<int>(settings_->RecentFiles.size()))
        OpenGedcomFile(PathText(settings_->RecentFiles[n]));
    });

  // The keys that have no item of their own.
  auto main = [this]() -> Navigator& { return session_->Browse().Main(); };
  key(KeyCommand::NavNext, [main] { main().Next(); });
  key(KeyCommand::NavPrev, [main] { main().Previous(); });
  key(KeyCommand::HistBack, [main] { main().HistoryBack(); });
  key(KeyCommand::HistForw, [main] { main().HistoryForward(); });
  key(KeyCommand::SibPrev, [main] { main().SiblingPrevious(); });
  key(KeyCommand::SibNext, [main] { main().SiblingNext(); });
  key(KeyCommand::Father, [main] { main().ShowFather(); });
  key(KeyCommand::Mother, [main] { main().ShowMother(); });
  key(KeyCommand::Spouse, [this] { panel_->ShowListPerson(true); });
  key(KeyCommand::Child, [this] { panel_->ShowListPerson(false); });
  // Six ShowTab rows that differ only in their tab; SameKey matches the tab too.
  for (int tab = 0; tab < 6; ++tab)
    key(
        KeyCommand::ShowTab,
        [this, tab] {
          QTabWidget* tabs = panel_->PageControl();
          // A missing or hidden tab is skipped without a message.
          if (tab < tabs->count() && tabs->isTabVisible(tab)) tabs->setCurrentIndex(tab);
        },
        tab);
  key(KeyCommand::Browse, [this] { findMenu_->BrowseByName(); });
  key(KeyCommand::SelectAll, [this] { results_->SelectAll(); });
  key(KeyCommand::DeselectAll, [this] { results_->DeselectAll(); });
  key(KeyCommand::SearchInTab, [this] {
    // Searches the panel text only while a file is open.
    if (session_->Browse().RequireOpenFile(false)) findMenu_->SearchInPanelText();
  });
  return rows;
}

void TmainKXform::RunPreferences() {
  TPrefs prefs(*settings_, *frontEnd_, this);
  prefs.SetColorCodes(&session_->Browse().ColorCodes);
  prefs.OnAssociate = [this](bool associate) {
    const AssociationResult result = FileAssociation::ApplyChange(!associate, associate);
    // An empty message means nothing to report; otherwise it shows as information on success and
    // as an error on failure.
    if (!result.message.isEmpty())
      frontEnd_->ShowStatusText(result.ok ? StatusKind::Info : StatusKind::Error, result.message);
  };
  // prefs is captured by reference; it lives until Run returns, and so do the help calls.
  prefs.OnHelp = [&prefs](int context) { HelpWindow::ShowContext(&prefs, context); };
  if (!prefs.Run()) return;
  // The results page is placed again only when the Results tab was changed and ResultTab has a
  // value.
  if (const std::string tab = settings_->GetSetting("ResultTab");
      prefs.ResultsTabClicked() && !tab.empty())
    if (QWidget* page = panel_->ResultsPage())
      PlaceResultsList(*layout_.resultsPane, *layout_.lowerSplit, *panel_->PageControl(), *page,
                       settings_->GetBool("ResultTab"), !session_->Results().Empty());
  if (prefs.DisplayChanged()) session_->Results().ColumnsChanged = true;
  // Hover information, columns and colour codes show on the views anew.
  if (session_->FileOpen() && (prefs.DisplayChanged() || prefs.ColorCodesChanged()))
    session_->Browse().RefreshAllViews();
  settings_->SaveSettings();
  frontEnd_->ShowStatus(StatusKind::Status, "Preferences Saved.");
}

// Shows up to five recent files. With three files, items 1 to 3 read "&1. path" to "&3. path", and
// items 4 and 5 are hidden.
void TmainKXform::FillRecentFiles() {
  const auto& files = settings_->RecentFiles;
  wiring_->Item("mnMRU")->setEnabled(!files.empty());
  for (int k = 1; k <= 5; ++k) {
    QAction* item = wiring_->Item(kRecentItems[k - 1]);
    const bool present = k <= static_cast<int>(files.size());
    item->setVisible(present);
    item->setEnabled(present);
    if (present) item->setText(QString("&%1. ").arg(k) + PathText(files[k - 1]));
  }
}

void TmainKXform::OpenFromMenu() {
  QFileDialog dialog(this, QString(), QString(), kGedcomFilter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setObjectName("OpenDialog1");
  // The dialog starts in the last opened file's folder, when there is one.
  if (const std::string last = settings_->GetSetting("LastFile"); !last.empty())
    dialog.setDirectory(QFileInfo(PathText(last)).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  OpenGedcomFile(dialog.selectedFiles().first());
}

bool TmainKXform::OpenGedcomFile(const QString& fileName) {
  // While the session is loading or a tree is building, an open is refused with a beep.
  if (Busy()) {
    QApplication::beep();
    return false;
  }
  const bool opened = session_->OpenGedcomFile(PathBytes(fileName));
  // After a failed open no file is open, so the encoding falls back to Windows-1252.
  if (!session_->FileOpen()) {
    SetFileEncoding(FileEncoding::Windows1252);
    // The loader's last word ("Loading...") must not outlive the refusal.
    frontEnd_->ShowStatus(StatusKind::Status, "Open a GEDCOM file.");
  }
  reload_->FileChanged();
  // Hand-overs that arrived while the window was busy run now.
  RunPendingHandOvers();
  return opened;
}

bool TmainKXform::CloseGedcomFile() {
  if (Busy()) {
    QApplication::beep();
    return false;
  }
  // The alternate panel is refreshed before the session closes the file.
  if (alt_) alt_->Panel().Refresh();
  const bool closed = session_->CloseGedcomFile();
  reload_->FileChanged();
  return closed;
}

void TmainKXform::RunInitAction(int action) {
  // action is from 1 to 4, so items[action - 1] picks the item; 3, for example, gives
  // "mnViewSurnameDist". A disabled item is not run.
  static const char* const items[] = {"mnFindRoots", "mnNameList", "mnViewSurnameDist", "mnStats"};
  QAction* item = wiring_->Item(items[action - 1]);
  if (item->isEnabled()) item->trigger();
}

void TmainKXform::StartWith(const QStringList& args) {
  // The splitters only keep sizes once they are laid out on screen: lay
  // the window out again when the event loop has shown it.
  splits_->Relayout();
  QTimer::singleShot(0, this, [this] { splits_->Relayout(); });
  QTimer::singleShot(300, this, [this] { splits_->Relayout(); });
  QTimer::singleShot(1000, this, [this] { splits_->EndPending(); });
  ShowSplash();
  Settings& s = *settings_;
  auto ready = [this] { frontEnd_->ShowStatus(StatusKind::Status, "Ready."); };
  if (args.isEmpty()) {
    const std::string last = s.GetSetting("LastFile");
    // The last file is reopened only when UseLastFile is set, the file still exists and it opens.
    if (s.GetBool("UseLastFile", false) && !last.empty() && QFileInfo::exists(PathText(last)) &&
        OpenGedcomFile(PathText(last))) {
      const std::string person = s.GetSetting("LastPerson");
      // A person no longer in the file is passed over without a message.
      if (s.GetBool("UseLastPerson", false) && !person.empty() &&
          session_->GetModel().NavigationList.ItemOf(person))
        session_->Browse().GoToPersonID(person, WindowTarget::Main);
      const std::string tree = s.GetSetting("LastTree");
      // "nil" marks no tree root.
      if (s.GetBool("UseLastTree", false) && !tree.empty() && tree != "nil")
        trees_->MakeTreeRoot(tree);
      ready();
    }
  } else if (args.size() <= 2) {
    const QString& file = args.last();
    if (QFileInfo::exists(file) && QFileInfo(file).isFile()) {
      if (OpenGedcomFile(file)) {
        if (args.size() == 2)
          session_->Browse().GoToPersonID(PathBytes(args.first()), WindowTarget::Main);
        ready();
      }
    } else {
      // The status line alone would be gone before the splash screen.
      frontEnd_->ShowStatus(StatusKind::Error, "File passed as parameter does not exist.");
      frontEnd_->Message("File passed as parameter does not exist.\r\n" + PathBytes(file));
    }
  }
  // InitAction 0 opens Find People at start, whether or not a file opened.
  if (s.GetInt("InitAction", -1) == 0) wiring_->Item("mnFind2")->trigger();
}

void TmainKXform::ShowSplash() {
  // Shown at most once, and only when the options and the ShowSplash setting allow it.
  if (!options_.AllowSplash || !settings_->GetBool("ShowSplash", true) || splash_) return;
  splash_ = TAboutBox::ShowSplash(this);
  splashTimer_->start();
}

int TmainKXform::HandOverRequest(quint32 tag, const QByteArray& block) {
  // Returns 0 to refuse the request and 1 once it is taken.
  if (tag != kHandOverTag) return 0;
  // When AllowMultInst is set, the request is refused with 0.
  if (settings_->GetBool("AllowMultInst", false)) return 0;
  BringToFront();
  QStringList args;
  qsizetype start = 0;
  // The block holds names that each end in NUL, and an empty name ends it. For example, "a\0b\0\0"
  // gives ["a", "b"], and a final name without a NUL is still taken.
  while (start < block.size()) {
    qsizetype end = block.indexOf('\0', start);
    if (end < 0) end = block.size();
    if (end == start) break; // the empty name ends the block
    args << QFile::decodeName(block.mid(start, end - start));
    start = end + 1;
  }
  // While the window is busy, the names are queued; RunPendingHandOvers runs them after the next
  // open.
  if (Busy())
    pendingHandOvers_.append(args);
  else
    HandOverWalk(args);
  return 1;
}

// A hand-over is read like a command line: a file, or a person ID and a
// file.
void TmainKXform::HandOverWalk(const QStringList& args) {
  // Zero arguments, or more than two, are ignored.
  if (args.isEmpty() || args.size() > 2) return;
  const QString& file = args.last();
  if (session_->FileOpen()) {
    const std::string question = "You are currently viewing " + session_->FileName() +
                                 ".  Do you want to open " + PathBytes(file) + " instead?";
    // Only Yes replaces the open file.
    if (frontEnd_->Message(question, Buttons::YesNo) != Answer::Yes) return;
  }
  if (OpenGedcomFile(file) && args.size() == 2)
    session_->Browse().GoToPersonID(PathBytes(args.first()), WindowTarget::Main);
}

void TmainKXform::RunPendingHandOvers() {
  // Stops as soon as a hand-over leaves the session busy again; the rest waits for the next open.
  while (!pendingHandOvers_.isEmpty() && !session_->Busy())
    HandOverWalk(pendingHandOvers_.takeFirst());
}

void TmainKXform::BringToFront() {
  // A minimized window is restored before it is raised and activated.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

bool TmainKXform::Exit() {
  // The flag is reset on each call, so an earlier cancel does not linger.
  exitCancelled_ = false;
  if (Busy()) return false;
  // Closing the file may be cancelled, and then the exit is cancelled too.
  if (session_->FileOpen() && !CloseGedcomFile()) exitCancelled_ = true;
  if (exitCancelled_) return false;
  StoreLayout();
  if (alt_) alt_->close();
  // Threads are told to stop, already queued events are handled, and then the threads are waited
  // for.
  session_->StopBackgroundThreads();
  QCoreApplication::processEvents();
  session_->Pipeline().WaitForBackgroundThreads();
  settings_->SaveSettings();
  DebugLog::Instance().Log(1, "=====Exiting Program=====");
  DebugLog::Instance().CloseLog();
  // exited_ lets the close event that follows a direct Exit pass without running Exit again.
  exited_ = true;
  return true;
}

void TmainKXform::closeEvent(QCloseEvent* event) {
  // The close event is ignored while Exit refuses, for example while busy or when the user cancels
  // the close.
  if (exited_ || Exit())
    event->accept();
  else
    event->ignore();
}

// --- Layout ---

void TmainKXform::ReadWindowSettings() {
  // Without a setting, tree 1's depth box shows 9999.
  if (auto* levels = findChild<QLineEdit*>("txtTree1Levels"))
    levels->setText(QString::number(settings_->GetInt("MaxTreeDepth", 9999)));
}

void TmainKXform::PlaceWindow() {
  Settings& s = *settings_;
  // Any value other than "0", including none at all, opens the window maximized on the primary
  // screen.
  if (s.GetSetting("WindowState") != "0") {
    if (QScreen* screen = QGuiApplication::primaryScreen())
      setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
  } else {
    // Values that are not integers leave the form's own placement.
    const QRect now = geometry();
    const int top = s.GetInt("Top", now.y()), left = s.GetInt("Left", now.x());
    const int height = s.GetInt("Height", frameGeometry().height());
    const int width = s.GetInt("Width", frameGeometry().width());
    setWindowState(Qt::WindowNoState);
    // The top is kept at 0 or below it on screen, and the size is at least 200 × 150.
    move(left, std::max(top, 0));
    resize(std::max(width, 200), std::max(height, 150));
  }
  // The split settings are read once the window has its placement.
  splits_->ReadSettings();
}

void TmainKXform::StoreWindowSettings() {
  // Nothing is stored while the window is being made or its splits are pending, so start-up
  // placements do not overwrite the saved layout.
  if (!creating_ && !splits_->Pending()) StoreLayout();
}

void TmainKXform::StoreLayout() {
  Settings& s = *settings_;
  const Qt::WindowStates state = windowState();
  // Minimized is checked first, so a window that is both minimized and maximized stores 1;
  // maximized stores 2 and normal stores 0.
  s.SetInt("WindowState", state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0);
  const QRect frame = frameGeometry();
  s.SetInt("Top", frame.y());
  s.SetInt("Left", frame.x());
  s.SetInt("Height", frame.height());
  s.SetInt("Width", frame.width());
  splits_->StoreSettings();
}

void TmainKXform::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // While pending, each resize reapplies the stored splits, which also covers the maximize that
  // arrives late.
  splits_->Relayout();
  // The top stays on the desktop and the height within the screen.
  if (!creating_ && !isMaximized() && !isMinimized()) {
    if (QScreen* screen = this->screen()) {
      const QRect desk = screen->availableGeometry();
      // A frame taller than the screen is cut to the screen's height, and a top above the
      // available area is moved down onto it.
      if (frameGeometry().height() > screen->geometry().height())
        resize(width(), screen->geometry().height());
      if (frameGeometry().top() < desk.top()) move(x(), desk.top());
    }
  }
  StoreWindowSettings();
}

void TmainKXform::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  StoreWindowSettings();
}

// --- Keyboard ---

// The window sees keys before its controls and before the menus' own
// short-cuts and mnemonics (Alt+2 would open "Tree &2"): a key of the table
// is claimed at its short-cut override and run at its press. Each key is
// looked at once, where it first arrives, not again as it travels up.
bool TmainKXform::Owns(const QWidget& window) const {
  // True for windows whose parent chain leads to this one, such as its dialogs; this window itself
  // has no such parent.
  for (const QWidget* p = window.parentWidget(); p; p = p->parentWidget())
    if (p == this) return true;
  return false;
}

bool TmainKXform::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The alternate window stays on top of everything; a dialog of this
  // window (first polished just before it first shows) must come above it
  // or the alternate window may cover its buttons.
  if (type == QEvent::Polish) {
    // Owned dialogs get the stay-on-top flag, except the splash and those that already have it.
    if (auto* dialog = qobject_cast<QDialog*>(watched);
        dialog && dialog->isWindow() && dialog != splash_ && Owns(*dialog) &&
        !dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
      dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    return false;
  }
  // Only shows caused by the program, not by the window system, fit the dialog to the screen.
  if (type == QEvent::Show && !event->spontaneous())
    if (auto* dialog = qobject_cast<QDialog*>(watched);
        dialog && dialog->isWindow() && dialog != splash_ && Owns(*dialog))
      FitDialogToScreen(*dialog);
  // The splash screen stays on top too: it goes as soon as any dialog or
  // message box shows, so that it never hides one.
  if (type == QEvent::Show && splash_ && watched != splash_) {
    // Any dialog window showing closes the splash, not only one that this window owns.
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
      splash_->close();
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only keys for widgets inside this window are looked at.
  if (!widget || widget->window() != this) return false;
  QWidget* focus = QApplication::focusWidget();
  // Only the focus widget handles the key, or the window when nothing has focus, so a key is seen
  // once and not again as it passes to the parents.
  if (watched != (focus ? focus : this)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // A key that the focused text box keeps for itself gets no action.
  const KeyAction action = focus && TextBoxKeepsKey(*focus, *key)
                               ? KeyAction{}
                               : KeyActionOf(key->key(), key->modifiers());
  if (type == QEvent::ShortcutOverride) {
    // Every short-cut override feeds the debug code; once the code is complete, the Debug menu is
    // shown from then on.
    const bool completed = debugCode_.Key(key->key(), key->modifiers());
    if (completed) debugVisible_ = true;
    if (debugVisible_) wiring_->Item("mnDebug")->setVisible(true);
    // The code's letters belong to the code once it has begun: Alt+E would
    // otherwise open "Tr&ee" and the rest would go to that menu.
    const QString typed = debugCode_.Buffer().toUpper();
    // Once at least two typed letters match the start of the code, they are claimed, so the menus'
    // mnemonics do not receive them.
    if (completed || (typed.size() >= 2 && QStringLiteral("WEMT").startsWith(typed))) {
      event->accept();
      return true;
    }
    // Claiming the override makes Qt deliver the key as a press instead of running a short-cut;
    // keys outside the table are left alone.
    if (action.command == KeyCommand::None) return false;
    event->accept();
    return true;
  }
  if (action.command == KeyCommand::None) return false;
  // The press is consumed even when no row has the key.
  wiring_->RunKey(action);
  return true;
}

} // namespace kx::ui
