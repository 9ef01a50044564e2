/*
 * As an event filter, sets a fixed hint duration on a widget just before its tooltip event if the
 * widget's duration property is still negative, then lets the event go on.
 */
#include "lib/src/THintDuration.h"

#include <QEvent>
#include <QVariant>

namespace kx::startup {

THintDuration::THintDuration(int milliseconds, QObject* parent)
    : QObject(parent), milliseconds_(milliseconds) {}

bool THintDuration::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
    const QVariant duration = watched->property("toolTipDuration");
    // A widget that chose its own duration keeps it.
    if (duration.isValid() && duration.toInt() < 0)
      watched->setProperty("toolTipDuration", milliseconds_);
  }
  return false;
}

} // namespace kx::startup
