#pragma once
// TreeViews: the program's two tree views brought together for the main
// window: tree 1 in its tree pane (tvTree), tree 2 in TfrmTree2, the "Tr&ee"
// and "Tree &2" menus, the tree commands of the person pop-up and the
// results view, the tree marks of RefreshAllViews, the hint line of the
// empty tree pane, and the tree root kept at close (LastTree).
//
// Owned by the main window (no Qt parent), created after its layout, menus
// and results view; destroyed before the session, which it unhooks itself
// from, and before the window's controls.
// User-interface thread only.

#include <QObject>

#include <functional>
#include <string_view>

namespace kx {
class FileSession;
class JInd;
} // namespace kx

class QLabel;
class QMainWindow;

namespace kx::ui {

class TfrmTree2;
class TreeViewPane;
enum class PersonCommand;

class TreeViews : public QObject {
  Q_OBJECT
public:
  TreeViews(QMainWindow& window, FileSession& session);
  ~TreeViews() override;

  TreeViewPane& Tree1() { return *tree1_; }
  TreeViewPane& Tree2() { return *tree2_; }
  TfrmTree2* Tree2Window() const;

  void MakeTreeRoot(std::string_view id);
  void MakeTree2Root(std::string_view id);
  void HiliteInTree(std::string_view id);
  void HiliteInTree2(std::string_view id);

  // The tree commands of the person pop-up; false for the others.
  bool RunPersonCommand(PersonCommand command, JInd& person);
  // The results view's "pmiSRTopOfTree" and "pmiSRTopOfTree2".
  void RunResultsItem(std::string_view item, JInd& person);
  // The marks of both views again (part of RefreshAllViews).
  void RefreshMarks();
  // The file is closing: both views emptied, tree 2 hidden.
  void Clear();
  // Whether a tree menu ("mnTree", "mnTree2") is enabled: after the first
  // build into its list.
  bool MenuEnabled(std::string_view menu) const;
  // A tree is being built: the file must not be opened or closed.
  bool Building() const;
  // The sizes of the two tree lists (statistics window).
  int Tree1Count() const;
  // The person at the root of tree 1, "" without a tree: "LastTree" at close.
  std::string FirstTreeEntryID() const;
  int Tree2Count() const;

  // "Find Relationship to Current" of both pop-ups.
  std::function<void(JInd&)> OnFindRelationship;
  // After a build or clear: the menus' enabled state changed.
  std::function<void()> OnMenusChanged;

private:
  void ConnectMenus();
  void TreeChanged();
  bool RequireFile();

  QMainWindow& window_;
  FileSession& session_;
  TreeViewPane* tree1_ = nullptr;
  TreeViewPane* tree2_ = nullptr;
  TfrmTree2* frmTree2_ = nullptr; // a child of the window
  QLabel* hint_ = nullptr;
  bool built1_ = false, built2_ = false;
};

} // namespace kx::ui
