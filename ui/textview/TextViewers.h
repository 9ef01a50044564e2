#pragma once
// TextViewers: the text viewer for the main window: the View menu's note,
// citation and source viewers (F9, F10, F11), the person panel's source
// list and notes memo, the results view's text rows, the attachment lists'
// pop-up, the viewer's find (Ctrl+S) through the main window's find
// dialog, the Used By index of the open file (built on first use, dropped
// when the file closes) and the name index's exclusion list
// ("ExclusionList.txt" beside the program, else in ~/.config/kinvex/).
//
// Owned by the main window (no Qt parent), destroyed before the session.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "search/find/ResultKind.h"
#include "search/find/ResultRow.h"

class QMainWindow;
class QPlainTextEdit;

namespace kx {
class FileSession;
class JInd;
class JNote;
class JSour;
class JSourCite;
class UsedByIndex;
} // namespace kx

namespace kx::ui {

class AttachmentMenu;
class PersonPanel;
class TTextFindDialog;
class TfrmTextView;

class TextViewers : public QObject {
  Q_OBJECT
public:
  // finder: the main window's find dialog (Ctrl+S), which the viewer's
  // memos become targets of (marks 1 and 2); it outlives this.
  TextViewers(QMainWindow& window, FileSession& session, PersonPanel& panel,
              TTextFindDialog& finder);
  ~TextViewers() override;

  // The viewer, made when first needed.
  TfrmTextView& Viewer();
  TfrmTextView* OpenViewer() const;
  // The viewer showing a record of each kind, its layout reset first when
  // it showed another kind (or a list or a text).
  void ShowNote(JNote* note);
  void ShowSource(JSour* source);
  void ShowCitation(JSourCite* citation);
  // The results view's double click on a text row: the note, source or
  // citation, or the people of a surname.
  void ShowTextRow(ResultKind kind, const ResultRow& row);
  // The open file's Used By index, built when first asked for.
  const UsedByIndex& Index();
  AttachmentMenu& Attachments() { return *attachments_; }
  // The attachment pop-up and double click of a person panel (the main
  // window's is wired from the start, the alternate window's when made).
  void WirePanel(PersonPanel& panel);

  // The "Used By" pop-up's tree and relationship items (TfrmTextView).
  std::function<void(const QString& item, JInd& person)> OnPersonItem;
  // The file is closing: the viewer closes and the index goes.
  void Clear();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ConnectFinder();

  QMainWindow& window_;
  FileSession& session_;
  PersonPanel& panel_;
  TTextFindDialog& finder_;
  std::function<QPlainTextEdit*(int)> before_; // the finder's targets but ours
  AttachmentMenu* attachments_ = nullptr;      // a child of the window
  std::unique_ptr<UsedByIndex> index_;
  QPointer<TfrmTextView> viewer_;
};

} // namespace kx::ui
