#pragma once
// Where a tool window (the alternate window, Tree 2, the text viewer) opens
// when the user has given it no place of its own. It is always on top, so
// it must not cover what the user works with in the main window: it goes
// beside the main window where the screen
// has room (right, then left); otherwise inside the main window's right
// edge, over the tree pane below the menu bar, or, when that pane is too
// narrow, below the person panel. It never covers the menu bar or the
// person panel and stays on the screen.

#include <QRect>
#include <QSize>

namespace kx::ui {

struct MainWindowAreas {
  QRect frame;       // the main window with its frame, global
  int menuBottom;    // last global row of the menu bar
  QRect personPanel; // status line and person panel, global
};

// frame: the tool window's wanted frame size; screen: the available
// area of the main window's screen. Returns the frame rectangle.
QRect ToolWindowPlace(const MainWindowAreas& main, const QSize& frame, const QRect& screen);

// Whether a remembered place is still worth using: enough of it lies on
// the screen to grab its title bar.
bool PlaceOnScreen(const QRect& place, const QRect& screen);

} // namespace kx::ui
