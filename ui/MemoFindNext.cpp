/*
 * Selects the next case-insensitive match of text in the memo, searching from the selection's end
 * so repeated calls move forward; an empty text or no further match beeps and returns false.
 */
#include "ui/MemoFindNext.h"

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace kx::ui {

bool MemoFindNext(const QString& text, QPlainTextEdit& memo) {
  QTextCursor cursor = memo.textCursor();
  const QString whole = memo.toPlainText();
  const qsizetype hit =
      text.isEmpty() ? -1 : whole.indexOf(text, cursor.selectionEnd(), Qt::CaseInsensitive);
  if (hit < 0) {
    QApplication::beep();
    return false;
  }
  cursor.setPosition(static_cast<int>(hit));
  cursor.setPosition(static_cast<int>(hit + text.size()), QTextCursor::KeepAnchor);
  memo.setTextCursor(cursor);
  memo.ensureCursorVisible();
  // Copying the active highlight colours to the inactive group keeps the found text visibly
  // selected while the memo lacks focus.
  QPalette palette = memo.palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  memo.setPalette(palette);
  return true;
}

} // namespace kx::ui
