#pragma once
// Find-next in a multi-line text control: the next occurrence of a text
// after the current selection, without regard to case.

class QPlainTextEdit;
class QString;

namespace kx::ui {

// Selects the next occurrence of text after the selection of memo, or
// beeps when there is none. The selection stays visible when the memo
// loses the focus (the user is typing in the find dialog meanwhile).
// True when an occurrence was selected.
bool MemoFindNext(const QString& text, QPlainTextEdit& memo);

} // namespace kx::ui
