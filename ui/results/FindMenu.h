#pragma once
// The main window's commands that search with a dialog of their own
// beside the results view and the panel: browsing by name (Ctrl+B), the
// partial name list, locating in the results view (Ctrl+L) and finding
// text in the panel's active tab (Ctrl+S), with the Find menu's captions
// that follow the active tab and the list shown.
//
// It holds the one browser dialog, which lives only while it is used:
// it is released after a browse or a partial name list, when the locate
// dialog is cancelled, when a new list is displayed and when the file is
// closed.

#include <QObject>
#include <QPointer>

#include <optional>
#include <string>

#include "ui/results/TfrmFindBrowse.h"

class QMainWindow;
class QPlainTextEdit;

namespace kx {
class FileSession;
} // namespace kx

namespace kx::ui {

class PersonPanel;
class ResultsView;
class TTextFindDialog;

class FindMenu : public QObject {
  Q_OBJECT
public:
  // The window deletes it before the session.
  FindMenu(QMainWindow& window, FileSession& session, ResultsView& results, PersonPanel& panel);
  ~FindMenu() override;

  // Ctrl+B: with a file open (checked silently), a new browser dialog,
  // modal; when confirmed the first match in the navigation list becomes
  // current. True when a person was shown.
  bool BrowseByName();
  // "&Partial Name List...": the dialog in its name layout, modal; when
  // confirmed the partial name list is displayed.
  bool PartialNameList();
  // "&Locate ... in Results view": the locate dialog beside the window,
  // when the results view has rows.
  void LocateInResults();
  // One "O&K" of the locate dialog.
  void LocateNext();
  // "&Search for Text in..." and Ctrl+S: the find dialog over the active
  // tab's text.
  void SearchInPanelText();

  // The Find menu's captions and the locate item's state, for the active
  // tab and the rows shown.
  void UpdateMenu();
  void ReleaseBrowser();

  TfrmFindBrowse* Browser() const { return browser_; }
  TTextFindDialog* TextFinder() const { return textFind_; }
  // The memo a find-next from the main window looks in.
  QPlainTextEdit* ActiveTabText() const;

private:
  struct TypedNames {
    std::string last;
    std::string first;
    bool fromBeginning;
  };

  TfrmFindBrowse& NewBrowser(TfrmFindBrowse::Layout layout);
  // A new dialog in the layout, modal, released afterwards; what was typed
  // when it was confirmed.
  std::optional<TypedNames> AskNames(TfrmFindBrowse::Layout layout);

  QMainWindow& window_;
  FileSession& session_;
  ResultsView& results_;
  PersonPanel& panel_;
  QPointer<TfrmFindBrowse> browser_;
  TTextFindDialog* textFind_ = nullptr;
};

} // namespace kx::ui
