#pragma once
// The hourglass for the length of a scope: a command that makes the user
// wait shows it until the command returns. The front end's dialogs show the
// arrow above it while they ask. User-interface thread only.

#include <QApplication>

namespace kx::ui {

class BusyCursor {
public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace kx::ui
