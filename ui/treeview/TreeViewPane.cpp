/*
 * Drives one tree view (tree 1 or tree 2) for a FileSession. It owns the TreeViewState and the
 * TreeItemModel over it, builds the pop-up menu, and reacts to the type buttons, the levels box,
 * hovering and double clicks. MakeRoot is the one path that builds a tree, and it does so on a
 * worker thread while the window keeps repainting. Rebuild, the type buttons and the levels box
 * all return to it with the current root. The menu commands read the current or selected nodes and
 * pass their people to the session's marker commands, the clipboard or the browse session,
 * reporting through its front end.
 */
#include "ui/treeview/TreeViewPane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolTip>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <utility>

#include "browse/BrowseSession.h"
#include "browse/PersonInfoLong.h"
#include "gedcom/session/FileSession.h"
#include "markers/MarkerCommands.h"
#include "model/JInd.h"
#include "model/SurnameForDisplay.h"
#include "services/base/Settings.h"
#include "trees/view/TreeMarking.h"
#include "trees/view/TreeNodeText.h"
#include "ui/markers/ColorCodeMenuPainter.h"
#include "ui/treeview/TreeItemModel.h"
#include "ui/treeview/WideTreeColumn.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

// Surrounding spaces are accepted: " 12 " gives 12, while "", "abc" or "12a" fail.
bool IsInteger(const QString& text, int& value) {
  bool ok = false;
  value = text.trimmed().toInt(&ok);
  return ok;
}

// Colours the box's Base role, which is its text background.
void Paint(QLineEdit* box, const QColor& color) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, color);
  box->setPalette(palette);
}

} // namespace

TreeViewPane::TreeViewPane(FileSession& session, TreeTarget target,
                           const TreePaneControls& controls, QObject* parent)
    : QObject(parent), session_(session), target_(target),
      state_(std::make_unique<TreeViewState>(target)), c_(controls) {
  // The colour codes' bold flag is honoured only by tree 1.
  model_ = std::make_unique<TreeItemModel>(*state_, session_.Browse().ColorCodes, Tree1());
  QTreeView* tree = c_.Tree;
  tree->setModel(model_.get());
  tree->setHeaderHidden(true);
  // Every row is one line: the view need not ask each row for its height,
  // which keeps a tree of a million nodes quick to show and expand.
  tree->setUniformRowHeights(true);
  tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setExpandsOnDoubleClick(false);
  tree->setMouseTracking(true);
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  KeepTreeColumnWide(*tree);
  BuildPopup();
  connect(tree, &QTreeView::customContextMenuRequested, this, [this](const QPoint& pos) {
    // No menu over an empty tree or when no row is current, so the menu handlers have a node to
    // read.
    if (state_->Empty() || CurrentNode() < 0) return;
    popup_->popup(c_.Tree->viewport()->mapToGlobal(pos));
  });
  connect(tree, &QTreeView::doubleClicked, this, &TreeViewPane::DoubleClicked);
  connect(tree, &QTreeView::entered, this, &TreeViewPane::Hover);
  for (QRadioButton* button : {c_.Descendant, c_.Pedigree})
    connect(button, &QRadioButton::clicked, this, [this] { Rebuild(); });
  connect(c_.Levels, &QLineEdit::textEdited, this, &TreeViewPane::LevelsEdited);
  connect(c_.Levels, &QLineEdit::editingFinished, this, [this] { LevelsDone(false); });
  // Lets eventFilter catch Return and Enter in the levels box.
  c_.Levels->installEventFilter(this);
  const char* key = Tree1() ? "MaxTreeDepth" : "MaxTree2Depth";
  // The box starts from the stored depth, or 9999 when none is stored.
  c_.Levels->setText(QString::number(session_.Browse().GetSettings().GetInt(key, 9999)));
}

TreeViewPane::~TreeViewPane() = default;

QString TreeViewPane::Prefix() const {
  return Tree1() ? QStringLiteral("pmiTree1") : QStringLiteral("pmiTree2");
}

QMenu* TreeViewPane::BuildColorMenu(QMenu* parent, const QString& prefix, const QString& caption) {
  QMenu* menu = parent->addMenu(caption);
  menu->setObjectName(prefix);
  for (int code = 0; code <= 6; ++code) {
    // Code 0 is captioned Reset; the item's data carries the code for ColorSelected.
    QAction* item = menu->addAction(code == 0 ? QStringLiteral("Reset") : QString::number(code));
    // Each name ends in Reset or in the digit, and Branch parses these names back into a colour
    // code.
    item->setObjectName(prefix + (code == 0 ? QStringLiteral("Reset") : QString::number(code)));
    item->setData(code);
  }
  // Codes 1 to 6 are drawn in their colours under their names.
  ColorCodeMenuPainter::Install(*menu, session_.Browse().ColorCodes, prefix);
  return menu;
}

void TreeViewPane::BuildPopup() {
  popup_ = new QMenu(c_.Tree);
  popup_->setObjectName(Tree1() ? "pmuTree1" : "pmuTree2");
  const QString p = Prefix();
  // Each handler is connected with the pane as its context, so the connection goes when the pane
  // does.
  auto add = [&](QMenu* menu, const QString& name, const QString& caption, auto handler) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, handler);
    return item;
  };
  add(popup_, p + "Current", "Make &Current", [this] {
    if (CurrentNode() >= 0)
      session_.Browse().ShowPerson(&state_->PersonOf(CurrentNode()), WindowTarget::Main);
  });
  add(popup_, p + "Alternate", Tree1() ? "Show As Alternate" : "Show as Alternate", [this] {
    if (CurrentNode() >= 0)
      session_.Browse().ShowPerson(&state_->PersonOf(CurrentNode()), WindowTarget::Alternate);
  });
  add(popup_, p + "Top", Tree1() ? "Make Top of T&ree" : "Make Top of Tree &2", [this] {
    if (CurrentNode() >= 0) MakeRoot(state_->PersonOf(CurrentNode()));
  });
  popup_->addSeparator();
  QMenu* colors = BuildColorMenu(popup_, p + "Color", "Color Codes");
  for (QAction* item : colors->actions())
    connect(item, &QAction::triggered, this, [this, item] { ColorSelected(item->data().toInt()); });
  add(popup_, p + "Tag", "&Tag Selected", [this] { TagSelected(true); });
  add(popup_, p + "UnTag", "&Untag Selected", [this] { TagSelected(false); });
  add(popup_, p + "Copy", "Cop&y Selected", [this] { CopySelected(); });
  add(popup_, p + "Relationship", "Find Relationship to Current", [this] {
    if (CurrentNode() >= 0 && OnFindRelationship)
      OnFindRelationship(state_->PersonOf(CurrentNode()));
  });
  popup_->addSeparator();
  add(popup_, p + "SelectAll", "Select &All", [this] { SelectAll(); });
  add(popup_, p + "DeselectAll", "&Deselect All", [this] { DeselectAll(); });
  // Only tree 2 also has Expand and Collapse Branch at the top level of the menu; both trees have
  // them in the Branch submenu.
  if (!Tree1()) {
    add(popup_, p + "ExpandBranch", "Expand Branch", [this] { ExpandBranch(true); });
    add(popup_, p + "CollapseBranch", "Collapse Branch", [this] { ExpandBranch(false); });
  }
  add(popup_, p + "ExpandAll", "&Expand All", [this] { ExpandAll(); });
  add(popup_, p + "CollapseAll", "&Collapse All", [this] { CollapseAll(); });
  popup_->addSeparator();

  QMenu* branch = popup_->addMenu("Branch");
  branch->setObjectName(p + "Br");
  const std::pair<const char*, const char*> items[] = {{"BrTag", "Tag"},
                                                       {"BrUnTag", "UnTag"},
                                                       {"BrTagSP", "Tag + Spouses"},
                                                       {"BrUnTagSP", "UnTag + Spouses"},
                                                       {"BrCopy", "Copy"}};
  for (const auto& [name, caption] : items) {
    const QString itemName = p + name;
    // The whole item name is passed on, and Branch strips the prefix to choose the command.
    add(branch, itemName, caption, [this, itemName] { Branch(itemName); });
  }
  QMenu* branchColors = BuildColorMenu(branch, p + "BrColor", "Color Codes");
  for (QAction* item : branchColors->actions()) {
    const QString itemName = item->objectName();
    // Colour items go through Branch too, by object names such as pmiTree1BrColor3.
    connect(item, &QAction::triggered, this, [this, itemName] { Branch(itemName); });
  }
  add(branch, p + "BrCollapse", "Collapse", [this] { ExpandBranch(false); });
  add(branch, p + "BrExpand", "Expand", [this] { ExpandBranch(true); });
}

int TreeViewPane::CurrentNode() const {
  return TreeItemModel::NodeOf(c_.Tree->currentIndex());
}

std::vector<JInd*> TreeViewPane::SelectedPeople() const {
  std::vector<JInd*> people;
  // Selection works by rows over a single column, so each selected index is one node.
  for (const QModelIndex& index : c_.Tree->selectionModel()->selectedIndexes())
    if (const int node = TreeItemModel::NodeOf(index); node >= 0)
      people.push_back(&state_->PersonOf(node));
  return people;
}

void TreeViewPane::MakeRoot(std::string_view id) {
  // An id not found among the individuals is ignored.
  if (JInd* person = session_.GetModel().Individuals.ItemOf(id)) MakeRoot(*person);
}

void TreeViewPane::MakeRoot(JInd& person) {
  // building_ keeps a second build from starting while the event loop runs below, and Rebuild
  // checks it too.
  if (building_) return;
  building_ = true;
  // Held in an optional so the busy cursor can end before the callbacks and alerts at the end.
  std::optional<BusyCursor> busy(std::in_place);
  Settings& settings = session_.Browse().GetSettings();
  // Every setting is read here, on the interface thread, before the worker starts.
  model_->SetSurnameCase(SurnameCaseFor(settings.GetBool("UpperDsp", false)));
  const bool dates = settings.GetBool("DisDatesOnTrees", false);
  const bool pedigree = c_.Pedigree->isChecked();
  const TreeDepthLimits limits = TreeDepthLimits::FromSettings(settings);
  const bool spouseWatch = settings.GetBool("SpouseWatch", false);
  std::vector<std::string> alerts;
  std::unique_ptr<TreeViewState> old;
  // First swaps in an empty state inside a reset, so the view shows no rows while the worker runs.
  model_->Rebuild(dates, [&] {
    old = std::exchange(state_, std::make_unique<TreeViewState>(target_));
    model_->SetState(*state_);
  });
  // A tree of a million people takes most of a second to build: a worker
  // builds it while the window keeps painting. The build only reads the
  // model, and without user input nothing changes it meanwhile (the window
  // refuses opens and closes while Building()).
  auto built = std::async(std::launch::async, [&person, &alerts, pedigree, limits, spouseWatch,
                                               target = target_, old = std::move(old)]() mutable {
    // The old state is freed on the worker, off the interface thread.
    old.reset();
    auto fresh = std::make_unique<TreeViewState>(target);
    fresh->Build(person, pedigree, limits);
    // The worker fills alerts, and they are read only after the future is ready.
    alerts = fresh->TakeBuildAlerts(spouseWatch);
    return fresh;
  });
  while (built.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  // Updates stay off while the new state goes in and the root is expanded and selected, so the
  // view paints once at the end.
  c_.Tree->setUpdatesEnabled(false);
  model_->Rebuild(dates, [&] {
    state_ = built.get();
    model_->SetState(*state_);
  });
  state_->LogPopulation();
  building_ = false;
  const QModelIndex root = model_->IndexOf(0);
  // The root is expanded only when the tree holds more than the root itself.
  if (state_->NodeCount() >= 2) c_.Tree->expand(root);
  c_.Tree->selectionModel()->setCurrentIndex(root, QItemSelectionModel::ClearAndSelect);
  c_.Tree->scrollTo(root);
  c_.Tree->setUpdatesEnabled(true);
  busy.reset();
  if (OnTreeChanged) OnTreeChanged();
  if (OnShowWindow) OnShowWindow();
  ShowAlerts(alerts);
}

void TreeViewPane::Rebuild() {
  // There is nothing to rebuild without a file or a root, and a build already in progress is left
  // to finish.
  if (building_ || !session_.FileOpen() || state_->Empty()) return;
  MakeRoot(*state_->RootPerson());
}

void TreeViewPane::Clear() {
  // The clear runs inside a model reset, as every change of the state must.
  model_->Rebuild(false, [this] { state_->Clear(); });
  if (OnTreeChanged) OnTreeChanged();
}

void TreeViewPane::ShowAlerts(const std::vector<std::string>& alerts) {
  if (alerts.empty()) return;
  std::string text;
  for (const std::string& alert : alerts)
    text += (text.empty() ? "" : "\n") + alert;
  session_.Browse().GetFrontEnd().Message(text);
}

void TreeViewPane::RefreshMarks() {
  if (state_->Empty()) return;
  // Marks need no rebuild: the model signals a change, and the viewport repaint makes the visible
  // rows read their pictures and colours again.
  model_->MarksChanged();
  c_.Tree->viewport()->update();
}

void TreeViewPane::LevelsEdited(const QString& text) {
  // Records that the next LevelsDone must rebuild.
  levelsChanged_ = true;
  Settings& settings = session_.Browse().GetSettings();
  const char* key = Tree1() ? "MaxTreeDepth" : "MaxTree2Depth";
  int value = 0;
  if (IsInteger(text, value)) {
    settings.SetInt(key, value);
    Paint(c_.Levels, Qt::white);
  } else {
    // Unreadable text stores 9999 and paints the box red. For example, typing "abc" stores 9999.
    settings.SetSetting(key, "9999");
    Paint(c_.Levels, Qt::red);
  }
}

void TreeViewPane::LevelsDone(bool always) {
  const char* key = Tree1() ? "MaxTreeDepth" : "MaxTree2Depth";
  // Rewrites the box from the setting, which turns unreadable text into 9999 and " 12 " into 12.
  c_.Levels->setText(QString::number(session_.Browse().GetSettings().GetInt(key, 9999)));
  // Leaving the box without an edit does not rebuild.
  if (!levelsChanged_ && !always) return;
  levelsChanged_ = false;
  Rebuild();
}

bool TreeViewPane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == c_.Levels && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Return in tree 2 always rebuilds; in tree 1 it rebuilds only after an edit.
      LevelsDone(!Tree1());
      // The key is consumed, so the box does not also handle it.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void TreeViewPane::Hover(const QModelIndex& index) {
  const Settings& settings = session_.Browse().GetSettings();
  const int node = TreeItemModel::NodeOf(index);
  // Tooltips appear only when TreeMouseOver is on, and TreeInfoBox picks the long text over the
  // short one.
  if (!settings.GetBool("TreeMouseOver", false) || node < 0) return;
  const JInd& person = state_->PersonOf(node);
  const SurnameCase names = SurnameCaseFor(settings.GetBool("UpperDsp", false));
  const std::string text = settings.GetBool("TreeInfoBox", false) ? PersonInfoLong(person, names)
                                                                  : PersonInfoShort(person, names);
  QToolTip::showText(QCursor::pos(), ToQString(text), c_.Tree);
}

void TreeViewPane::DoubleClicked(const QModelIndex& index) {
  const int node = TreeItemModel::NodeOf(index);
  if (!session_.FileOpen() || node < 0) return;
  // A double click both toggles the row and makes its person current in the main window.
  c_.Tree->setExpanded(index, !c_.Tree->isExpanded(index));
  session_.Browse().ShowPerson(&state_->PersonOf(node), WindowTarget::Main);
}

void TreeViewPane::Branch(const QString& itemName) {
  const int node = CurrentNode();
  if (node < 0) return;
  const Settings& settings = session_.Browse().GetSettings();
  BranchRequest request;
  request.WithDates = settings.GetBool("DisDatesOnTrees", false);
  request.Pedigree = c_.Pedigree->isChecked();
  request.Limits = TreeDepthLimits::FromSettings(settings);
  // Example: "pmiTree1BrColor3" gives the name "BrColor3". Its first 15 characters equal the
  // prefix plus "BrColor", and mid(7) of the name is "3", so the colour code is 3;
  // "pmiTree1BrColorReset" gives 0.
  const QString name = itemName.mid(Prefix().size());
  if (itemName.left(15) == Prefix() + "BrColor") {
    request.Command = BranchCommand::Color;
    const QString code = name.mid(7);
    request.ColorCode = code == "Reset" ? 0 : code.toInt();
  } else if (name == "BrTag") {
    request.Command = BranchCommand::Tag;
  } else if (name == "BrUnTag") {
    request.Command = BranchCommand::UnTag;
  } else if (name == "BrTagSP") {
    request.Command = BranchCommand::TagSpouses;
  } else if (name == "BrUnTagSP") {
    request.Command = BranchCommand::UnTagSpouses;
  } else {
    // BrCopy, and any name not matched above, falls through to Copy.
    request.Command = BranchCommand::Copy;
  }
  request.Names = SurnameCaseFor(settings.GetBool("UpperDsp", false));
  // Collects the branch's people and, for Copy, its text, using the same tree type, depth limits,
  // dates and surname case as the tree.
  const BranchWork work = CollectBranch(state_->PersonOf(node), request);
  MarkerCommands& markers = session_.Markers();
  switch (request.Command) {
  case BranchCommand::Tag:
  case BranchCommand::TagSpouses:
    markers.TagPeople(work.People, true);
    break;
  case BranchCommand::UnTag:
  case BranchCommand::UnTagSpouses:
    markers.TagPeople(work.People, false);
    break;
  case BranchCommand::Color:
    markers.SetColorCode(work.People, request.ColorCode);
    break;
  case BranchCommand::Copy:
    // The refresh re-shows the person, whose status would hide this one.
    session_.Browse().RefreshAllViews();
    QGuiApplication::clipboard()->setText(ToQString(work.Copied));
    session_.Browse().GetFrontEnd().ShowStatus(StatusKind::Status,
                                               "Branch has been copied to the clipboard.");
    break;
  }
}

void TreeViewPane::ExpandBranch(bool expand) {
  const QModelIndex index = c_.Tree->currentIndex();
  const int node = TreeItemModel::NodeOf(index);
  if (node < 0) return;
  const BusyCursor busy;
  if (expand) {
    c_.Tree->expandRecursively(index);
  } else {
    // The branch's own node first: its descendants then leave the shown
    // rows, so collapsing each of them is cheap.
    c_.Tree->collapse(index);
    // end is one past the branch's last node: node 5 with a SubtreeSize of 4 leaves nodes 6, 7 and
    // 8 to check.
    const int end = node + state_->SubtreeSize(node);
    for (int k = node + 1; k < end; ++k)
      if (state_->ChildCount(k) > 0) {
        const QModelIndex child = model_->IndexOf(k);
        if (c_.Tree->isExpanded(child)) c_.Tree->collapse(child);
      }
  }
}

void TreeViewPane::ExpandAll() {
  if (state_->Empty()) return;
  const BusyCursor busy;
  c_.Tree->expandAll();
}

void TreeViewPane::CollapseAll() {
  if (state_->Empty()) return;
  const BusyCursor busy;
  c_.Tree->collapseAll();
}

void TreeViewPane::SelectAll() {
  if (state_->Empty()) return;
  const BusyCursor busy;
  QItemSelection all;
  // The root is a range of its own, and every other node joins one range per sibling group, from
  // the first child to the last. Example: a root with three children gives one range for the root
  // and one for children 0 to 2.
  all.select(model_->IndexOf(0), model_->IndexOf(0));
  for (int k = 0; k < state_->NodeCount(); ++k)
    if (const int count = state_->ChildCount(k); count > 0)
      all.append(QItemSelectionRange(model_->IndexOf(state_->Child(k, 0)),
                                     model_->IndexOf(state_->Child(k, count - 1))));
  QItemSelectionModel* selection = c_.Tree->selectionModel();
  // NoUpdate moves the current row to the root without changing the selection.
  selection->setCurrentIndex(model_->IndexOf(0), QItemSelectionModel::NoUpdate);
  selection->select(all, QItemSelectionModel::ClearAndSelect);
}

void TreeViewPane::DeselectAll() {
  const BusyCursor busy;
  c_.Tree->selectionModel()->clearSelection();
}

void TreeViewPane::SelectNodes(const std::vector<int>& nodes) {
  if (nodes.empty()) return;
  // Updates stay off while scrolling to each node expands its ancestors, so the view paints once
  // at the end.
  c_.Tree->setUpdatesEnabled(false);
  QItemSelection selected;
  for (int node : nodes) {
    const QModelIndex index = model_->IndexOf(node);
    selected.select(index, index);
    c_.Tree->scrollTo(index); // expands the nodes above it
  }
  const QModelIndex first = model_->IndexOf(nodes.front());
  QItemSelectionModel* selection = c_.Tree->selectionModel();
  // The first node becomes current and is scrolled to last, so it ends up in view.
  selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  selection->select(selected, QItemSelectionModel::ClearAndSelect);
  c_.Tree->scrollTo(first);
  c_.Tree->setUpdatesEnabled(true);
}

void TreeViewPane::Hilite(std::string_view id) {
  const TreeViewState::Hilite found = state_->FindForHilite(session_.GetModel(), id);
  // With a warning nothing is selected, and focus moves to the tree only when nodes were found.
  if (!found.Warning.empty()) {
    session_.Browse().GetFrontEnd().ShowStatus(StatusKind::Warning, found.Warning);
    return;
  }
  SelectNodes(found.Nodes);
  if (!found.Nodes.empty()) c_.Tree->setFocus();
}

void TreeViewPane::HilitePeople(const std::vector<const JInd*>& people) {
  const TreeViewState::Hilite found = state_->FindForHilite(people);
  FrontEnd& frontEnd = session_.Browse().GetFrontEnd();
  // An empty tree only reports the warning.
  if (state_->Empty()) {
    frontEnd.ShowStatus(StatusKind::Warning, found.Warning);
    return;
  }
  {
    const BusyCursor busy;
    // When no node is found, any earlier selection is cleared.
    if (found.Nodes.empty())
      c_.Tree->selectionModel()->clearSelection();
    else
      SelectNodes(found.Nodes);
  }
  c_.Tree->setFocus();
  if (!found.Warning.empty()) frontEnd.ShowStatus(StatusKind::Warning, found.Warning);
}

void TreeViewPane::HiliteResults() {
  SelectNodes(state_->ResultNodes());
}

void TreeViewPane::ColorSelected(int code) {
  session_.Markers().SetColorCode(SelectedPeople(), code);
}

void TreeViewPane::TagSelected(bool tagged) {
  session_.Markers().TagPeople(SelectedPeople(), tagged);
  session_.Browse().GetFrontEnd().ShowStatus(StatusKind::Status,
                                             tagged ? "Selected nodes have been tagged."
                                                    : "Selected nodes have been untagged.");
}

void TreeViewPane::CopySelected() {
  QModelIndexList indexes = c_.Tree->selectionModel()->selectedIndexes();
  // Sorting by node number puts the copied lines in node order, whatever order the rows were
  // selected in.
  std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) {
    return TreeItemModel::NodeOf(a) < TreeItemModel::NodeOf(b);
  });
  QString text;
  for (const QModelIndex& index : indexes)
    text += index.data(Qt::DisplayRole).toString() + "\n";
  QGuiApplication::clipboard()->setText(text);
  session_.Browse().GetFrontEnd().ShowStatus(StatusKind::Status,
                                             "Selected nodes have been copied to the clipboard.");
}

} // namespace kx::ui
