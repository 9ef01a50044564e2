/*
 * Maps key presses to window commands in two steps. TextBoxKeepsKey first decides whether an
 * editable box in focus keeps the key; if not, KeyActionOf maps the key and the exact modifiers
 * held to a command. DebugCode keeps a buffer across presses of Alt+letter and reports when the
 * letters spell the code. Any press without Alt clears the buffer.
 */
#include "ui/main/MainKeyboard.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kx::ui {

namespace {

// A numeric-keypad key gives its digit with Num Lock on and its cursor key
// with Num Lock off; both count.
KeyCommand KeypadCommand(int key) {
  // The keypad's layout decides the mapping: 4 and 6 are left and right, 8 and 2 are up and down,
  // and 1 and 3 are the lower corners.
  switch (key) {
  case Qt::Key_1:
  case Qt::Key_End:
    return KeyCommand::SibPrev;
  case Qt::Key_3:
  case Qt::Key_PageDown:
    return KeyCommand::SibNext;
  case Qt::Key_4:
  case Qt::Key_Left:
    return KeyCommand::Father;
  case Qt::Key_6:
  case Qt::Key_Right:
    return KeyCommand::Mother;
  case Qt::Key_8:
  case Qt::Key_Up:
    return KeyCommand::Spouse;
  case Qt::Key_2:
  case Qt::Key_Down:
    return KeyCommand::Child;
  default:
    return KeyCommand::None;
  }
}

bool IsEditableTextBox(const QWidget& widget) {
  // A read-only box keeps no keys, so window commands work in it.
  if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(&widget)) return !text->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) return !text->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) return !spin->isReadOnly();
  return false;
}

// The platform's own bindings of the editing keys (Ctrl+A, Shift+End, ...).
constexpr QKeySequence::StandardKey kEditingKeys[] = {
    QKeySequence::SelectAll,
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToNextLine,
    QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,
    QKeySequence::MoveToPreviousPage,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,
    QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage,
    QKeySequence::SelectPreviousPage,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
};

} // namespace

bool TextBoxKeepsKey(const QWidget& focus, const QKeyEvent& key) {
  if (!IsEditableTextBox(focus)) return false;
  // Only these four modifiers are compared, so the keypad flag does not stop a match.
  const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                        Qt::ShiftModifier | Qt::MetaModifier);
  // Ctrl+letter and Ctrl+Shift+letter stay in the box.
  if ((held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) &&
      key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
    return true;
  // matches uses the platform's bindings, so the same table serves each desktop.
  for (QKeySequence::StandardKey editing : kEditingKeys)
    if (key.matches(editing)) return true;
  return false;
}

KeyAction KeyActionOf(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
  // Exactly Alt is required; Alt+Shift+Left, for example, gives no command.
  if (held == Qt::AltModifier) {
    // A keypad arrow with Num Lock off is Key_Left plus the keypad flag, so Alt+numpad 4 gives
    // Father. The main block's Left has no keypad flag and gives HistBack.
    if (modifiers & Qt::KeypadModifier) return {KeypadCommand(key)};
    if (key == Qt::Key_Left) return {KeyCommand::HistBack};
    if (key == Qt::Key_Right) return {KeyCommand::HistForw};
    return {};
  }
  // Every other command needs Ctrl held alone.
  if (held != Qt::ControlModifier) return {};
  switch (key) {
  case Qt::Key_F:
    return {KeyCommand::FindPeople};
  case Qt::Key_N:
    return {KeyCommand::NavNext};
  case Qt::Key_P:
    return {KeyCommand::NavPrev};
  case Qt::Key_F4:
    return {KeyCommand::Close};
  case Qt::Key_S:
    return {KeyCommand::SearchInTab};
  case Qt::Key_B:
    return {KeyCommand::Browse};
  case Qt::Key_A:
    return {KeyCommand::SelectAll};
  case Qt::Key_D:
    return {KeyCommand::DeselectAll};
  default:
    break;
  }
  // The tab is counted from zero: Ctrl+3 gives ShowTab with tab 2.
  if (key >= Qt::Key_1 && key <= Qt::Key_6) return {KeyCommand::ShowTab, key - Qt::Key_1};
  return {};
}

bool DebugCode::Key(int key, Qt::KeyboardModifiers modifiers) {
  // Pressing a modifier alone is part of holding it, not a key of its own.
  if (key == Qt::Key_Alt || key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Meta ||
      key == Qt::Key_AltGr)
    return false;
  // Any key press without Alt, letter or not, starts the code again.
  if (!(modifiers & Qt::AltModifier)) {
    buffer_.clear();
    return false;
  }
  // A non-letter pressed with Alt is ignored but keeps the buffer.
  if (key < Qt::Key_A || key > Qt::Key_Z) return false;
  // Qt's letter key codes carry no case, so letters are stored in upper case.
  buffer_ += QChar('A' + (key - Qt::Key_A));
  if (buffer_ == "WEMT") {
    buffer_.clear();
    return true;
  }
  // After the typo sequence A, W, E, M, T the buffer is "AWEMT": five letters, no match, so it is
  // cleared. A wrong letter before the code spoils it until Alt is released or five letters have
  // gone by.
  if (buffer_.size() > 4) buffer_.clear();
  return false;
}

} // namespace kx::ui
