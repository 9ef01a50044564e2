/*
 * Builds the hidden notice bar: a pale yellow frame with a message and "Reload" and "Ignore"
 * buttons, each of which hides the bar before emitting its signal, so a slot that shows the bar
 * again is not undone.
 */
#include "ui/reload/ReloadBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kx::ui {

ReloadBar::ReloadBar(QWidget* parent) : QFrame(parent) {
  setObjectName("pnlReloadBar");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(255, 241, 184)); // a notice, not an error
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 3, 6, 3);
  auto* text = new QLabel("The file changed on disk.", this);
  text->setObjectName("lblReloadBar");
  layout->addWidget(text, 1);
  auto* reload = new QPushButton("Reload", this);
  reload->setObjectName("btnReload");
  auto* ignore = new QPushButton("Ignore", this);
  ignore->setObjectName("btnIgnore");
  layout->addWidget(reload);
  layout->addWidget(ignore);
  connect(reload, &QPushButton::clicked, this, [this] {
    hide();
    emit reloadClicked();
  });
  connect(ignore, &QPushButton::clicked, this, [this] {
    hide();
    emit ignoreClicked();
  });
  // Starts hidden; only the owner's show call brings it up.
  hide();
}

} // namespace kx::ui
