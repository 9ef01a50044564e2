// Both tree views in the main window as a user drives them by name: making
// roots from the results view, type and levels, the pop-ups and the branch
// submenu, the tree menus, highlighting, watch alerts, tree 2's window and
// the hint line of the empty pane. How quickly a tree of a million people
// shows is measured by kinvex-gui-bench.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "browse/BrowseSession.h"
#include "gedcom/session/FileSession.h"
#include "markers/MarkerCommands.h"
#include "model/JInd.h"
#include "search/find/ResultsState.h"
#include "services/base/Settings.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/results/ResultsPopupMenu.h"
#include "ui/textview/TextViewers.h"
#include "ui/textview/TfrmTextView.h"
#include "ui/treeview/TreeViews.h"

using kx::ui::MenuItem;

namespace {

// Copied into the test folder by init for each test function and opened in the main window.
const QString kFamily = KINVEX_TEST_DATA "/ui/family.ged";

// Finds the QMenu called menu under owner, then searches its children recursively for the action
// called item; returns null when either is missing.
QAction* PopupItem(QWidget& owner, const char* menu, const char* item) {
  auto* popup = owner.findChild<QMenu*>(menu);
  if (!popup) return nullptr;
  for (QAction* action : popup->findChildren<QAction*>())
    if (action->objectName() == item) return action;
  return nullptr;
}

} // namespace

// Derives from WindowOnCopy, so w, dir, gedcom, CopyFixtures, ShowWindow and Finish are its own
// members; init and cleanup give each test function a fresh window on a fresh copy of the family.
class TestTreeViews : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  QStringList messages;

  kx::FileSession& Session() { return w->Session(); }
  kx::JInd& Person(const char* id) { return *Session().GetModel().Individuals.ItemOf(id); }
  // Tree 1 lives in the main window; tree 2 is looked up inside the separate TfrmTree2 window.
  QTreeView& Tree(int which = 1) {
    QTreeView* tree = which == 1
                          ? w->findChild<QTreeView*>("tvTree")
                          : w->findChild<QWidget*>("TfrmTree2")->findChild<QTreeView*>("tvTree2");
    return *tree;
  }
  // Every message box is answered with OK (or No) and its text kept.
  void AnswerMessages() {
    // Parented to the window so that the polling stops when the window is deleted; being a timer,
    // it also answers boxes raised inside nested modal loops.
    auto* timer = new QTimer(w.get());
    connect(timer, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages << box->text();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        (ok ? ok : box->button(QMessageBox::No))->click();
      }
    });
    timer->start(10);
  }
  // The results view's name list, the row of id focused, then item.
  void ResultsItem(const char* id, const char* item) {
    // Fills the results view with the name list first so that the row for id exists; the id is
    // compared with the text in column 3.
    Session().Find().NameList();
    auto* list = w->findChild<QTableView*>("lvResults");
    for (int row = 0; row < list->model()->rowCount(); ++row)
      if (list->model()->index(row, 3).data().toString() == id) {
        list->setCurrentIndex(list->model()->index(row, 0));
        break;
      }
    QAction* action = nullptr;
    // If several actions share the name, the last one found is triggered.
    for (QAction* candidate : w->findChildren<QAction*>())
      if (candidate->objectName() == item) action = candidate;
    QVERIFY2(action, item);
    action->trigger();
  }
  // The name list with exactly the rows of ids selected, in that order,
  // the first focused.
  void SelectRows(const QStringList& ids) {
    Session().Find().NameList();
    auto* list = w->findChild<QTableView*>("lvResults");
    // Clears any earlier selection so that exactly the given rows end up selected.
    list->clearSelection();
    for (const QString& id : ids)
      for (int row = 0; row < list->model()->rowCount(); ++row)
        if (list->model()->index(row, 3).data().toString() == id) {
          const QModelIndex index = list->model()->index(row, 0);
          // Only the first id is made current, with NoUpdate so that this does not change the
          // selection built by the select calls; the order of ids therefore decides which row is
          // current.
          if (id == ids.first())
            list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
          list->selectionModel()->select(index,
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
  }
  void TriggerAction(const char* item) {
    for (QAction* candidate : w->findChildren<QAction*>())
      if (candidate->objectName() == item) return candidate->trigger();
    QFAIL(item);
  }
  // The node texts in the order shown, children indented by two spaces.
  QStringList Shown(int which = 1) {
    QStringList lines;
    QTreeView& tree = Tree(which);
    // Depth-first walk that descends only into expanded nodes, so collapsed children are not
    // listed; depth 1 gets two spaces, depth 2 four.
    std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
      for (int row = 0; row < tree.model()->rowCount(parent); ++row) {
        const QModelIndex index = tree.model()->index(row, 0, parent);
        lines << QString(depth * 2, ' ') + index.data().toString();
        if (tree.isExpanded(index)) walk(index, depth + 1);
      }
    };
    walk({}, 0);
    return lines;
  }
  QModelIndex NodeOf(const QString& id, int which = 1) {
    // Looks for "(" + id + ")" anywhere in the tree and keeps the first hit. The brackets keep
    // "I1" from matching "George Walker (I10)". The result is an invalid index when nothing
    // matches.
    const auto found =
        Tree(which).model()->match(Tree(which).model()->index(0, 0), Qt::DisplayRole,
                                   "(" + id + ")", 1, Qt::MatchContains | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
  }
  void Select(const QString& id, int which = 1) { Tree(which).setCurrentIndex(NodeOf(id, which)); }
  QString Status() { return w->findChild<QLabel*>("txtStatus")->text(); }

private slots:
  void init() {
    // The settings text, with CR LF line ends, is written before the window starts.
    QVERIFY(CopyFixtures({kFamily}, "InitSort=0\r\nPromptSaveTags=0\r\n"));
    ShowWindow();
    messages.clear();
    // Started before the file is opened so that boxes raised by the open are answered and kept
    // too.
    AnswerMessages();
    QVERIFY(w->OpenGedcomFile(gedcom));
  }
  void cleanup() { QVERIFY(Finish()); }

  void makingARootFillsTheEmptyPanesAndTheTreeMenu() {
    auto* hint = w->findChild<QLabel*>("lblTreeHint");
    // Before any root exists, both empty-pane hints show and the Tree menu is disabled.
    QVERIFY(hint->isVisibleTo(w.get()));
    QVERIFY(!MenuItem(*w, "mnTree")->isEnabled());
    auto* resultsHint = w->findChild<QLabel*>("lblResultsHint");
    QVERIFY(resultsHint->isVisibleTo(w.get()));
    ResultsItem("I2", "pmiSRTopOfTree");
    QCOMPARE(Shown(), (QStringList{"Thomas Walker (I2)", "  Robert Walker (I5)",
                                   "  Henry Walker (I1)", "  Jane Walker (I6)"}));
    QVERIFY(!hint->isVisibleTo(w.get()));
    QVERIFY(!resultsHint->isVisibleTo(w.get()));
    QVERIFY(MenuItem(*w, "mnTree")->isEnabled());
    QVERIFY(!MenuItem(*w, "mnTree2")->isEnabled());
    QCOMPARE(Tree().currentIndex().data().toString(), QString("Thomas Walker (I2)"));

    MenuItem(*w, "mnExpandTree")->trigger();
    // With Thomas as root, the fully expanded tree has eight nodes; collapsing leaves only the
    // root.
    QCOMPARE(Shown().size(), 8);
    MenuItem(*w, "mnCollapseTree")->trigger();
    QCOMPARE(Shown().size(), 1);

    // Closing the file empties both trees and the results: the hints are back.
    QVERIFY(w->CloseGedcomFile());
    QCOMPARE(Tree().model()->rowCount(), 0);
    QVERIFY(hint->isVisibleTo(w.get()) && resultsHint->isVisibleTo(w.get()));
    // After the file is closed, the last root's id remains in the LastTree setting.
    QCOMPARE(w->GetSettings().GetSetting("LastTree"), std::string("I2"));
  }

  void typeButtonsAndTheLevelsBoxRebuildFromTheRoot() {
    ResultsItem("I1", "pmiSRTopOfTree");
    // The pedigree type shows Henry's parents under him; the descendant type puts his three
    // children under the root again.
    w->findChild<QRadioButton*>("radTreePed")->click();
    QCOMPARE(Shown(),
             (QStringList{"Henry Walker (I1)", "  Thomas Walker (I2)", "  Agnes Hale (I3)"}));
    w->findChild<QRadioButton*>("radTreeDesc")->click();
    QCOMPARE(Tree().model()->rowCount(Tree().model()->index(0, 0)), 3);

    auto* levels = w->findChild<QLineEdit*>("txtTree1Levels");
    levels->setFocus();
    levels->selectAll();
    QTest::keyClicks(levels, "ab");
    // A non-numeric level count turns the box red and leaves MaxTreeDepth at its earlier value of
    // 9999.
    QCOMPARE(levels->palette().color(QPalette::Base), QColor(Qt::red));
    QCOMPARE(w->GetSettings().GetSetting("MaxTreeDepth"), std::string("9999"));
    levels->selectAll();
    QTest::keyClicks(levels, "2");
    QCOMPARE(levels->palette().color(QPalette::Base), QColor(Qt::white));
    // Return commits 2 levels, so even a full expand shows only the root and one generation: 1 + 3
    // = 4 lines.
    QTest::keyClick(levels, Qt::Key_Return);
    QCOMPARE(levels->text(), QString("2"));
    MenuItem(*w, "mnExpandTree")->trigger();
    QCOMPARE(Shown().size(), 4); // Henry and his three children only
  }

  void popupAndBranchItemsMarkAndCopy() {
    ResultsItem("I2", "pmiSRTopOfTree");
    MenuItem(*w, "mnExpandTree")->trigger();

    Select("I1");
    // Tags the selected node and everyone listed, I8 and I4 included, while Thomas, above the
    // branch, stays untagged; untagging the branch then clears I9 but leaves I8 tagged.
    PopupItem(*w, "pmuTree1", "pmiTree1BrTagSP")->trigger();
    for (const char* id : {"I1", "I8", "I4", "I11", "I7", "I9", "I10"})
      QVERIFY2(Person(id).Tagged, id);
    QVERIFY(!Person("I2").Tagged && Session().TagListChanged);
    PopupItem(*w, "pmuTree1", "pmiTree1BrUnTag")->trigger();
    QVERIFY(!Person("I9").Tagged && Person("I8").Tagged);

    Select("I10");
    // A leaf branch copies as one line ending in a newline, and the status bar reports the copy.
    PopupItem(*w, "pmuTree1", "pmiTree1BrCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("George Walker (I10)\n"));
    QCOMPARE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
             QString("Branch has been copied to the clipboard."));

    Select("I9");
    // A branch colour also reaches the node's descendants, so I10, under I9, gets code 4 too.
    PopupItem(*w, "pmuTree1", "pmiTree1BrColor4")->trigger();
    QCOMPARE(Person("I9").ColorCode, 4);
    QCOMPARE(Person("I10").ColorCode, 4);
    QVERIFY(Session().Changes().ColorCodesChanged());

    PopupItem(*w, "pmuTree1", "pmiTree1SelectAll")->trigger();
    // All eight expanded nodes are selected, so the copy has eight lines.
    QCOMPARE(Tree().selectionModel()->selectedIndexes().size(), 8);
    PopupItem(*w, "pmuTree1", "pmiTree1Tag")->trigger();
    QVERIFY(Person("I2").Tagged && Person("I10").Tagged);
    PopupItem(*w, "pmuTree1", "pmiTree1Copy")->trigger();
    QCOMPARE(QApplication::clipboard()->text().count('\n'), 8);
    PopupItem(*w, "pmuTree1", "pmiTree1DeselectAll")->trigger();
    QVERIFY(Tree().selectionModel()->selectedIndexes().isEmpty());

    Select("I1");
    // Collapsing the branch at I1 also collapses I9 below it; expanding the branch reopens I9.
    PopupItem(*w, "pmuTree1", "pmiTree1BrCollapse")->trigger();
    QVERIFY(!Tree().isExpanded(NodeOf("I1")) && !Tree().isExpanded(NodeOf("I9")));
    PopupItem(*w, "pmuTree1", "pmiTree1BrExpand")->trigger();
    QVERIFY(Tree().isExpanded(NodeOf("I9")));

    Select("I1");
    // Top makes the selected node the root.
    PopupItem(*w, "pmuTree1", "pmiTree1Top")->trigger();
    QCOMPARE(Tree().model()->index(0, 0).data().toString(), QString("Henry Walker (I1)"));
    MenuItem(*w, "mnUnTagTS")->trigger();
    QVERIFY(!Person("I8").Tagged && !Person("I10").Tagged);
    // None of these items raised a message box.
    QVERIFY(messages.isEmpty());
  }

  void colourCodesDrawBoldInTreeOneOnlyAndNeverPastTheTable() {
    auto& codes = Session().Browse().ColorCodes;
    codes[3].FontColor = "clRed";
    codes[3].Bold = true;
    Person("I5").ColorCode = 3;
    // 42 has no entry in the code table, so that node gets no font, foreground or background role
    // at all.
    Person("I6").ColorCode = 42;
    ResultsItem("I2", "pmiSRTopOfTree");
    ResultsItem("I2", "pmiSRTopOfTree2");
    QVERIFY(NodeOf("I5").data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(NodeOf("I5").data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    // Tree 2 takes the font colour but no bold font.
    QVERIFY(!NodeOf("I5", 2).data(Qt::FontRole).isValid());
    QCOMPARE(NodeOf("I5", 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    for (int role : {Qt::FontRole, Qt::ForegroundRole, Qt::BackgroundRole})
      QVERIFY(!NodeOf("I6").data(role).isValid());
  }

  // The colour items of both pop-ups and of their "Branch" submenus are
  // drawn in the codes' colours and named by them.
  void colourItemsOfThePopupsAreDrawnInTheirColours() {
    auto& codes = Session().Browse().ColorCodes;
    codes[2].Name = "Cousins";
    codes[2].BackColor = "clYellow";
    codes[2].FontColor = "clBlue";
    ResultsItem("I2", "pmiSRTopOfTree");
    ResultsItem("I2", "pmiSRTopOfTree2");
    auto* window = w->findChild<QWidget*>("TfrmTree2");
    const std::pair<QWidget*, const char*> menus[] = {{w.get(), "pmiTree1Color"},
                                                      {w.get(), "pmiTree1BrColor"},
                                                      {window, "pmiTree2Color"},
                                                      {window, "pmiTree2BrColor"}};
    for (const auto& [owner, name] : menus) {
      auto* menu = owner->findChild<QMenu*>(name);
      QVERIFY2(menu, name);
      menu->popup(QPoint(10, 10));
      QVERIFY(QTest::qWaitForWindowExposed(menu));
      // Each colour item's name is the menu's name plus the code, for example "pmiTree1Color2";
      // its text pads the code's name with three spaces on each side.
      QAction* item = PopupItem(*owner, name, (QByteArray(name) + "2").constData());
      QCOMPARE(item->text(), QString("   Cousins   "));
      const QImage shot = menu->grab().toImage();
      const QRect box = menu->actionGeometry(item);
      // A pixel two pixels inside the item's left edge, at mid height, must show the code's back
      // colour.
      QCOMPARE(shot.pixelColor(box.left() + 2, box.center().y()), QColor(Qt::yellow));
      menu->hide();
    }
  }

  // The Tag menu's tree-2 items wait for tree 2 and then tag tree list 2
  // only, ancestors in the collapsed part included.
  void tagMenuTreeTwoItemsFollowTreeTwo() {
    ResultsItem("I2", "pmiSRTopOfTree");
    const char* items[] = {"mnTagTree2", "mnUnTagTree2", "mnTagTS2", "mnUnTagTS2"};
    // Emitting aboutToShow runs the menu's enabling step without opening the menu.
    emit kx::ui::Menu(*w, "mnTree2")->aboutToShow();
    for (const char* item : items)
      QVERIFY2(!MenuItem(*w, item)->isEnabled(), item);
    // The disabled item, triggered directly, must tag nobody and leave the tag list unchanged.
    MenuItem(*w, "mnTagTree2")->trigger(); // a stale short-cut does nothing
    QVERIFY(!Person("I2").Tagged && !Session().TagListChanged);

    w->findChild<QRadioButton*>("radTreePed2")->click();
    // Makes a pedigree tree 2 rooted at William. mnTagTS2 then tags him and the listed ancestors,
    // while his son I10 and Robert (I5) stay untagged; mnUnTagTree2 untags I9 and I2 but not I8.
    ResultsItem("I9", "pmiSRTopOfTree2");
    emit kx::ui::Menu(*w, "mnTree2")->aboutToShow();
    for (const char* item : items)
      QVERIFY2(MenuItem(*w, item)->isEnabled(), item);
    MenuItem(*w, "mnTagTS2")->trigger();
    for (const char* id : {"I9", "I1", "I4", "I2", "I3", "I8"})
      QVERIFY2(Person(id).Tagged, id);
    QVERIFY(!Person("I10").Tagged && !Person("I5").Tagged && Session().TagListChanged);
    MenuItem(*w, "mnUnTagTree2")->trigger();
    QVERIFY(!Person("I9").Tagged && !Person("I2").Tagged && Person("I8").Tagged);
  }

  // A tree or list shown anew announces its watched people once; the
  // refresh after a tag, a bookmark or "Untag All" announces nobody.
  void watchAlertsComeOncePerBuild() {
    Person("I5").Watched = true;
    Person("I8").Watched = true;
    // With SpouseWatch on, Sarah (I8) is reported as Henry's spouse, as the second line of
    // treeAlert shows.
    w->GetSettings().SetBool("SpouseWatch", true);
    const QString treeAlert(
        "Watch Found: Robert Walker (I5) was found in Tree.\nWatch Found: Sarah "
        "Green (I8) was found as a Spouse of Henry Walker (I1) in Tree.");
    ResultsItem("I2", "pmiSRTopOfTree");
    // The results view's own alerts for the name list come first.
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[0].endsWith("was found in the Results area."));
    QCOMPARE(messages[1], treeAlert);
    ResultsItem("I2", "pmiSRTopOfTree2");
    // Building tree 2 gives exactly one alert that names Tree 2.
    QCOMPARE(messages.filter("in Tree 2.").size(), 1);
    messages.clear();
    kx::MarkerCommands& markers = Session().Markers();
    // A tag, a bookmark, untagging everyone and a full refresh must raise no alert; the wait lets
    // the answering timer run in case one does.
    markers.ToggleTag("I5");
    markers.ToggleBookmark("I1");
    markers.SetAllTags(false);
    Session().Browse().RefreshAllViews();
    QTest::qWait(50);
    QCOMPARE(messages, QStringList());
    // A new type is a new tree.
    w->findChild<QRadioButton*>("radTreePed")->click();
    w->findChild<QRadioButton*>("radTreeDesc")->click();
    QCOMPARE(messages, QStringList{treeAlert});
  }

  // "&Hilite in Tree" selects the nodes of every selected row in one go,
  // the first row's first node current; or says why nothing is selected.
  void hiliteSelectsTheNodesOfEverySelectedRow() {
    SelectRows({"I10"});
    TriggerAction("pmiSRHilite");
    // With no tree yet, the highlight only reports the empty tree in the status label.
    QCOMPARE(Status(), QString("The Tree is empty."));
    ResultsItem("I2", "pmiSRTopOfTree");
    // Ellen (I4) has no node, so only George and Robert are selected; George is current because
    // I10 came first, and his parent I9 is expanded to show him.
    SelectRows({"I10", "I4", "I5"});
    TriggerAction("pmiSRHilite");
    QCOMPARE(Tree().currentIndex().data().toString(), QString("George Walker (I10)"));
    QModelIndexList selected = Tree().selectionModel()->selectedIndexes();
    QStringList texts;
    for (const QModelIndex& index : selected)
      texts << index.data().toString();
    texts.sort();
    QCOMPARE(texts, (QStringList{"George Walker (I10)", "Robert Walker (I5)"}));
    QVERIFY(Tree().isExpanded(NodeOf("I9")));

    SelectRows({"I4"});
    TriggerAction("pmiSRHilite");
    // When no selected row has a node, the status says so and the tree's selection is left empty.
    QCOMPARE(Status(), QString("Selected individual(s) not found in the tree."));
    QVERIFY(Tree().selectionModel()->selectedIndexes().isEmpty());
  }

  void treeTwoHasItsOwnWindowThatRollsUp() {
    auto* window = w->findChild<QWidget*>("TfrmTree2");
    QVERIFY(!window->isVisible());
    // With dates shown, each node has its life dates, or " - " when there are none.
    w->GetSettings().SetBool("DisDatesOnTrees", true);
    w->findChild<QRadioButton*>("radTreePed2")->click();
    ResultsItem("I9", "pmiSRTopOfTree2");
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Kinvex Tree2 - family.ged"));
    QCOMPARE(Shown(2), (QStringList{"William Walker (I9)  - ", "  Henry Walker (I1) 1801-1870",
                                    "  Ellen Moss (I4)  - "}));
    QVERIFY(MenuItem(*w, "mnTree2")->isEnabled());

    // Colour codes set in tree 2 are saved by the autosave like all others.
    Select("I1", 2);
    PopupItem(*window, "pmuTree2", "pmiTree2Color2")->trigger();
    QCOMPARE(Person("I1").ColorCode, 2);
    QVERIFY(Session().Changes().ColorCodesChanged());
    // A colour set in tree 2 marks the codes as changed and starts the autosave timer.
    QVERIFY(w->findChild<QTimer*>("autosaveTimer")->isActive());
    // Also the grandparents in the collapsed part, but not William's son.
    MenuItem(*w, "mnTagTree2")->trigger();
    QVERIFY(Person("I4").Tagged && Person("I2").Tagged && !Person("I10").Tagged);

    // The shade button hides the tree inside the still-open window; after the window is closed,
    // mnShowTree2 shows both again.
    window->findChild<QToolButton*>("btnShade")->click();
    QVERIFY(!Tree(2).isVisible());
    window->close();
    QVERIFY(!window->isVisible());
    MenuItem(*w, "mnShowTree2")->trigger();
    QVERIFY(window->isVisible() && Tree(2).isVisible());
  }

  // Pictures of the trees, the viewer and the in-law results on the sample
  // file, for a look at them, when KINVEX_TREE_SHOTS names a folder.
  void screenshots() {
    const QString folder = qEnvironmentVariable("KINVEX_TREE_SHOTS");
    // Skipped unless KINVEX_TREE_SHOTS is set; the pictures are saved in that folder and nothing
    // is compared with them.
    if (folder.isEmpty()) QSKIP("KINVEX_TREE_SHOTS not set");
    QVERIFY(QDir().mkpath(folder));
    const QString sample = dir->filePath("sample.ged");
    // The sample file is copied into the test folder and opened in place of the family fixture.
    QVERIFY(QFile::copy(KINVEX_SOURCE_DIR "/examples/sample.ged", sample));
    QVERIFY(w->OpenGedcomFile(sample));
    w->resize(1280, 820);
    w->GetSettings().SetBool("DisDatesOnTrees", true);
    auto& codes = Session().Browse().ColorCodes;
    codes[1] = {1, "Direct line", "clYellow", "DEFAULT", false};
    codes[2] = {2, "Cousins", "DEFAULT", "clBlue", true};
    codes[3] = {3, "To check", "DEFAULT", "clRed", true};
    for (const auto& [id, code] : {std::pair{"I5", 1},
                                   {"I21", 1},
                                   {"I30", 1},
                                   {"I38", 1},
                                   {"I22", 2},
                                   {"I32", 2},
                                   {"I24", 3}})
      Person(id).ColorCode = code;
    for (const char* id : {"I6", "I23", "I39"})
      Person(id).Tagged = true;
    Person("I7").Watched = true;
    Session().Browse().GoToPersonID("I5", kx::WindowTarget::Main);
    Session().Browse().RefreshAllViews();
    auto save = [&](QWidget& widget, const char* name) {
      // Processes pending events so that the grab shows the widget after its latest update.
      QApplication::processEvents();
      QVERIFY(widget.grab().save(folder + "/" + name));
    };

    w->Trees().MakeTreeRoot("I1");
    MenuItem(*w, "mnExpandTree")->trigger();
    Select("I21");
    save(*w, "tree1.png");
    auto* branchColours = w->findChild<QMenu*>("pmiTree1BrColor");
    branchColours->popup(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(branchColours));
    save(*branchColours, "tree1-branch-colours.png");
    branchColours->hide();

    w->findChild<QRadioButton*>("radTreePed2")->click();
    w->Trees().MakeTree2Root("I38");
    MenuItem(*w, "mnExpandTree2")->trigger();
    auto* tree2 = w->findChild<QWidget*>("TfrmTree2");
    tree2->resize(420, 480);
    save(*tree2, "tree2-pedigree.png");

    // HOME is pointed at the test folder, and an ExclusionList.txt with two words is written under
    // .config/kinvex there before the viewer opens.
    qputenv("HOME", dir->path().toLocal8Bit());
    QVERIFY(QDir(dir->path()).mkpath(".config/kinvex"));
    QFile exclusions(dir->filePath(".config/kinvex/ExclusionList.txt"));
    QVERIFY(exclusions.open(QIODevice::WriteOnly));
    exclusions.write("The\nHis\n");
    exclusions.close();
    kx::ui::TextViewers& viewers = w->Viewers();
    kx::Model& model = Session().GetModel();
    viewers.ShowNote(model.Notes.ItemOf("N3"));
    kx::ui::TfrmTextView& viewer = *viewers.OpenViewer();
    save(viewer, "viewer-note.png");
    viewer.findChild<QPushButton*>("btnViewSource")->click();
    viewer.findChild<QPushButton*>("btnReIndex")->click();
    save(viewer, "viewer-name-index.png");
    viewers.ShowSource(model.Sources.ItemOf("S3"));
    auto* tabs = viewer.findChild<QTabWidget*>("tabsBottom");
    tabs->setCurrentIndex(3);
    save(viewer, "viewer-source-citations.png");
    tabs->setCurrentIndex(2);
    save(viewer, "viewer-source-attachments.png");
    // Shows the first citation whose source is S2.
    for (const auto& citation : model.Citations)
      if (citation->SourceID == "S2") {
        viewers.ShowCitation(citation.get());
        break;
      }
    tabs->setCurrentIndex(0);
    save(viewer, "viewer-citation.png");
    viewer.close();

    // Ida May Schneider married into the Hoffmanns.
    Session().Browse().GoToPersonID("I26", kx::WindowTarget::Main);
    MenuItem(*w, "mnToolsInLaw")->trigger();
    // QTRY_COMPARE waits until the in-law results have replaced the earlier ones.
    QTRY_COMPARE(Session().Results().Kind(), kx::ResultKind::INLAW);
    QVERIFY(Session().Results().RowCount() > 3);
    save(*w, "inlaw-results.png");
  }
};

QTEST_MAIN(TestTreeViews)
#include "tst_treeviews.moc"
