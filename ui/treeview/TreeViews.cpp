/*
 * Ties the two tree panes to the main window. Tree 1 takes its controls from the window by object
 * name, and tree 2 takes them from its own window. Both panes report builds and clears through
 * TreeChanged, which records whether each tree has ever had nodes and enables the tree menus from
 * that. Menu commands run only once the session reports an open file. Person and results commands
 * go to the pane they name, and Clear empties both panes and forgets the built flags.
 */
#include "ui/treeview/TreeViews.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QTreeView>

#include "browse/BrowseSession.h"
#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "ui/main/MainMenus.h"
#include "ui/panel/PersonPopupMenu.h"
#include "ui/treeview/TfrmTree2.h"
#include "ui/treeview/TreeViewPane.h"

namespace kx::ui {

TreeViews::TreeViews(QMainWindow& window, FileSession& session)
    : window_(window), session_(session) {
  // Tree 1's controls are found by object name in the main window; tree 2's come from TfrmTree2.
  const TreePaneControls controls{window.findChild<QTreeView*>("tvTree"),
                                  window.findChild<QRadioButton*>("radTreeDesc"),
                                  window.findChild<QRadioButton*>("radTreePed"),
                                  window.findChild<QLineEdit*>("txtTree1Levels")};
  tree1_ = new TreeViewPane(session_, TreeTarget::Tree1, controls, this);
  frmTree2_ = new TfrmTree2(&window);
  tree2_ = new TreeViewPane(session_, TreeTarget::Tree2, frmTree2_->Controls(), this);
  // Only tree 2 has OnShowWindow: after each build its window is shown, titled with the open
  // file's name without its folder.
  tree2_->OnShowWindow = [this] {
    frmTree2_->SetFileName(QFileInfo(QFile::decodeName(session_.FileName().c_str())).fileName());
    frmTree2_->ShowWindow();
  };
  for (TreeViewPane* pane : {tree1_, tree2_}) {
    // Both panes share TreeChanged. A relationship request is passed on only when the owner has
    // set OnFindRelationship.
    pane->OnTreeChanged = [this] { TreeChanged(); };
    pane->OnFindRelationship = [this](JInd& person) {
      if (OnFindRelationship) OnFindRelationship(person);
    };
  }

  // A newcomer sees what fills the empty pane.
  hint_ =
      new QLabel(QStringLiteral("Empty: choose \"Make Root of Tree\" on a person's pop-up menu, "
                                "or Make Top of Tree in a tree, to show a tree here."));
  hint_->setObjectName(QStringLiteral("lblTreeHint"));
  hint_->setWordWrap(true);
  hint_->setStyleSheet(QStringLiteral("color: grey;"));
  // The hint is inserted into the tree's parent layout just before the tree, so it shows above it.
  // If the parent has no layout, the hint is not placed.
  if (QWidget* pane = controls.Tree->parentWidget(); pane && pane->layout()) {
    auto* layout = static_cast<QBoxLayout*>(pane->layout());
    layout->insertWidget(layout->indexOf(controls.Tree), hint_);
  }

  ConnectMenus();
  // Run once here so the hint and menus match the still-empty trees from the start.
  TreeChanged();
}

void TreeViews::RefreshMarks() {
  tree1_->RefreshMarks();
  tree2_->RefreshMarks();
}

std::string TreeViews::FirstTreeEntryID() const {
  JInd* root = tree1_->State().RootPerson();
  return root ? root->ID.str() : std::string();
}

TreeViews::~TreeViews() {
  delete tree1_;
  delete tree2_;
}

bool TreeViews::RequireFile() {
  return session_.Browse().RequireOpenFile(true);
}

void TreeViews::ConnectMenus() {
  // MenuItem finds each action by name in the window. Its handler runs only when RequireFile
  // reports an open file.
  auto on = [this](const char* name, auto handler) {
    connect(MenuItem(window_, name), &QAction::triggered, this, [this, handler] {
      if (RequireFile()) handler();
    });
  };
  on("mnExpandTree", [this] { tree1_->ExpandAll(); });
  on("mnCollapseTree", [this] { tree1_->CollapseAll(); });
  on("mnShowTree2", [this] { frmTree2_->ShowWindow(); });
  on("mnExpandTree2", [this] { tree2_->ExpandAll(); });
  on("mnCollapseTree2", [this] { tree2_->CollapseAll(); });
}

void TreeViews::TreeChanged() {
  // The flags only latch on. Once a tree has had nodes, its menu stays enabled until Clear resets
  // the flags, even if that tree later empties.
  built1_ = built1_ || !tree1_->State().Empty();
  built2_ = built2_ || !tree2_->State().Empty();
  hint_->setVisible(tree1_->State().Empty());
  // A tree menu is enabled only while it is visible and its tree has been built.
  for (const char* name : {"mnTree", "mnTree2"})
    if (QAction* menu = MenuItem(window_, name))
      menu->setEnabled(menu->isVisible() && MenuEnabled(name));
}

void TreeViews::MakeTreeRoot(std::string_view id) {
  tree1_->MakeRoot(id);
}

void TreeViews::MakeTree2Root(std::string_view id) {
  tree2_->MakeRoot(id);
}

void TreeViews::HiliteInTree(std::string_view id) {
  tree1_->Hilite(id);
}

void TreeViews::HiliteInTree2(std::string_view id) {
  tree2_->Hilite(id);
}

// Commands that are not tree commands return false, so the caller can handle them elsewhere.
bool TreeViews::RunPersonCommand(PersonCommand command, JInd& person) {
  switch (command) {
  case PersonCommand::MakeTreeRoot:
    tree1_->MakeRoot(person);
    return true;
  case PersonCommand::MakeTree2Root:
    tree2_->MakeRoot(person);
    return true;
  case PersonCommand::HiliteInTree:
    tree1_->Hilite(person.ID.view());
    return true;
  case PersonCommand::HiliteInTree2:
    tree2_->Hilite(person.ID.view());
    return true;
  default:
    return false;
  }
}

// Any other item name is ignored.
void TreeViews::RunResultsItem(std::string_view item, JInd& person) {
  if (item == "pmiSRTopOfTree")
    tree1_->MakeRoot(person);
  else if (item == "pmiSRTopOfTree2")
    tree2_->MakeRoot(person);
}

void TreeViews::Clear() {
  tree1_->Clear();
  tree2_->Clear();
  built1_ = built2_ = false;
  frmTree2_->hide();
  TreeChanged();
}

bool TreeViews::MenuEnabled(std::string_view menu) const {
  // Any name other than "mnTree2" reports tree 1's flag.
  return menu == "mnTree2" ? built2_ : built1_;
}

// True while either pane has a build running.
bool TreeViews::Building() const {
  return tree1_->Building() || tree2_->Building();
}

TfrmTree2* TreeViews::Tree2Window() const {
  return frmTree2_;
}

int TreeViews::Tree1Count() const {
  return tree1_->State().NodeCount();
}

int TreeViews::Tree2Count() const {
  return tree2_->State().NodeCount();
}

} // namespace kx::ui
