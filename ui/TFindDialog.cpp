/*
 * A dialog that hands F1, and ShowHelp, to the OnHelp callback with its help topic; without a
 * callback F1 reaches QDialog.
 */
#include "ui/TFindDialog.h"

#include <QKeyEvent>

namespace kx::ui {

TFindDialog::TFindDialog(int helpTopic, QWidget* parent) : QDialog(parent), helpTopic_(helpTopic) {}

void TFindDialog::ShowHelp() {
  if (OnHelp) OnHelp(helpTopic_);
}

void TFindDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && OnHelp) {
    ShowHelp();
    return;
  }
  QDialog::keyPressEvent(event);
}

} // namespace kx::ui
