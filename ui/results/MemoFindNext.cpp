#include "ui/results/MemoFindNext.h"

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace kx::ui {

// Finds the next occurrence of the text after the memo's selection, selects it and scrolls it into
// view; empty text or no match beeps and returns false. The memo's inactive highlight colours are
// set to the active ones, so the found text stays marked while another window has the focus.
bool MemoFindNext(const QString& text, QPlainTextEdit& memo) {
  // The document's own search starts after the selection and ignores case
  // unless told otherwise.
  const QTextCursor hit =
      text.isEmpty() ? QTextCursor() : memo.document()->find(text, memo.textCursor());
  if (hit.isNull()) {
    QApplication::beep();
    return false;
  }
  memo.setTextCursor(hit);
  memo.ensureCursorVisible();
  // The inactive colours are made equal to the active ones, so the selection looks the same
  // whether or not the memo has the focus.
  QPalette palette = memo.palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  memo.setPalette(palette);
  return true;
}

} // namespace kx::ui
