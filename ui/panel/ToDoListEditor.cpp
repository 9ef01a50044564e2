#include "ui/panel/ToDoListEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include "browse/BrowseSession.h"
#include "browse/Navigator.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// The done state as last shown or forwarded, to tell a check-box click
// from other changes of the item.
constexpr int kDoneRole = Qt::UserRole + 1;

// Sets a flag for the length of a scope.
class BusyScope {
public:
  // The old value is restored rather than false, so a nested scope leaves an outer one's flag
  // still set.
  explicit BusyScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = old_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

private:
  bool& flag_;
  bool old_;
};

} // namespace

ToDoListEditor::ToDoListEditor(BrowseSession& session, Navigator& window, QListWidget& list,
                               QLineEdit& edit, QPushButton& add)
    : QObject(&list), session_(session), window_(window), list_(list), edit_(edit),
      listObject_(&list), viewport_(list.viewport()), editObject_(&edit) {
  // The viewport gets its own filter because double clicks arrive there, not on the list itself.
  list_.installEventFilter(this);
  list_.viewport()->installEventFilter(this);
  edit_.installEventFilter(this);
  connect(&add, &QPushButton::clicked, this, &ToDoListEditor::Add);
  connect(&list_, &QListWidget::itemChanged, this, &ToDoListEditor::ItemChanged);

  popup_ = new QMenu(&list_);
  popup_->setObjectName(QStringLiteral("pmuToDo"));
  auto item = [this](const char* name, const char* caption, void (ToDoListEditor::*slot)()) {
    QAction* action = popup_->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
  };
  item("pmiToDoEdit", "Edit", &ToDoListEditor::EditSelected);
  item("pmiToDoDelete", "Delete", &ToDoListEditor::DeleteSelected);
  item("pmiToDoCopy", "Copy", &ToDoListEditor::CopySelected);
  // The pop-up starts off; Fill turns on CustomContextMenu only when there are lines, and only
  // then does customContextMenuRequested fire.
  list_.setContextMenuPolicy(Qt::NoContextMenu);
  connect(&list_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popup_->popup(list_.viewport()->mapToGlobal(pos)); });
}

void ToDoListEditor::Fill(const PanelContent& panel) {
  // The counter is raised first, so a check change queued before this refill finds a different
  // count and is dropped.
  ++fills_;
  HideEdit();
  // With signals blocked, adding items and setting their check state never reaches ItemChanged.
  const QSignalBlocker blocker(&list_);
  list_.clear();
  for (const ToDoLine& line : panel.ToDos) {
    auto* item = new QListWidgetItem(ToQString(line.Text));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(line.Done ? Qt::Checked : Qt::Unchecked);
    // kDoneRole starts equal to the check state, so ItemChanged reacts only to a later real
    // change.
    item->setData(kDoneRole, line.Done);
    list_.addItem(item);
  }
  list_.setContextMenuPolicy(panel.ToDos.empty() ? Qt::NoContextMenu : Qt::CustomContextMenu);
}

void ToDoListEditor::Add() {
  // An edit already open is cancelled without reshow before the new line is added.
  if (edit_.isVisible()) Cancel(false);
  const int row = window_.ToDo().StartAdd();
  {
    const QSignalBlocker blocker(&list_);
    list_.insertItem(row, new QListWidgetItem(QString()));
  }
  list_.clearSelection();
  list_.setCurrentRow(row);
  StartEdit(row);
}

void ToDoListEditor::EditSelected() {
  StartEdit(list_.currentRow());
}

void ToDoListEditor::StartEdit(int row) {
  // The core decides whether the row may be edited; an empty result, or no item at that row
  // (currentRow gives -1 when nothing is current), shows nothing.
  const std::optional<std::string> text = window_.ToDo().StartEdit(row);
  QListWidgetItem* item = list_.item(row);
  if (!text || !item) return;
  const QRect line = list_.visualItemRect(item);
  // The edit starts one pixel inside the line, reaches the viewport's right edge and is one pixel
  // taller than the line.
  edit_.setGeometry(line.left() + 1, line.top() + 1, list_.viewport()->width() - line.left() - 1,
                    line.height() + 1);
  edit_.setText(ToQString(*text));
  item->setSelected(false);
  edit_.show();
  edit_.raise();
  edit_.selectAll();
  edit_.setFocus(Qt::OtherFocusReason);
}

void ToDoListEditor::Commit() {
  bool done = false;
  {
    const BusyScope busy(committing_);
    done = window_.ToDo().Commit(FromQString(edit_.text()));
  }
  // When the core refuses the text, the edit stays open with what was typed.
  if (!done) return;
  HideEdit();
  list_.clearSelection();
}

void ToDoListEditor::Cancel(bool reshow) {
  // RemoveAddingLine reads the core's adding mark, so it has to run before the core's Cancel.
  RemoveAddingLine();
  HideEdit();
  window_.ToDo().Cancel(reshow);
}

void ToDoListEditor::RemoveAddingLine() {
  if (!window_.ToDo().Adding()) return;
  const int lines = static_cast<int>(window_.Panel().ToDos.size());
  const QSignalBlocker blocker(&list_);
  while (list_.count() > lines)
    delete list_.takeItem(list_.count() - 1);
}

void ToDoListEditor::HideEdit() {
  if (edit_.isHidden()) return;
  // Hiding moves the focus away from the edit; that is no cancel.
  const BusyScope busy(committing_);
  const bool hadFocus = edit_.hasFocus();
  edit_.hide();
  // The focus goes to the list only if the edit held it, so a hide never pulls focus from some
  // other widget.
  if (hadFocus) list_.setFocus(Qt::OtherFocusReason);
}

std::vector<int> ToDoListEditor::SelectedRows() const {
  std::vector<int> rows;
  // Every row is walked in turn, so the rows come out in ascending order.
  for (int row = 0; row < list_.count(); ++row)
    if (list_.item(row)->isSelected()) rows.push_back(row);
  return rows;
}

void ToDoListEditor::DeleteSelected() {
  window_.ToDo().Delete(SelectedRows());
}

void ToDoListEditor::CopySelected() {
  QString text = ToQString(window_.ToDo().CopyText(SelectedRows()));
  // Any CR-LF pairs in the core's text become plain line feeds before the text goes on the
  // clipboard.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QApplication::clipboard()->setText(text);
}

// Only a check-box click changes the check state of a line. The core is
// told once the list's own signal is over, since the alternate window
// re-shows its panel (and refills this list) on a check.
void ToDoListEditor::ItemChanged(QListWidgetItem* item) {
  const int row = list_.row(item);
  // A row past the kept lines (the one being added) has no done state in the core and is ignored.
  if (row < 0 || row >= static_cast<int>(window_.Panel().ToDos.size())) return;
  const bool done = item->checkState() == Qt::Checked;
  // A change to the text or other data, with the check state unchanged, leaves the state equal to
  // kDoneRole and stops here.
  if (done == item->data(kDoneRole).toBool()) return;
  {
    const QSignalBlocker blocker(&list_);
    // setData itself emits itemChanged, so the blocker keeps this update from re-entering.
    item->setData(kDoneRole, done);
  }
  const unsigned fill = fills_;
  QMetaObject::invokeMethod(
      this,
      [this, row, done, fill] {
        if (fill != fills_) return;
        // If the core refuses and the list was not refilled during the call, the check box and
        // kDoneRole go back. Example: ticking an unchecked line gives done true; a refusal sets
        // the line Unchecked again, with role false.
        if (window_.ToDo().SetDone(row, done) || fill != fills_) return;
        if (QListWidgetItem* line = list_.item(row)) {
          const QSignalBlocker blocker(&list_);
          line->setCheckState(done ? Qt::Unchecked : Qt::Checked);
          line->setData(kDoneRole, !done);
        }
      },
      Qt::QueuedConnection);
}

bool ToDoListEditor::ControlsAlive() const {
  // The stored pointers are cast rather than compared; once the derived destructors have run, the
  // casts yield null and the filter only passes events on.
  return qobject_cast<QListWidget*>(listObject_) && qobject_cast<QLineEdit*>(editObject_);
}

bool ToDoListEditor::eventFilter(QObject* watched, QEvent* event) {
  if (!ControlsAlive()) return QObject::eventFilter(watched, event);
  if (watched == editObject_) {
    // Accepting ShortcutOverride makes Qt deliver these keys as an ordinary KeyPress, which the
    // next branch handles.
    if (event->type() == QEvent::ShortcutOverride) {
      // Enter and Escape belong to the edit, not to window short-cuts.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        return true;
      }
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Commit();
        return true;
      }
      if (key == Qt::Key_Escape) {
        Cancel(true);
        return true;
      }
    } else if (event->type() == QEvent::FocusOut && !committing_ && edit_.isVisible()) {
      // Losing focus to a pop-up keeps the edit open; any other focus loss cancels without reshow.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) Cancel(false);
    }
  } else if (watched == listObject_) {
    // The list losing focus also cancels, unless the focus went to the edit, as it does when
    // StartEdit runs.
    if (event->type() == QEvent::FocusOut && !committing_ &&
        QApplication::focusWidget() != &edit_ &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      Cancel(false);
  } else if (watched == viewport_ && event->type() == QEvent::MouseButtonDblClick) {
    // The double click is consumed, so the list's own double-click handling never runs.
    EditSelected();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace kx::ui
