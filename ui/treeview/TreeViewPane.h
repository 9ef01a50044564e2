#pragma once
// TreeViewPane: one tree view of the program (tree 1 in the main window,
// tree 2 in its own window) with its type buttons, levels box and pop-up:
// building and showing the tree, watch alerts, hover texts, double click,
// highlighting, and the operations of the pop-up and the "Branch" submenu.
//
// The controls belong to their window; the pane owns the TreeViewState and
// the item model and must be destroyed before the session. The tree is
// cleared (the session observer's ClearViews) before the session frees the model.
// User-interface thread only.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "trees/view/TreeViewState.h"

class QLineEdit;
class QMenu;
class QRadioButton;
class QTreeView;

namespace kx {
class FileSession;
class JInd;
} // namespace kx

namespace kx::ui {

class TreeItemModel;

struct TreePaneControls {
  QTreeView* Tree = nullptr;
  QRadioButton* Descendant = nullptr;
  QRadioButton* Pedigree = nullptr;
  QLineEdit* Levels = nullptr;
};

class TreeViewPane : public QObject {
  Q_OBJECT
public:
  // target: TreeTarget::Tree1 or TreeTarget::Tree2; the pop-up is made as
  // pmuTree1 / pmuTree2 and attached once the view has nodes.
  TreeViewPane(FileSession& session, TreeTarget target, const TreePaneControls& controls,
               QObject* parent);
  ~TreeViewPane() override;

  TreeViewState& State() { return *state_; }
  // A build is running (on a worker, the window painting meanwhile).
  bool Building() const { return building_; }
  QTreeView* View() const { return c_.Tree; }
  QMenu* Popup() const { return popup_; }

  // MakeTreeRoot / MakeTree2Root: builds and shows the tree of id.
  void MakeRoot(std::string_view id);
  void MakeRoot(JInd& person);
  // HiliteInTree / HiliteInTree2.
  void Hilite(std::string_view id);
  // The results view's "&Hilite in Tree": the nodes of every one of people
  // selected at once, the first person's first node current.
  void HilitePeople(const std::vector<const JInd*>& people);
  // Tree 1: selects every node of a person in the results.
  void HiliteResults();
  // Refreshing the tree marks: pictures and colours. The watch alerts came
  // with the build; a marker change does not repeat them.
  void RefreshMarks();
  void Clear();

  void ExpandAll();
  void CollapseAll();
  void SelectAll();
  void DeselectAll();

  // After every build or clear (menus, statistics, hints).
  std::function<void()> OnTreeChanged;
  // "Find Relationship to Current" with the node's person.
  std::function<void(JInd&)> OnFindRelationship;
  // Tree 2 only: the window is shown after every build.
  std::function<void()> OnShowWindow;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildPopup();
  QMenu* BuildColorMenu(QMenu* parent, const QString& prefix, const QString& caption);
  void Rebuild();
  void LevelsEdited(const QString& text);
  void LevelsDone(bool always);
  // One message with every alert of the pass, one per line.
  void ShowAlerts(const std::vector<std::string>& alerts);
  void Hover(const QModelIndex& index);
  void DoubleClicked(const QModelIndex& index);
  void Branch(const QString& itemName);
  void ExpandBranch(bool expand);
  void ColorSelected(int code);
  void TagSelected(bool tagged);
  void CopySelected();
  int CurrentNode() const;
  std::vector<JInd*> SelectedPeople() const;
  void SelectNodes(const std::vector<int>& nodes);
  bool Tree1() const { return target_ == TreeTarget::Tree1; }
  QString Prefix() const;

  FileSession& session_;
  TreeTarget target_;
  std::unique_ptr<TreeViewState> state_;
  TreePaneControls c_;
  std::unique_ptr<TreeItemModel> model_;
  QMenu* popup_ = nullptr;
  bool levelsChanged_ = false;
  bool building_ = false;
};

} // namespace kx::ui
