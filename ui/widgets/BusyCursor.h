#pragma once
// The hourglass for the length of a scope: a command that makes the user
// wait shows it until the command returns. The front end's dialogs show the
// arrow above it while they ask. User-interface thread only.

#include <QApplication>

#include <functional>
#include <memory>
#include <optional>

namespace kx::ui {

class BusyCursor {
public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  // For a run that says when it begins and ends waiting (the core's
  // busy(bool) hooks): the hourglass between the two.
  static std::function<void(bool)> Hook() {
    auto cursor = std::make_shared<std::optional<BusyCursor>>();
    return [cursor](bool busy) {
      if (busy)
        cursor->emplace();
      else
        cursor->reset();
    };
  }
};

} // namespace kx::ui
