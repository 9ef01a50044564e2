/*
 * A floating tool window holding the tree 2 type box and its tree view. Controls hands those
 * widgets to the pane, finding each by its object name. The shade button and SetRolledUp keep the
 * rolled state, the button's check and the window's height in step.
 */
#include "ui/treeview/TfrmTree2.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/treeview/TreeTypeBox.h"
#include "ui/treeview/TreeViewPane.h"
#include "ui/widgets/PanelIcons.h"
#include "ui/widgets/RollUp.h"

namespace kx::ui {

TfrmTree2::TfrmTree2(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TfrmTree2"));
  setWindowTitle(QStringLiteral("Kinvex Tree2 - "));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  auto* bar = new QHBoxLayout;
  auto* type = BuildTreeTypeBox(
      this, {"gbxTree2Type", "radTreeDesc2", "radTreePed2", "txtTree2Levels", nullptr});
  bar->addWidget(type, 1);
  btnShade_ = MakeShadeButton(this);
  connect(btnShade_, &QToolButton::toggled, this, &TfrmTree2::SetRolledUp);
  bar->addWidget(btnShade_, 0, Qt::AlignTop);
  layout->addLayout(bar);

  auto* tree = new QTreeView(this);
  tree->setObjectName(QStringLiteral("tvTree2"));
  // The part RollWindow hides when the window is rolled up.
  body_ = tree;
  layout->addWidget(tree, 1);
  resize(380, 520);
}

TreePaneControls TfrmTree2::Controls() const {
  return {findChild<QTreeView*>("tvTree2"), findChild<QRadioButton*>("radTreeDesc2"),
          findChild<QRadioButton*>("radTreePed2"), findChild<QLineEdit*>("txtTree2Levels")};
}

void TfrmTree2::SetFileName(const QString& fileName) {
  setWindowTitle(QStringLiteral("Kinvex Tree2 - ") + fileName);
}

void TfrmTree2::ShowWindow() {
  // Unrolls first, so the window always comes up at full height.
  SetRolledUp(false);
  show();
  raise();
}

void TfrmTree2::SetRolledUp(bool rolledUp) {
  // The early return ends the loop where setChecked fires toggled, which calls this method again.
  if (rolledUp == rolledUp_) return;
  rolledUp_ = rolledUp;
  if (btnShade_->isChecked() != rolledUp) btnShade_->setChecked(rolledUp);
  btnShade_->setToolTip(rolledUp ? QStringLiteral("Unroll") : QStringLiteral("Roll Up"));
  RollWindow(*this, *body_, *btnShade_, rolledUp, unrolledHeight_);
}

} // namespace kx::ui
