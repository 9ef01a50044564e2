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

  edtFindWhat = new QLineEdit(this);
  edtFindWhat->setObjectName(QStringLiteral("edtFindWhat"));
  auto* label = new QLabel(QStringLiteral("Fi&nd what:"), this);
  label->setBuddy(edtFindWhat);
  btnFindNext = Button(this, "btnFindNext", "&Find Next");
  btnFindNext->setDefault(true);
  btnCancel = Button(this, "btnCancel", "Cancel");

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(edtFindWhat, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(row);
  left->addStretch();
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnFindNext);
  buttons->addWidget(btnCancel);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  // Nothing to find: nothing to press.
  btnFindNext->setEnabled(false);
  connect(edtFindWhat, &QLineEdit::textChanged, this,
          [this](const QString& text) { btnFindNext->setEnabled(!text.isEmpty()); });
  connect(btnFindNext, &QPushButton::clicked, this, [this] { FindNext(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::hide);
}

void TTextFindDialog::Open(int sourceMark) {
  sourceMark_ = sourceMark;
  show();
  raise();
  activateWindow();
  edtFindWhat->setFocus();
  edtFindWhat->selectAll();
}

QString TTextFindDialog::FindWhat() const {
  return edtFindWhat->text();
}

bool TTextFindDialog::FindNext() {
  QPlainTextEdit* memo = Target ? Target(sourceMark_) : nullptr;
  if (!memo) {
    QApplication::beep();
    return false;
  }
  return MemoFindNext(FindWhat(), *memo);
}

} // namespace kx::ui
