/*
 * Connects the marker menu items, each found in the window by object name, to lambdas that forward
 * to the session's MarkerCommands or tag lists. UpdateItems runs each time the Tag, Tree or Tree 2
 * menu is about to show. It enables items from the session's TagMenuState, and the tree items only
 * while a file is open and that tree's list is available. RunPersonCommand serves the tag, watch
 * and bookmark toggles for a given person and reports whether the command was one of them.
 */
#include "ui/markers/TagMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "ui/main/MainMenus.h"

namespace kx::ui {
namespace {

// These four items are enabled and disabled together by TagMenuState's FamilyItems.
const char* const kFamilyItems[] = {"mnTagFam", "mnUnTagFam", "mnTagFP", "mnUnTagFP"};
// Per tree: tag, untag, tag + spouses, untag + spouses.
const char* const kTreeItems[2][4] = {{"mnTagTree", "mnUnTagTree", "mnTagTS", "mnUnTagTS"},
                                      {"mnTagTree2", "mnUnTagTree2", "mnTagTS2", "mnUnTagTS2"}};

} // namespace

TagMenu::TagMenu(QMainWindow& window, FileSession& session)
    : QObject(&window), window_(window), session_(session) {
  setObjectName(QStringLiteral("TagMenu"));
  Connect();
}

void TagMenu::Connect() {
  // A helper that connects the triggered signal of the action named name to handler, with this
  // object as the receiver.
  auto on = [this](const char* name, auto handler) {
    connect(MenuItem(window_, name), &QAction::triggered, this, handler);
  };
  MarkerCommands& m = session_.Markers();
  on("mnTagAll", [&m] { m.SetAllTags(true); });
  on("mnUnTagAll", [&m] { m.SetAllTags(false); });
  on("mnInvertTags", [&m] { m.InvertTags(); });
  on("mnResetWatch", [&m] { m.ClearAllWatches(); });
  on("mnTagSR", [&m] { m.TagSearchResults(true); });
  on("mnUnTagSR", [&m] { m.TagSearchResults(false); });
  // The current person is read at the moment the item triggers, so the command follows whatever
  // person is being browsed then.
  on("mnTagFam", [this, &m] { m.TagFamily(session_.Browse().CurrentPerson(), true, false); });
  on("mnUnTagFam", [this, &m] { m.TagFamily(session_.Browse().CurrentPerson(), false, false); });
  on("mnTagFP", [this, &m] { m.TagFamily(session_.Browse().CurrentPerson(), true, true); });
  on("mnUnTagFP", [this, &m] { m.TagFamily(session_.Browse().CurrentPerson(), false, true); });
  on("mnSaveTL", [this] {
    // Tag lists are saved or loaded only when RequireOpenFile(true) succeeds, and the session's
    // file name is passed along to the command.
    if (session_.Browse().RequireOpenFile(true))
      session_.TagLists().SaveTagListCommand(session_.FileName());
  });
  on("mnLoadTL", [this] {
    if (session_.Browse().RequireOpenFile(true))
      session_.TagLists().LoadTagListCommand(session_.FileName());
  });
  // Tree indices are 0 and 1; each lambda captures tree by value, so every item keeps its own
  // index.
  for (int tree = 0; tree < 2; ++tree) {
    on(kTreeItems[tree][0], [this, tree] { TagTree(tree, true, false); });
    on(kTreeItems[tree][1], [this, tree] { TagTree(tree, false, false); });
    on(kTreeItems[tree][2], [this, tree] { TagTree(tree, true, true); });
    on(kTreeItems[tree][3], [this, tree] { TagTree(tree, false, true); });
  }
  // All three menus share one UpdateItems, so opening any of them refreshes the items of all
  // three.
  for (const char* menu : {"mnTag", "mnTree", "mnTree2"})
    connect(Menu(window_, menu), &QMenu::aboutToShow, this, &TagMenu::UpdateItems);
}

const std::vector<JTreeInfo>* TagMenu::Tree(int tree) const {
  // Index 0 asks TreeList for list 1 and index 1 for list 2; while TreeList is unset the result is
  // nullptr, the same as a tree that is not shown.
  return TreeList ? TreeList(tree + 1) : nullptr;
}

void TagMenu::TagTree(int tree, bool value, bool withSpouses) {
  if (!session_.Browse().RequireOpenFile(true)) return;
  // The item may have been triggered by its short-cut after the tree went.
  if (const std::vector<JTreeInfo>* list = Tree(tree))
    session_.Markers().TagTree(*list, value, withSpouses);
}

void TagMenu::UpdateItems() {
  const TagMenuState state =
      session_.Markers().TagMenu(session_.FileOpen(), session_.Browse().CurrentPerson() != nullptr);
  MenuItem(window_, "mnSaveTL")->setEnabled(state.SaveTagList);
  MenuItem(window_, "mnLoadTL")->setEnabled(state.LoadTagList);
  for (const char* name : kFamilyItems)
    MenuItem(window_, name)->setEnabled(state.FamilyItems);
  for (int tree = 0; tree < 2; ++tree) {
    // A tree's four items are disabled when no file is open or when that tree's list is not
    // available.
    const bool shown = session_.FileOpen() && Tree(tree) != nullptr;
    for (const char* name : kTreeItems[tree])
      MenuItem(window_, name)->setEnabled(shown);
  }
}

bool TagMenu::RunPersonCommand(PersonCommand command, JInd& person) {
  MarkerCommands& m = session_.Markers();
  switch (command) {
  case PersonCommand::ToggleTag:
    m.ToggleTag(person.ID.view());
    return true;
  case PersonCommand::ToggleWatch:
    m.ToggleWatch(person.ID.view());
    return true;
  case PersonCommand::ToggleBookmark:
    m.ToggleBookmark(person.ID.view());
    return true;
  // Other commands return false, so the caller can handle them itself.
  default:
    return false;
  }
}

} // namespace kx::ui
