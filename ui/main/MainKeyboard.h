#pragma once
// The main window's keyboard table (the window sees keys before its
// controls) and the typed-letters buffer that reveals the Debug menu.

#include <QString>
#include <Qt>

class QKeyEvent;
class QWidget;

namespace kx::ui {

enum class KeyCommand {
  None,
  FindPeople,  // Ctrl+F
  NavNext,     // Ctrl+N
  NavPrev,     // Ctrl+P
  Close,       // Ctrl+F4
  HistBack,    // Alt+Left
  HistForw,    // Alt+Right
  SearchInTab, // Ctrl+S
  ShowTab,     // Ctrl+1 to Ctrl+6
  SibPrev,     // Alt+Numpad 1
  SibNext,     // Alt+Numpad 3
  Father,      // Alt+Numpad 4
  Mother,      // Alt+Numpad 6
  Spouse,      // Alt+Numpad 8
  Child,       // Alt+Numpad 2
  Browse,      // Ctrl+B
  SelectAll,   // Ctrl+A, in the results view
  DeselectAll, // Ctrl+D
};

struct KeyAction {
  KeyCommand command = KeyCommand::None;
  int tab = -1; // ShowTab: 0 to 5
};

// The command of a key press; None for keys the controls keep.
KeyAction KeyActionOf(int key, Qt::KeyboardModifiers modifiers);

// Whether focus, an editable text box (a comment, a levels box, a filter
// cell), keeps key for itself: its editing keys (select all, copy, cut,
// paste, undo, Home and End, the arrows, Delete and the like) and every
// Ctrl+letter, so that typing is never taken for a window command. Read-only
// fields such as the person's name keep none; the window's keys work there.
bool TextBoxKeepsKey(const QWidget& focus, const QKeyEvent& key);

// Letters typed with Alt held; "WEMT" (case ignored) reveals the menu.
class DebugCode {
public:
  // One key press; true when it completed the code.
  bool Key(int key, Qt::KeyboardModifiers modifiers);
  const QString& Buffer() const { return buffer_; }

private:
  QString buffer_;
};

} // namespace kx::ui
