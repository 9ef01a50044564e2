/*
 * Builds the "Family Group" sub-page: notes and sources check boxes, then a group box with the
 * parents' and children's to-do boxes side by side. Every check box is made through boxes_, whose
 * Load and Store the header's overrides call.
 */
#include "ui/prefs/PrefsFamilyGroupPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kx::ui {

PrefsFamilyGroupPage::PrefsFamilyGroupPage(QWidget* parent) : PrefsPage(parent) {
  setObjectName(QStringLiteral("tsRptFamilyGroup"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(boxes_.Add(this, "cbFGSNotes", "Print &Notes on Group Sheets", "RptFGSNotes"));
  layout->addWidget(
      boxes_.Add(this, "cbFGSSources", "Print &Sources on Group Sheets", "RptFGSSources"));
  auto* toDos = new QGroupBox(QStringLiteral("Print To-Do Items for"), this);
  toDos->setObjectName(QStringLiteral("gbFGSToDo"));
  auto* toDoLayout = new QHBoxLayout(toDos);
  // These boxes are parented to the group box, not the page, so they draw inside its frame.
  toDoLayout->addWidget(boxes_.Add(toDos, "cbFGSToDoPar", "Parents", "RptFGSToDoPar"));
  toDoLayout->addWidget(boxes_.Add(toDos, "cbFGSToDoChil", "Children", "RptFGSToDoChil"));
  toDoLayout->addStretch(1);
  layout->addWidget(toDos);
  layout->addStretch(1);
}

} // namespace kx::ui
