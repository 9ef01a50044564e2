/*
 * Builds the main window's menu bar from one constant table that is walked once, top to bottom. A
 * Menu line opens a submenu under the innermost open menu, or under the bar when none is open.
 * Item and Separator lines go into the innermost open menu, and an End line closes it. Every menu
 * and action takes its object name from the table, so other code finds it with Menu and MenuItem.
 * Each caption starts in English: the language default table's text for a key, or the table's own
 * text.
 */
#include "ui/main/MainMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string_view>

#include "services/base/Language.h"

namespace kx::ui {

namespace {

// One line of the menu table. A menu line opens a (sub)menu that the lines
// after it fill up to its End line; "-" is a separator.
struct MenuLine {
  // The kind alone decides what BuildMainMenus does with a line; End and Separator lines carry
  // nothing else, so their name and caption stay "".
  enum Kind { Item, Menu, End, Separator } kind;
  const char* name = "";
  // The language key, or the caption itself when the table has no key.
  const char* caption = "";
  // "" means no short-cut: BuildMainMenus tests only the first character before it parses the
  // text.
  const char* shortcut = "";
};

// A Menu line takes no short-cut, so its shortcut member keeps its default "".
constexpr MenuLine M(const char* name, const char* caption) {
  return {MenuLine::Menu, name, caption};
}
// An Item line; the short-cut text, such as "Ctrl+O" or "Shift+F2", is parsed later by
// QKeySequence.
constexpr MenuLine I(const char* name, const char* caption, const char* shortcut = "") {
  return {MenuLine::Item, name, caption, shortcut};
}
// The table must keep every M balanced by a later E and put every item and separator inside some
// menu, because the builder pops and reads the innermost open menu without checking that one is
// open.
constexpr MenuLine E{MenuLine::End};
constexpr MenuLine S{MenuLine::Separator};

// clang-format off
constexpr MenuLine kMenus[] = {
  M("mnFile", "Filemenu"),
    I("mnOpen", "FileOpen", "Ctrl+O"),
    M("mnMRU", "FileRecent"),
      I("mnMRU1", "&1."), I("mnMRU2", "&2."), I("mnMRU3", "&3."), I("mnMRU4", "&4."), I("mnMRU5", "&5."),
    E,
    I("mnClose", "FileClose", "Ctrl+W"),
    S,
    M("mnLang", "FileLanguage"),
      I("mnLangEnglish", "&English"),
      I("mnLangOther", "&Other..."),
    E,
    I("mnPrefs", "FilePreferences"),
    S,
    I("mnExit", "FileExit"),
  E,
  M("mnView", "Viewmenu"),
    I("mnMaxSRV", "ViewMaxResults"),
    I("mnMaxTabs", "ViewMaxTabs"),
    I("mnResetSplit", "ViewDefaultSplit"),
    S,
    I("mnNameList", "ViewNameList", "F2"),
    I("mnPartNameList", "ViewPartNameList", "Shift+F2"),
    I("mnShowSR", "ViewSearchResults"),
    I("mnViewTextSR", "ViewTextResults"),
    I("mnWatchList", "ViewWatchList"),
    I("mnShowTagList", "ViewTagList"),
    I("mnShowUntagged", "ViewUntagged"),
    I("mnBookmarkList", "Boo&kmark List"),
    S,
    I("mnNoteViewer", "ViewNoteViewer", "F9"),
    I("mnCiteViewer", "ViewCiteViewer", "F10"),
    I("mnSourceViewer", "ViewSourceViewer", "F11"),
    S,
    I("mnRefreshSR", "ViewRefresh", "F5"),
    S,
    I("mnStats", "ViewStats"),
    I("mnViewSurnameDist", "ViewSurnameDist"),
    I("mnViewPlaceDist", "Place Distribution"),
    S,
    I("mnCharts", "&Charts..."),
  E,
  M("mnFind", "Findmenu"),
    I("mnFind2", "FindPeople"),
    I("mnFindbyID1", "FindID", "Ctrl+I"),
    I("mnFindText", "FindText", "Ctrl+T"),
    I("mnGoToBookmark", "&Go to Bookmark...", "Ctrl+G"),
    I("mnFindRoots", "FindRoots"),
    S,
    I("mnFindSearch", "FindSearchIn"),
    I("mnFindLocate", "FindLocateResults", "Ctrl+L"),
  E,
  M("mnTag", "Tagmenu"),
    I("mnTagAll", "TagTagAll"),
    I("mnUnTagAll", "TagUnTagAll"),
    I("mnInvertTags", "TagInvert"),
    I("mnResetWatch", "TagWatchOff"),
    S,
    I("mnTagSR", "TagTagResults"),
    I("mnUnTagSR", "TagUntagResults"),
    S,
    I("mnTagFam", "TagTagFamily"),
    I("mnUnTagFam", "TagUntagFamily"),
    I("mnTagFP", "TagTagFamParents"),
    I("mnUnTagFP", "TagUnTagFamParents"),
    S,
    I("mnSaveTL", "TagSaveList"),
    I("mnLoadTL", "TagLoadList"),
  E,
  M("mnReports", "Reportmenu"),
    I("mnIndRp", "RptIndividual"),
    I("mnFGSrp", "RptFamily"),
    I("mnDescRp", "RptDescendant"),
    I("mnAntRp", "RptAhnentafel"),
    I("mnRegRp", "RptRegister"),
    S,
    I("mnPrtNameList", "RptNameList"),
    I("mnPrtPartNameList", "RptPartNameList"),
    I("mnPrtTagList", "RptTagList"),
    I("mnPrintSR", "RptResults"),
    S,
    I("mnPrintBlankFGS", "RptBlankFamily"),
  E,
  M("mnTools", "Toolsmenu"),
    I("mnToolsRelationship", "ToolRelFinder", "F7"),
    I("mnToolsInLaw", "ToolInLawFinder", "Shift+F7"),
    I("mnToolsCheck", "Check the &Data..."),
    S,
    I("mnExportSR", "ToolExportResults"),
    I("mnExportAll", "ToolExportAll"),
    I("mnExportTPD", "ToolExportTreePad"),
    I("mnExportNotesTPD", "Export Notes to TreePad"),
    I("mnToolsSplit", "ToolCreateGED"),
    I("mnToolsLiving", "Living People..."),
    S,
    I("mnToolsEdit", "ToolEditGEDCOM"),
    I("mnCalc", "ToolCalculator"),
  E,
  M("mnTree", "Treemenu"),
    I("mnExpandTree", "Tree1ExpandAll"),
    I("mnCollapseTree", "Tree1CollapseAll"),
    S,
    I("mnTagTree", "Tree1TagTree"),
    I("mnUnTagTree", "Tree1UntagTree"),
    I("mnTagTS", "Tree1TagTreeSpouse"),
    I("mnUnTagTS", "Tree1UntagTreeSpouse"),
  E,
  M("mnTree2", "Tree2menu"),
    I("mnShowTree2", "Tree2ShowTree"),
    S,
    I("mnExpandTree2", "Tree2ExpandAll"),
    I("mnCollapseTree2", "Tree2CollapseAll"),
    S,
    I("mnTagTree2", "Tree2TagTree"),
    I("mnUnTagTree2", "Tree2UntagTree"),
    I("mnTagTS2", "Tree2TagTreeSpouse"),
    I("mnUnTagTS2", "Tree2UntagTreeSpouse"),
  E,
  M("mnDebug", "Debug"),
    I("mbDebugWin", "Debug &Window"),
    I("mnTraceGED", "Trace &GED loader"),
    I("mnTraceSR", "Trace &Search"),
    M("mnDebugLevel", "Debug &Level"),
      I("mnDebugOff", "&0 - Off"),
      I("mnDebugQuiet", "&1 - Quiet"),
      I("mnDebugMed", "&2 - Medium"),
      I("mnDebugVerbose", "&3 - Verbose"),
    E,
    I("mnEditINI", "Edit .&INI file"),
    I("mnDebugDumpAll", "D&ump All Objects to Log"),
    I("mnViewLog", "&View Debug log"),
    I("mnClearLog", "&Clear Debug Log"),
  E,
  M("mnHelp", "Helpmenu"),
    I("mnHelpTopics", "HelpTopics", "F1"),
    I("mnKXweb", "HelpWeb"),
    S,
    I("mnAbout", "HelpAbout"),
  E,
};
// clang-format on

// The English caption: the default table's text for a language key,
// otherwise the caption as written.
QString EnglishCaption(std::string_view caption) {
  // Each default-table line reads "key=text". For a line "ab=cd", eq is 2, so the key "ab" is
  // compared with caption and "cd" is returned. The first matching line wins.
  for (std::string_view line : Language::DefaultTable()) {
    // A line without '=' gives npos, so the whole line is its key; eq + 1 then wraps to 0 and the
    // value would be the whole line.
    const auto eq = line.find('=');
    if (line.substr(0, eq) == caption) {
      const std::string_view value = line.substr(eq + 1);
      // Latin-1 maps each byte to one character, so the table's '&' mnemonic markers pass through
      // unchanged.
      return QString::fromLatin1(value.data(), static_cast<int>(value.size()));
    }
  }
  // No key matched, so the caption is shown as written, as with "&1." or "Boo&kmark List".
  return QString::fromLatin1(caption.data(), static_cast<int>(caption.size()));
}

} // namespace

// open is the stack of menus being filled: its back is where the next item, separator or submenu
// goes.
void BuildMainMenus(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  // The bar gets a fixed object name like every other menu object, so it can be found by name too.
  bar->setObjectName("MainMenu1");
  std::vector<QMenu*> open;
  for (const MenuLine& line : kMenus) {
    switch (line.kind) {
    case MenuLine::Menu: {
      // A top-level Menu line goes onto the bar; a nested one, such as "mnMRU" inside "mnFile",
      // goes into the menu still open.
      auto* menu = open.empty() ? bar->addMenu(EnglishCaption(line.caption))
                                : open.back()->addMenu(EnglishCaption(line.caption));
      menu->setObjectName(line.name);
      // The menu's own action gets the suffix "Action" so that a QAction search by the menu's name
      // cannot find it; MenuItem reaches it through the menu instead.
      menu->menuAction()->setObjectName(QString(line.name) + "Action");
      open.push_back(menu);
      break;
    }
    case MenuLine::End:
      // Later lines go into the parent menu again, or onto the bar once the stack is empty.
      open.pop_back();
      break;
    case MenuLine::Separator:
      open.back()->addSeparator();
      break;
    case MenuLine::Item: {
      QAction* action = open.back()->addAction(EnglishCaption(line.caption));
      action->setObjectName(line.name);
      // Only lines that name a short-cut get one, so an empty QKeySequence never replaces a
      // default.
      if (*line.shortcut) action->setShortcut(QKeySequence(line.shortcut));
      break;
    }
    }
  }
}

// findChild searches all descendants, and the bar's menus are among them; it returns nullptr when
// nothing has the name.
QMenu* Menu(const QMainWindow& window, const QString& name) {
  return window.findChild<QMenu*>(name);
}

// A menu name yields the menu's own action, so hiding or disabling that action hides or disables
// the whole menu, as with "mnView"; any other name is looked up as a plain action, and nullptr
// means neither exists.
QAction* MenuItem(const QMainWindow& window, const QString& name) {
  if (QMenu* menu = Menu(window, name)) return menu->menuAction();
  return window.findChild<QAction*>(name);
}

} // namespace kx::ui
