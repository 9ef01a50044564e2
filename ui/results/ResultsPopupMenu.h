#pragma once
// The two pop-up menus of the results list: pmuResults for the person
// lists and pmuTextResults for the text lists. Each item is a named action
// (pmiSR..., pmiTR...) that the results view connects to its handler.

#include <QMenu>

namespace kx::ui {

// "Make &Current", "Show as Alternate", the tree, relationship, tag, hilite,
// copy, colour code, remove, watch and bookmark items and the selection
// items.
QMenu* BuildResultsMenu(QWidget* parent);
// "&View Details", "&Remove from List", "&Tag Individuals", "Copy Selected"
// and the selection items.
QMenu* BuildTextResultsMenu(QWidget* parent);
// The action of a menu by its object name (it may sit in a submenu).
QAction* MenuItem(const QMenu& menu, const char* name);

} // namespace kx::ui
