#pragma once
// HelpKey: F1 in any window or dialog of the program shows its help page.
// A widget (the window, or a page of it, such as a preferences page) that
// carries the property "helpContext" (an integer) asks for that context
// number instead; the nearest one around the focus wins. The main window's
// F1 is its "Help Topics" item and is left to it.
//
// An application-wide event filter; install once. User-interface thread.

#include <QObject>

namespace kx::ui {

class HelpKey : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  // Installs one filter on the application (again: nothing).
  static void Install();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kx::ui
