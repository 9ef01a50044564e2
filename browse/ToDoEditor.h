#pragma once
// ToDoEditor: the editing of the To Do tab of one window. The window keeps
// the check list and the in-place edit; this object keeps the adding mark
// and the editing index and changes the Model's ToDoItems. Lines are
// indexes into the window's Panel().ToDos; the adding line is the one past
// them.
//
// Owned by its Navigator; user-interface thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class BrowseSession;
class Navigator;
struct TToDoItem;

class ToDoEditor {
public:
  static constexpr std::size_t MaxTextLength = 225; // of edtToDoItem

  ToDoEditor(BrowseSession& session, Navigator& window) : session_(session), window_(window) {}
  ToDoEditor(const ToDoEditor&) = delete;
  ToDoEditor& operator=(const ToDoEditor&) = delete;

  bool Adding() const noexcept { return adding_; }
  int EditIndex() const noexcept { return editIndex_; }

  // "Add": sets the adding mark and returns the index of the empty line the
  // window appends, selects and then starts editing.
  int StartAdd();
  // Double click, pop-up "Edit" or after "Add": the text for edtToDoItem,
  // or nothing when no line is selected (index -1) or the index is wrong.
  std::optional<std::string> StartEdit(int index);
  // Enter in the edit: a new item for the window's person (adding) or the
  // edited item's new text and modified date; then ToDoChanged and both
  // panels re-shown. The "oops" failures are shown and give false.
  bool Commit(std::string_view text);
  // Escape, or focus leaving the list or the edit: forgets the adding line
  // and the editing index; Escape re-shows the panels (reshow).
  void Cancel(bool reshow);
  // A check box clicked: done state and check date; ToDoChanged.
  bool SetDone(int index, bool done);
  // Pop-up "Delete": removes and frees the selected items, then re-shows.
  void Delete(const std::vector<int>& selected);
  // Pop-up "Copy": the selected lines joined with CR LF.
  std::string CopyText(const std::vector<int>& selected) const;

  // The panel was rebuilt: no adding line, nothing being edited.
  void Reset() noexcept {
    adding_ = false;
    editIndex_ = -1;
  }

private:
  TToDoItem* ItemAt(int index) const;
  void ShowNilItem(int index, bool checkBox) const;
  void AddNewItem(std::string_view text);

  BrowseSession& session_;
  Navigator& window_;
  bool adding_ = false;
  int editIndex_ = -1;
};

} // namespace kx
