/*
 * Non-modal find box that searches for the typed text in whatever text control Target returns for
 * the current source mark, one match per Find Next. Open records the mark and brings the dialog
 * forward. Cancel only hides it, so the widgets and the typed text survive until the next Open.
 */
#include "ui/results/TTextFindDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/results/MemoFindNext.h"
#include "ui/widgets/NamedButtons.h"

namespace kx::ui {

TTextFindDialog::TTextFindDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TTextFindDialog"));
  setWindowTitle(QStringLiteral("Find"));
  setModal(false);

  edtFindWhat_ = new QLineEdit(this);
  edtFindWhat_->setObjectName(QStringLiteral("edtFindWhat"));
  auto* label = new QLabel(QStringLiteral("Fi&nd what:"), this);
  label->setBuddy(edtFindWhat_);
  btnFindNext_ = Button(this, "btnFindNext", "&Find Next");
  btnFindNext_->setDefault(true);
  btnCancel_ = Button(this, "btnCancel", "Cancel");

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(edtFindWhat_, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(row);
  left->addStretch();
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnFindNext_);
  buttons->addWidget(btnCancel_);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  // Nothing to find: nothing to press.
  btnFindNext_->setEnabled(false);
  // textChanged also fires when the text is set from code, so the button follows the text however
  // it changes.
  connect(edtFindWhat_, &QLineEdit::textChanged, this,
          [this](const QString& text) { btnFindNext_->setEnabled(!text.isEmpty()); });
  connect(btnFindNext_, &QPushButton::clicked, this, [this] { FindNext(); });
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::hide);
}

void TTextFindDialog::Open(int sourceMark) {
  sourceMark_ = sourceMark;
  show();
  raise();
  activateWindow();
  edtFindWhat_->setFocus();
  // With the old text selected, typing replaces it and Enter searches for it again.
  edtFindWhat_->selectAll();
}

QString TTextFindDialog::FindWhat() const {
  return edtFindWhat_->text();
}

bool TTextFindDialog::FindNext() {
  QPlainTextEdit* memo = Target ? Target(sourceMark_) : nullptr;
  // Covers both a missing Target and a Target that has no control for this mark.
  if (!memo) {
    QApplication::beep();
    return false;
  }
  return MemoFindNext(FindWhat(), *memo);
}

} // namespace kx::ui
