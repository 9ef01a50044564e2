/*
 * A reusable modal radio list. Choose replaces any buttons from an earlier call with one button
 * per item, using the item's index as the button id. It then returns the checked id if the dialog
 * is accepted.
 */
#include "ui/tools/TfrmSpouseSelect.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/NamedButtons.h"

namespace kx::ui {

TfrmSpouseSelect::TfrmSpouseSelect(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TfrmSpouseSelect"));
  setWindowTitle(QStringLiteral("Kinvex"));
  auto* layout = new QVBoxLayout(this);
  group_ = new QGroupBox(QStringLiteral("Select a Spouse"), this);
  group_->setObjectName(QStringLiteral("rgSpouses"));
  // Choose reaches this layout again through group_->layout() when it adds buttons.
  new QVBoxLayout(group_);
  buttons_ = new QButtonGroup(this);
  layout->addWidget(group_);
  auto* box = new QDialogButtonBox(this);
  AddDefaultButton(box, "btnOK", "OK", QDialogButtonBox::AcceptRole);
  AddButton(box, "btnCancel", "Cancel", QDialogButtonBox::RejectRole);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
}

int TfrmSpouseSelect::Choose(const QStringList& items) {
  // Removes and deletes the buttons of a previous call, so the same dialog can be shown again with
  // a different list.
  for (QAbstractButton* button : buttons_->buttons()) {
    buttons_->removeButton(button);
    delete button;
  }
  for (int k = 0; k < items.size(); ++k) {
    auto* button = new QRadioButton(items[k], group_);
    button->setObjectName(QStringLiteral("rbSpouse%1").arg(k));
    buttons_->addButton(button, k);
    group_->layout()->addWidget(button);
  }
  // With the first item checked, OK returns at least 0; with no items nothing is checked and OK
  // gives -1.
  if (!items.isEmpty()) buttons_->button(0)->setChecked(true);
  // Fits the dialog to the new number of buttons.
  adjustSize();
  return exec() == QDialog::Accepted ? Selected() : -1;
}

int TfrmSpouseSelect::Selected() const {
  return buttons_->checkedId();
}

} // namespace kx::ui
