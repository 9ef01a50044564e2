/*
 * Edits the To Do lines of one window. StartAdd sets the adding mark, StartEdit records which line
 * is edited and returns its text, and Commit either makes a new item for the window's person or
 * rewrites the edited one. After a change, Reset clears both marks, the to-do change is flagged
 * and the panels are re-shown. SetDone, Delete and CopyText work on panel line indexes, and ItemAt
 * maps each index to its model item. Failures are reported through the front end's "oops"
 * messages.
 */
#include "browse/ToDoEditor.h"

#include <memory>

#include "browse/BrowseSession.h"
#include "browse/Navigator.h"
#include "model/JInd.h"
#include "model/JStateChange.h"
#include "model/Model.h"
#include "model/TToDoItem.h"
#include "services/base/FrontEnd.h"

namespace kx {

int ToDoEditor::StartAdd() {
  adding_ = true;
  // The returned index equals the line count, the slot one past the last line, so 3 lines give 3;
  // StartEdit accepts that slot only while adding_ is set.
  return static_cast<int>(window_.Panel().ToDos.size());
}

std::optional<std::string> ToDoEditor::StartEdit(int index) {
  const int lines = static_cast<int>(window_.Panel().ToDos.size());
  // Valid indexes are 0 to lines-1, plus lines itself while adding; -1 (no selection) and anything
  // beyond return here with editIndex_ unchanged.
  if (index < 0 || index > lines || (index == lines && !adding_)) return std::nullopt;
  editIndex_ = index;
  if (index == lines) return std::string();
  // The edit gets at most MaxTextLength characters, so a 300-character item shows its first 225.
  return window_.Panel().ToDos[static_cast<std::size_t>(index)].Text.substr(0, MaxTextLength);
}

bool ToDoEditor::Commit(std::string_view text) {
  // Keeps at most MaxTextLength characters: 300 characters of input keep the first 225.
  text = text.substr(0, std::min(text.size(), MaxTextLength));
  // Adding takes precedence, so the editIndex_ that StartEdit set for the adding line is never
  // used.
  if (adding_) {
    AddNewItem(text);
  } else {
    // Not adding, and no StartEdit since the last Reset.
    if (editIndex_ < 0) {
      session_.GetFrontEnd().Message("oops, something went wrong. itemindex = -1");
      return false;
    }
    // ItemAt reads the panel again, so the index must still name the line that was selected when
    // editing started.
    TToDoItem* item = ItemAt(editIndex_);
    if (!item) {
      ShowNilItem(editIndex_, false);
      return false;
    }
    item->Modified = session_.Today();
    item->Text = text;
  }
  // Failure paths return before this point, leaving adding_ and editIndex_ as they were.
  Reset();
  session_.Changes().SetToDoChanged(true);
  session_.ReshowPanels();
  return true;
}

// A new item belongs to the person of the window whose edit was used.
void ToDoEditor::AddNewItem(std::string_view text) {
  // The mark is cleared even when no item is made because the window shows no person.
  adding_ = false;
  const JInd* owner = window_.Person();
  if (!owner) return;
  auto item = std::make_unique<TToDoItem>();
  item->Created = session_.Today();
  item->PersonID = owner->ID;
  item->Text = text;
  session_.GetModel().ToDoItems.AddItem(owner->ID, item.release());
}

void ToDoEditor::Cancel(bool reshow) {
  Reset();
  // When focus leaves, false is passed and nothing is re-shown.
  if (reshow) session_.ReshowPanels();
}

// Both windows mark the change, so a check made in the alternate window
// is saved with the marker state too.
bool ToDoEditor::SetDone(int index, bool done) {
  TToDoItem* item = ItemAt(index);
  if (!item) {
    ShowNilItem(index, true);
    return false;
  }
  item->Done = done;
  // The check date is updated on both checking and unchecking.
  item->Checked = session_.Today();
  session_.Changes().SetToDoChanged(true);
  // Re-shows only when this is the alternate window and it shows the session's current person.
  if (window_.Target() == WindowTarget::Alternate && window_.Person() == session_.CurrentPerson())
    session_.ReshowPanels();
  return true;
}

void ToDoEditor::Delete(const std::vector<int>& selected) {
  auto& items = session_.GetModel().ToDoItems;
  for (int index : selected) {
    TToDoItem* item = ItemAt(index);
    // IndexOfObject finds the item in the model's list by pointer; a null item, or one already
    // removed, gives -1.
    const int entry = item ? items.IndexOfObject(item) : -1;
    if (entry < 0) continue; // also a line selected twice
    items.Delete(entry);
    // The entry leaves the model's list first, and then this loop frees the object.
    delete item;
  }
  // The panel lines no longer match the indexes, so nothing may stay marked for editing.
  Reset();
  session_.Changes().SetToDoChanged(true);
  session_.ReshowPanels();
}

std::string ToDoEditor::CopyText(const std::vector<int>& selected) const {
  const auto& lines = window_.Panel().ToDos;
  std::string text;
  bool first = true;
  for (int index : selected) {
    // Out-of-range indexes are skipped, and separators appear only between kept lines: {0, 5, 1}
    // over three lines gives line0 CR LF line1.
    if (index < 0 || index >= static_cast<int>(lines.size())) continue;
    if (!first) text += "\r\n";
    first = false;
    text += lines[static_cast<std::size_t>(index)].Text;
  }
  return text;
}

// The panel entry's Item may itself be null; callers treat both cases as a nil item.
TToDoItem* ToDoEditor::ItemAt(int index) const {
  const auto& lines = window_.Panel().ToDos;
  if (index < 0 || index >= static_cast<int>(lines.size())) return nullptr;
  return lines[static_cast<std::size_t>(index)].Item;
}

void ToDoEditor::ShowNilItem(int index, bool checkBox) const {
  const char* what =
      checkBox && window_.Target() == WindowTarget::Alternate ? "item: " : "todo item: ";
  session_.GetFrontEnd().Message(std::string("oops, something went wrong. object is nil on ") +
                                 what + std::to_string(index));
}

} // namespace kx
