/*
 * Builds the two results pop-up menus as trees of named actions, so callers find an item by its
 * object name through MenuItem rather than by position. Both menus end with the same three
 * selection items, each under its menu's own prefix.
 */
#include "ui/results/ResultsPopupMenu.h"

#include <QString>

namespace kx::ui {
namespace {

QAction* Item(QMenu* menu, const char* name, const QString& text) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  return action;
}

void AddSelectionItems(QMenu* menu, const char* prefix) {
  menu->addSeparator();
  // Each name joins the prefix and the item, e.g. pmiSR plus SelectAll gives pmiSRSelectAll, the
  // name ResultsView looks up.
  Item(menu, QByteArray(prefix).append("SelectAll").constData(), "Select &All");
  Item(menu, QByteArray(prefix).append("DeselectAll").constData(), "&Deselect All");
  Item(menu, QByteArray(prefix).append("InvertSelection").constData(), "&Invert Selection");
}

} // namespace

QMenu* BuildResultsMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName("pmuResults");
  Item(menu, "pmiSRMakeCurrent", "Make &Current");
  Item(menu, "pmiSRShowAlternate", "Show as Alternate");
  Item(menu, "pmiSRTopOfTree", "Make Top of Tr&ee");
  Item(menu, "pmiSRTopOfTree2", "Make Top of Tree &2");
  Item(menu, "pmiSRFindRelationship", "Find Relationship with Current");
  menu->addSeparator();
  Item(menu, "pmiSRTag", "&Tag Selected");
  Item(menu, "pmiSRUnTag", "&UnTag Selected");
  Item(menu, "pmiSRHilite", "&Hilite in Tree");
  Item(menu, "pmiSRCopy", "Cop&y Selected");
  QMenu* colors = menu->addMenu("C&olor Code");
  colors->setObjectName("pmiSRColorCode");
  // The submenu's action in the parent menu gets a name of its own, since MenuItem looks only for
  // QAction objects and the QMenu named pmiSRColorCode is not one.
  colors->menuAction()->setObjectName("pmiSRColorCodeMenu");
  Item(colors, "pmiSRColor0", "Reset");
  // Codes 1 to 6 get numbered, padded captions named pmiSRColor1 to pmiSRColor6; ResultsView may
  // replace the captions with the code names each time the menu opens.
  for (int code = 1; code <= 6; ++code)
    Item(colors, QByteArray("pmiSRColor").append(QByteArray::number(code)).constData(),
         QString("   %1   ").arg(code));
  Item(menu, "pmiSRRemove", "&Remove from Results List");
  Item(menu, "pmiSRWatchOff", "Turn Watch Off");
  Item(menu, "pmiSRBookmarkOff", "Turn BookMark Off");
  AddSelectionItems(menu, "pmiSR");
  return menu;
}

QMenu* BuildTextResultsMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName("pmuTextResults");
  Item(menu, "pmiTRViewDetails", "&View Details");
  Item(menu, "pmiTRRemove", "&Remove from List");
  Item(menu, "pmiTRTag", "&Tag Individuals");
  Item(menu, "pmiTRCopy", "Copy Selected");
  AddSelectionItems(menu, "pmiTR");
  return menu;
}

QAction* MenuItem(const QMenu& menu, const char* name) {
  // findChild searches recursively, so actions of the colour submenu are found too; the result is
  // nullptr when no action has that name.
  return menu.findChild<QAction*>(name);
}

} // namespace kx::ui
