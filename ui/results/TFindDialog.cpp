/*
 * Base for the find dialogs: F1 calls the help callback with the stored topic, and other keys keep
 * QDialog's handling.
 */
#include "ui/results/TFindDialog.h"

#include <QKeyEvent>

#include "ui/widgets/HelpWindow.h"

namespace kx::ui {

TFindDialog::TFindDialog(int helpTopic, QWidget* parent)
    : QDialog(parent), OnHelp([this](int topic) { HelpWindow::ShowContext(this, topic); }),
      helpTopic_(helpTopic) {}

void TFindDialog::ShowHelp() {
  if (OnHelp) OnHelp(helpTopic_);
}

void TFindDialog::keyPressEvent(QKeyEvent* event) {
  // With OnHelp cleared, F1 falls through to QDialog.
  if (event->key() == Qt::Key_F1 && OnHelp) {
    ShowHelp();
    return;
  }
  QDialog::keyPressEvent(event);
}

} // namespace kx::ui
