#pragma once
// The main window's menu bar: every menu and item with its object name,
// its English caption and its short-cut. The window finds the items by
// name (MenuItem) to connect, enable and show them; the language applier
// finds them the same way.

#include <QString>

class QAction;
class QMainWindow;
class QMenu;

namespace kx::ui {

// Builds the menu bar of window. Menus are QMenu objects named after the
// menu ("mnFile"), items QActions named after the item ("mnOpen").
void BuildMainMenus(QMainWindow& window);

// The item (or the menu's own action, for a menu name) called name.
QAction* MenuItem(const QMainWindow& window, const QString& name);
QMenu* Menu(const QMainWindow& window, const QString& name);

} // namespace kx::ui
