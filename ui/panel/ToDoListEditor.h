#pragma once
// The To Do tab of one window: the check list, its in-place edit, the "Add"
// button and the list's pop-up (Edit, Delete, Copy). The window's
// ToDoEditor keeps the adding mark and the editing index and changes the
// items; this class only shows the lines and forwards what the user does.

#include <QObject>

class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kx {
class BrowseSession;
class Navigator;
struct PanelContent;
} // namespace kx

namespace kx::ui {

class ToDoListEditor : public QObject {
  Q_OBJECT
public:
  ToDoListEditor(BrowseSession& session, Navigator& window, QListWidget& list, QLineEdit& edit,
                 QPushButton& add);

  // Copies the panel's to-do lines into the list; ends any editing.
  void Fill(const PanelContent& panel);

  // "Add": an empty line at the end, being edited.
  void Add();
  // Double click or "Edit": edits the selected line (nothing when none).
  void EditSelected();
  // Places the edit over line row and starts editing it.
  void StartEdit(int row);
  // Enter in the edit.
  void Commit();
  // Escape (reshow) or focus leaving the list or the edit.
  void Cancel(bool reshow);
  void DeleteSelected();
  void CopySelected();

  QMenu* Popup() const { return popup_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ItemChanged(QListWidgetItem* item);
  std::vector<int> SelectedRows() const;
  void HideEdit();
  void RemoveAddingLine();

  // Whether the list and the edit are still whole: while the list is being
  // destroyed, it and its children still send events to the filter.
  bool ControlsAlive() const;

  BrowseSession& session_;
  Navigator& window_;
  QListWidget& list_;
  QLineEdit& edit_;
  QObject* const listObject_;
  QObject* const viewport_;
  QObject* const editObject_;
  QMenu* popup_ = nullptr;
  // Set while the core works on a commit, whose message boxes and
  // re-shown panels take the focus away from the edit.
  bool committing_ = false;
  // Counts refills, so a queued check-box change for a list that has
  // since been refilled is dropped.
  unsigned fills_ = 0;
};

} // namespace kx::ui
