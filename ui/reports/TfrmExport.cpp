/*
 * Builds the notes export's three-way tag dialog and turns the checked radio button into a
 * TagChoice when the dialog closes with OK.
 */
#include "ui/reports/TfrmExport.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kx::ui {

TfrmExport::TfrmExport(QWidget* parent) : QDialog(parent) {
  setObjectName("TfrmExport");
  setWindowTitle("Kinvex");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Tags", this);
  group->setObjectName("rgTags");
  auto* groupLayout = new QVBoxLayout(group);
  const char* const captions[] = {"Export &All", "Export &Tagged records only",
                                  "E&xclude Tagged records from Export"};
  const char* const names[] = {"rbExportAll", "rbExportTagged", "rbExcludeTagged"};
  for (int k = 0; k < 3; ++k) {
    items_[k] = new QRadioButton(captions[k], group);
    items_[k]->setObjectName(names[k]);
    groupLayout->addWidget(items_[k]);
  }
  // Preselecting All means some button is always checked when the dialog opens.
  items_[0]->setChecked(true);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(this);
  // Given the accept and reject roles so the box's accepted and rejected signals fire; as default
  // button, Enter takes OK.
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("btnCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

TagChoice TfrmExport::Checked() const {
  // Index 1 is TaggedOnly and 2 ExcludeTagged; anything else, index 0 included, gives All.
  if (items_[1]->isChecked()) return TagChoice::TaggedOnly;
  if (items_[2]->isChecked()) return TagChoice::ExcludeTagged;
  return TagChoice::All;
}

std::optional<TagChoice> TfrmExport::Run() {
  // Any result but Accepted, closing the window included, cancels.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Checked();
}

} // namespace kx::ui
