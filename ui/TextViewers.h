#pragma once
// TextViewers: the text viewer for the main window: the View menu's note,
// citation and source viewers (F9, F10, F11), the person panel's source
// list and notes memo, the Used By index of the open file (built on first
// use, dropped when the file closes) and the name index's exclusion list
// ("ExclusionList.txt" beside the program, else in ~/.config/kinvex/).
//
// Owned by the main window (no Qt parent), destroyed before the session.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QMainWindow;

namespace kx {
class FileSession;
class JInd;
class UsedByIndex;
} // namespace kx

namespace kx::ui {

class PersonPanel;
class TfrmTextView;

class TextViewers : public QObject {
  Q_OBJECT
public:
  TextViewers(QMainWindow& window, FileSession& session, PersonPanel& panel);
  ~TextViewers() override;

  // The viewer, made when first needed.
  TfrmTextView& Viewer();
  TfrmTextView* OpenViewer() const;
  // The "Used By" pop-up's tree and relationship items (TfrmTextView).
  std::function<void(const QString& item, JInd& person)> OnPersonItem;
  // The file is closing: the viewer closes and the index goes.
  void Clear();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  const UsedByIndex& Index();

  QMainWindow& window_;
  FileSession& session_;
  PersonPanel& panel_;
  std::unique_ptr<UsedByIndex> index_;
  QPointer<TfrmTextView> viewer_;
};

} // namespace kx::ui
