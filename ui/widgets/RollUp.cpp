/*
 * Rolls a tool window up to its title row and down again, and builds the checkable button that
 * toggles this. RollWindow saves the window's height into the caller's unrolledHeight when rolling
 * up and resizes back to it when rolling down, so that variable must outlive the rolled-up state.
 */
#include "ui/widgets/RollUp.h"

#include <QToolButton>
#include <QWidget>

#include "ui/widgets/PanelIcons.h"

namespace kx::ui {

void RollWindow(QWidget& window, QWidget& body, QToolButton& shade, bool rolledUp,
                int& unrolledHeight) {
  shade.setIcon(PanelIcon(rolledUp ? PanelPicture::RollDown : PanelPicture::RollUp));
  if (rolledUp) {
    unrolledHeight = window.height();
    body.hide();
    // With the body hidden, the minimum size hint is about the title row; fixing the height there
    // also stops the user from resizing.
    window.setFixedHeight(window.minimumSizeHint().height());
  } else {
    body.show();
    // setFixedHeight set both the minimum and the maximum, so both must be cleared before the
    // resize, or the window stays locked at the rolled-up height.
    window.setMinimumHeight(0);
    window.setMaximumHeight(QWIDGETSIZE_MAX);
    window.resize(window.width(), unrolledHeight);
  }
}

QToolButton* MakeShadeButton(QWidget* parent) {
  auto* shade = new QToolButton(parent);
  shade->setObjectName(QStringLiteral("btnShade"));
  shade->setCheckable(true);
  shade->setAutoRaise(true);
  shade->setIcon(PanelIcon(PanelPicture::RollUp));
  shade->setToolTip(QStringLiteral("Roll Up"));
  return shade;
}

} // namespace kx::ui
