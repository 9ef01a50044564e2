#pragma once
// The marker commands of the main window: the "&Tag" menu, the tag items
// of the Tree and Tree 2 menus, and the tag, watch and bookmark toggles of
// the marker buttons and the person pop-up of both windows. Each forwards
// to the session's MarkerCommands or tag lists, which end with
// RefreshAllViews; the items' enabling is copied from TagMenuState each
// time a menu opens.
//
// A child of the window; the window and the session outlive it.
// User-interface thread only.

#include <QObject>

#include <functional>
#include <vector>

#include "model/JTreeInfo.h"
#include "ui/panel/PersonPopupMenu.h"

class QMainWindow;

namespace kx {
class FileSession;
class JInd;
} // namespace kx

namespace kx::ui {

class TagMenu : public QObject {
  Q_OBJECT
public:
  TagMenu(QMainWindow& window, FileSession& session);

  // Tree list 1 or 2 as its tree view shows it; nullptr while that tree is
  // not shown, and its tag items are disabled then. Unset: no tree yet.
  std::function<const std::vector<JTreeInfo>*(int tree)> TreeList;

  // ToggleTag, ToggleWatch and ToggleBookmark on person; false for the
  // commands that are not markers.
  bool RunPersonCommand(PersonCommand command, JInd& person);
  // Copies the menus' enabling into their items.
  void UpdateItems();

private:
  void Connect();
  void TagTree(int tree, bool value, bool withSpouses);
  const std::vector<JTreeInfo>* Tree(int tree) const;

  QMainWindow& window_;
  FileSession& session_;
};

} // namespace kx::ui
