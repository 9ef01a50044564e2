/*
 * Builds the alternate individual window: a tool window kept on top, whose body is a vertical
 * splitter holding the person panel's upper part and its tabs, under a bar with a shade button.
 * The shade button's toggled signal and direct calls both go through SetRolledUp, which hands the
 * body, the button and the kept unrolled height to RollWindow. Closing tells the session's
 * alternate state before closed() is emitted.
 */
#include "ui/panel/TfrmAltInd.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "browse/BrowseSession.h"
#include "ui/panel/PersonPanel.h"
#include "ui/widgets/PanelIcons.h"
#include "ui/widgets/RollUp.h"

namespace kx::ui {

TfrmAltInd::TfrmAltInd(BrowseSession& session, PersonPopupMenu* popup, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), session_(session) {
  setObjectName(QStringLiteral("frmAltInd"));
  // The widget is deleted after it closes, so anyone keeping a pointer to it should stop using it
  // once closed() is emitted.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Kinvex - Alternate Individual"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  auto* bar = new QHBoxLayout;
  bar->addStretch();
  btnShade_ = MakeShadeButton(this);
  // Both a click on the button and a call from code end in SetRolledUp, so rolledUp_ and the
  // button's check stay in step.
  connect(btnShade_, &QToolButton::toggled, this, &TfrmAltInd::SetRolledUp);
  bar->addWidget(btnShade_);
  layout->addLayout(bar);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName(QStringLiteral("splAltInd"));
  split->setChildrenCollapsible(false);
  auto* upper = new QWidget(split);
  upper->setObjectName(QStringLiteral("pnlAltUpper"));
  auto* tabs = new QWidget(split);
  tabs->setObjectName(QStringLiteral("pnlAltTabs"));
  split->addWidget(upper);
  split->addWidget(tabs);
  body_ = split;
  layout->addWidget(split, 1);

  panel_ = new PersonPanel(session_, WindowTarget::Alternate, upper, tabs, popup);
  resize(560, 560);
  split->setSizes({300, 260});
}

void TfrmAltInd::SetRolledUp(bool rolledUp) {
  // This early return ends the loop that setChecked below starts: rolledUp_ is already set, so the
  // toggled signal it emits re-enters and returns here at once.
  if (rolledUp == rolledUp_) return;
  rolledUp_ = rolledUp;
  if (btnShade_->isChecked() != rolledUp) btnShade_->setChecked(rolledUp);
  btnShade_->setToolTip(rolledUp ? QStringLiteral("Unroll") : QStringLiteral("Roll Up"));
  RollWindow(*this, *body_, *btnShade_, rolledUp, unrolledHeight_);
}

void TfrmAltInd::closeEvent(QCloseEvent* event) {
  // The session is told before closed() goes out and before the base class handles the event.
  session_.Alternate().WindowClosed();
  emit closed();
  QWidget::closeEvent(event);
}

} // namespace kx::ui
