/*
 * Owns the text find dialog and at most one browser dialog, held by a QPointer so a dialog deleted
 * elsewhere reads as null. Browsing and the partial name list make a fresh dialog, run it modally
 * and release it; locating reuses or makes a modeless one whose OK calls LocateNext. The results'
 * BeforeDisplay hook is set to ReleaseBrowser, so displaying a new list drops the dialog; the
 * destructor clears the hook, as the session outlives this object. The Find menu's captions are
 * refreshed when it opens and when the results list changes.
 */
#include "ui/results/FindMenu.h"

#include "gedcom/session/FileSession.h"

#include <QAction>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

#include <array>
#include <string>

#include "ui/main/MainMenus.h"
#include "ui/panel/PersonPanel.h"
#include "ui/results/ResultsView.h"
#include "ui/results/TTextFindDialog.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

// The panel tabs whose text Ctrl+S searches, by index, with the caption
// the menu item takes for each; other tabs search the notes.
struct SearchTab {
  // Object name of the memo looked up in that tab.
  const char* memo;
  const char* caption;
};
// Entry i is tab i of the panel: tab 2, for example, searches memSources.
constexpr std::array<SearchTab, 4> kSearchTabs = {{
    {"memMarriages", "&Search in Marriages tab (CTRL+S)"},
    {"memNotes", "&Search in Notes tab     (CTRL+S)"},
    {"memSources", "&Search in Sources tab   (CTRL+S)"},
    {"memOther", "&Search in Other tab     (CTRL+S)"},
}};

} // namespace

FindMenu::FindMenu(QMainWindow& window, FileSession& session, ResultsView& results,
                   PersonPanel& panel)
    : QObject(&window), window_(window), session_(session), results_(results), panel_(panel) {
  setObjectName(QStringLiteral("FindMenu"));
  textFind_ = new TTextFindDialog(&window);
  // Mark 0 means the panel's active tab; any other mark gets nullptr here.
  textFind_->Target = [this](int sourceMark) -> QPlainTextEdit* {
    // The text viewer sets its own marks when it opens the dialog.
    return sourceMark == 0 ? ActiveTabText() : nullptr;
  };
  session_.Results().BeforeDisplay = [this] { ReleaseBrowser(); };
  connect(&results_, &ResultsView::ListChanged, this, [this](bool) { UpdateMenu(); });
  connect(Menu(window_, "mnFind"), &QMenu::aboutToShow, this, &FindMenu::UpdateMenu);
  // Sets the captions once at start, before any menu opening.
  UpdateMenu();
}

FindMenu::~FindMenu() {
  session_.Results().BeforeDisplay = nullptr;
  // A dialog already deleted reads as null through the QPointer, and deleting null does nothing.
  delete browser_.data();
}

TfrmFindBrowse& FindMenu::NewBrowser(TfrmFindBrowse::Layout layout) {
  // Any earlier dialog goes first, so only one exists at a time.
  ReleaseBrowser();
  browser_ = new TfrmFindBrowse(&window_);
  browser_->SetLayout(layout);
  return *browser_;
}

void FindMenu::ReleaseBrowser() {
  if (!browser_) return;
  // Possibly called from the dialog's own button: it goes once that
  // handler has returned.
  browser_->hide();
  browser_->deleteLater();
  // Cleared now, so later calls see no dialog even before the deferred deletion happens.
  browser_ = nullptr;
}

std::optional<FindMenu::TypedNames> FindMenu::AskNames(TfrmFindBrowse::Layout layout) {
  TfrmFindBrowse& dialog = NewBrowser(layout);
  dialog.exec();
  // A new list or a closed file may have released the dialog meanwhile.
  std::optional<TypedNames> typed;
  // The values are read while the dialog is known to be alive, and before releasing it.
  if (browser_ && dialog.Confirmed())
    typed = TypedNames{dialog.LastName(), dialog.FirstName(), dialog.FromBeginning()};
  ReleaseBrowser();
  return typed;
}

bool FindMenu::BrowseByName() {
  if (!session_.Browse().RequireOpenFile(false)) return false;
  const auto typed = AskNames(TfrmFindBrowse::Layout::Browse);
  // False when the dialog was cancelled or released, or when the browse showed no one.
  return typed &&
         session_.Browse().Main().BrowseFind(typed->last, typed->first, typed->fromBeginning);
}

bool FindMenu::PartialNameList() {
  const auto typed = AskNames(TfrmFindBrowse::Layout::Names);
  if (!typed) return false;
  session_.Find().PartialNameList(typed->last, typed->first);
  return true;
}

void FindMenu::LocateInResults() {
  const ResultsState& state = session_.Results();
  if (state.Empty()) return;
  // The layout follows whether the rows shown are text or people.
  const auto layout = state.RowsAreText() ? TfrmFindBrowse::Layout::LocateText
                                          : TfrmFindBrowse::Layout::LocatePeople;
  // An existing dialog is reused with what was typed; OnLocate is set only when one is made here.
  if (!browser_) {
    browser_ = new TfrmFindBrowse(&window_);
    browser_->OnLocate = [this] { LocateNext(); };
  }
  browser_->SetLayout(layout);
  // Shown, not executed: the dialog stays open beside the window between searches.
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

void FindMenu::LocateNext() {
  if (!browser_) return;
  // The third argument is the inverse of "from beginning": the search goes on from the current
  // row.
  const QString status =
      results_.Locate(ToQString(browser_->LastName()), ToQString(browser_->FirstName()),
                      !browser_->FromBeginning());
  // The next "O&K" goes on after the row found.
  if (status == QStringLiteral("Found.")) browser_->SetFromCurrent();
  browser_->SetStatus(status);
}

void FindMenu::SearchInPanelText() {
  textFind_->Open(0);
}

QPlainTextEdit* FindMenu::ActiveTabText() const {
  QTabWidget* tabs = panel_.PageControl();
  const int index = tabs->currentIndex();
  // Any other index, -1 included, falls back to the notes memo: tab 5, for example, searches
  // memNotes.
  const char* memo = index >= 0 && index < static_cast<int>(kSearchTabs.size())
                         ? kSearchTabs[index].memo
                         : "memNotes";
  // Searched among the tab widget's descendants by object name; nullptr when no memo has that
  // name.
  return tabs->findChild<QPlainTextEdit*>(memo);
}

void FindMenu::UpdateMenu() {
  const int index = panel_.PageControl()->currentIndex();
  // For other tabs the item keeps the caption it had.
  if (index >= 0 && index < static_cast<int>(kSearchTabs.size()))
    MenuItem(window_, "mnFindSearch")->setText(kSearchTabs[index].caption);
  const ResultsState& state = session_.Results();
  QAction* locate = MenuItem(window_, "mnFindLocate");
  locate->setEnabled(!state.Empty());
  locate->setText(state.RowsAreText() ? QStringLiteral("&Locate Text in Results view")
                                      : QStringLiteral("&Locate a Person in Results view"));
}

} // namespace kx::ui
