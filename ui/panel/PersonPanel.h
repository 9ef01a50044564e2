#pragma once
// The person panel of a window: the main window ('M') or the alternate
// window ('A'). It builds the panel's controls, copies the window's
// Navigator state into them (Refresh) and forwards what the user does to
// the core: navigation, history and sibling steps, the people of the
// panel, the source list, the pop-ups and the to-do editing.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "ui/panel/PersonPopupMenu.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTabWidget;
class QWidget;

namespace kx {
class BrowseSession;
class JAttachInfo;
class JInd;
class JSourCite;
class Navigator;
struct PersonField;
enum class PopupField;
} // namespace kx

namespace kx::ui {

class PanelWidgets;
class PersonListHover;
class ToDoListEditor;

class PersonPanel : public QObject {
  Q_OBJECT
public:
  // Builds the controls of window target inside upper and tabsArea (see
  // PanelWidgets). popup: the shared person pop-up; nullptr: the panel
  // makes its own. The panel is a child of upper.
  PersonPanel(BrowseSession& session, WindowTarget target, QWidget* upper, QWidget* tabsArea,
              PersonPopupMenu* popup);
  ~PersonPanel() override;

  QTabWidget* PageControl() const;
  // 'M' only (nullptr in 'A'): the hidden "Results" tab page, with an
  // empty vertical layout for the results view.
  QWidget* ResultsPage() const;

  // Copies the window's Navigator state (Panel(), Buttons(), CounterText(),
  // SortIndex()) into the controls; run from BrowseSession::OnWindowChanged.
  void Refresh();

  // Commands that belong to other parts of the program. Unset, or false
  // from the callback: the shared pop-up's handler is asked, and failing
  // that "This feature is not yet available." is shown.
  std::function<bool(PersonCommand, JInd&)> OnPersonCommand;
  // Double click on lbxSour, after the details: the citation's source in
  // the text viewer. Unset: the details only.
  std::function<void(JSourCite&)> OnShowSourceViewer;
  // The attachment list's pop-up (at globalPos) and double click; unset or
  // false: "This feature is not yet available.".
  std::function<bool(JAttachInfo&, const QPoint& globalPos)> OnAttachmentPopup;
  std::function<bool(JAttachInfo&)> OnAttachmentOpen;

  WindowTarget Target() const { return target_; }
  BrowseSession& Session() { return session_; }
  Navigator& Window();
  PersonPopupMenu& Popup() { return *popup_; }

  // Runs a command of the pop-up or a marker button for person.
  void RunPersonCommand(PersonCommand command, JInd& person);
  // Alt+Numpad 8 / 2: the selected spouse / child (the first when none is
  // selected) becomes the window's person; nothing when the list is empty.
  void ShowListPerson(bool spouses);
  // Opens the person pop-up as a right click on the control would.
  bool OpenPersonPopup(PopupField field, int itemIndex, const QPoint& globalPos);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Connect();
  void ConnectNavigation();
  void ConnectPeople();
  void UserCommentEdited(const QString& text);
  void ConnectTabs();
  void ShowPersonField(QLineEdit& edit, const PersonField& field);
  void ShowMarkers();
  void ShowLists();
  void ShowTabs();
  void ShowButtons();
  void MarkerClicked(PersonCommand command);
  void SourceClicked(int row);
  void SourceDoubleClicked(int row);
  void AttachmentDoubleClicked(int row);
  void AttachmentPopup(const QPoint& pos);
  void NotAvailable();
  void CopyLifeLine(QLabel* field, const QPoint& pos);
  JInd* PersonAt(bool spouses, int row);

  BrowseSession& session_;
  const WindowTarget target_;
  std::unique_ptr<PanelWidgets> w_;
  QPointer<PersonPopupMenu> popup_;
  QMenu* copyPopup_ = nullptr;
  QPointer<QLabel> copySource_;
  PersonListHover* spouseHover_ = nullptr;
  PersonListHover* childHover_ = nullptr;
  ToDoListEditor* toDo_ = nullptr;
};

} // namespace kx::ui
