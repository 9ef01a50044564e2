// The alternate individual window beside the main window's panel, over the
// invented family of tests/data/ui/family.ged: Henry Walker (I1) is the
// current person; his son William (I9) has a son George (I10); Henry's
// other children are Lucy (I7) and Mary (I11).

#include "browse/BrowseSession.h"
#include "browse/PersonPopup.h"
#include "gedcom/LoadPipeline.h"
#include "model/JInd.h"
#include "model/JStateChange.h"
#include "model/TToDoItem.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/RecordingFrontEnd.h"
#include "tests/ui/support/LoadedFamily.h"
#include "ui/main/ToolWindowPlace.h"
#include "ui/panel/PersonPanel.h"
#include "ui/panel/PersonPopupMenu.h"
#include "ui/panel/TfrmAltInd.h"

namespace {

using kx::ui::PersonCommand;
using kx::ui::TfrmAltInd;

using TestFrontEnd = kx::test::RecordingFrontEnd;

// The main window's panel with Henry current, and the alternate window
// made the way the main window makes it.
struct TwoWindows : kx::test::LoadedFamily {
  // The window-change hook is set before the panel is built and the file opened, so every change
  // is handled. Main changes refresh the panel. Alternate changes create the alternate window when
  // it is open and none exists, then show and refresh it.
  TwoWindows() {
    session.OnWindowChanged = [this](kx::Navigator& window) {
      if (window.Target() != kx::WindowTarget::Alternate) return panel->Refresh();
      if (window.WindowOpen() && !alt) {
        alt = new TfrmAltInd(session, popup, &main);
        // closed clears alt so the next show builds a fresh window. alt, being a QPointer, also
        // nulls itself on deletion.
        QObject::connect(alt, &TfrmAltInd::closed, [this] { alt = nullptr; });
      }
      if (alt) {
        alt->show();
        alt->Panel().Refresh();
      }
    };
    // The alternate window is parented to main, so destroying the fixture's main deletes any
    // alternate window still open.
    BuildPanel(main);
    main.resize(800, 600);
    main.show();
    session.FileOpened();
    // Throwing here fails init loudly if the file lacks I1.
    if (!session.GoToPersonID("I1", kx::WindowTarget::Main)) throw std::runtime_error("no I1");
  }

  // A missing control aborts the run through qFatal, so callers never receive null.
  template <class T> static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
  }
  QString Name(QWidget* window) { return Find<QLineEdit>(window, "edtName")->text(); }
  // The single click selects the row and the double click on its centre opens that row's person.
  void DoubleClickLine(QWidget* window, const char* list, int row) {
    auto* view = Find<QListWidget>(window, list);
    const QRect line = view->visualItemRect(view->item(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, line.center());
  }
  // This opens the alternate window through the OnWindowChanged hook, then waits until it is
  // active so mouse and key input reach it. Either failure aborts the run.
  void ShowAlternate(const char* id) {
    session.ShowPerson(&Person(id), kx::WindowTarget::Alternate);
    if (!alt) qFatal("no alternate window for %s", id);
    alt->activateWindow();
    if (!QTest::qWaitForWindowActive(alt)) qFatal("alternate window not active");
  }
  // Click always presses a button of the alternate window.
  void Click(const char* button) {
    QTest::mouseClick(Find<QToolButton>(alt, button), Qt::LeftButton);
  }
  bool Enabled(QWidget* window, const char* button) {
    return Find<QToolButton>(window, button)->isEnabled();
  }

  QWidget main;
  QPointer<TfrmAltInd> alt;
};

} // namespace

class TestAltWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<TwoWindows> f;

private slots:
  void init() { f = std::make_unique<TwoWindows>(); }
  void cleanup() { f.reset(); }

  void showAsAlternateOpensTheWindowBesideTheMainOne() {
    QVERIFY(!f->alt);
    // Row 1 of Henry's children is William (I9). Show as Alternate opens him beside the main
    // window.
    QVERIFY(f->panel->OpenPersonPopup(kx::PopupField::Children, 1, QPoint(5, 5)));
    f->popup->findChild<QAction*>("pmiPersonAlternate")->trigger();
    QVERIFY(f->alt);
    TfrmAltInd* alt = f->alt;
    QVERIFY(alt->isVisible());
    QCOMPARE(alt->windowTitle(), QStringLiteral("Kinvex - Alternate Individual"));
    QVERIFY(alt->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(alt->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(f->Name(alt), QStringLiteral("William Walker (I9)"));
    QCOMPARE(f->Name(&f->main), QStringLiteral("Henry Walker (I1)"));
    // Henry stays the session's current person, so the alternate window leaves the main navigation
    // alone.
    QCOMPARE(f->session.CurrentPerson(), &f->Person("I1"));

    // The same panel, without what only the main window has.
    for (const char* name :
         {"gbxNav", "btnFirst", "lblNavCtr", "cmbSortOrder", "edtUser", "TabSheetSR"})
      QVERIFY2(!alt->findChild<QWidget*>(name), name);
    // The alternate panel has no results page, and its tab control holds 6 pages.
    QCOMPARE(alt->Panel().ResultsPage(), nullptr);
    QCOMPARE(TwoWindows::Find<QTabWidget>(alt, "PageControl1")->count(), 6);
    QCOMPARE(TwoWindows::Find<QListWidget>(alt, "lbxChildren")->item(0)->text(),
             QStringLiteral("  1.      George Walker (I10)"));

    // On the alternate window's name the pop-up offers "Make Current".
    QVERIFY(alt->Panel().OpenPersonPopup(kx::PopupField::Name, -1, QPoint(5, 5)));
    // On the alternate window's name, Make Current is shown and Show as Alternate is hidden.
    QVERIFY(f->popup->findChild<QAction*>("pmiPersonMakeCurrent")->isVisible());
    QVERIFY(!f->popup->findChild<QAction*>("pmiPersonAlternate")->isVisible());
    f->popup->findChild<QAction*>("pmiPersonMakeCurrent")->trigger();
    QCOMPARE(f->Name(&f->main), QStringLiteral("William Walker (I9)"));
  }

  // The place chosen when the user has given none, on a 1000 x 700 screen
  // for a 400 x 300 window: beside the main window where there is room,
  // else inside its right edge below the menu bar (its last row 19 below
  // the window's top) and clear of the person panel (rows 20 to 400), or
  // below that panel when the tree pane is too narrow.
  void placeBesideTheMainWindow_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<int>("personRight");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("room on the right") << QRect(0, 50, 500, 600) << 300 << QRect(500, 50, 400, 300);
    QTest::newRow("room on the left") << QRect(500, 0, 500, 600) << 800 << QRect(100, 0, 400, 300);
    QTest::newRow("over a wide tree pane")
        << QRect(0, 0, 1000, 700) << 500 << QRect(600, 20, 400, 300);
    QTest::newRow("narrow tree pane: narrower")
        << QRect(0, 0, 1000, 700) << 649 << QRect(650, 20, 350, 300);
    QTest::newRow("no tree pane: below the panel")
        << QRect(0, 0, 1000, 700) << 899 << QRect(600, 401, 400, 299);
  }
  void placeBesideTheMainWindow() {
    QFETCH(QRect, main);
    QFETCH(int, personRight);
    QFETCH(QRect, expected);
    // The panel starts 20 rows below the main window's top, runs 381 rows (top+20 to top+400), and
    // its right edge is personRight. In row 1 the main window spans x 0 to 499, so x 500 to 899
    // fits to its right. With personRight 649 the window starts at 650 and narrows to 350 to reach
    // 999. At 899 only 100 columns remain, so it goes below the panel at row 401 with height 299,
    // ending at the screen's last row, 699.
    const QRect person(main.left(), main.top() + 20, personRight - main.left() + 1, 381);
    const kx::ui::MainWindowAreas areas{main, main.top() + 19, person};
    const QRect place = kx::ui::ToolWindowPlace(areas, QSize(400, 300), QRect(0, 0, 1000, 700));
    QCOMPARE(place, expected);
    // In every row the place stays clear of the person panel.
    QVERIFY(!place.intersects(person));
  }

  void peopleChosenInTheAlternateWindowStayThere() {
    // The main history count is kept to show that the alternate window's navigation adds nothing
    // to it.
    const int mainHistory = f->session.Main().History().Count();
    f->ShowAlternate("I9");
    TfrmAltInd* alt = f->alt;
    f->DoubleClickLine(alt, "lbxChildren", 0);
    QCOMPARE(f->Name(alt), QStringLiteral("George Walker (I10)"));
    // Double-clicking the father field moves the alternate window from George to his father
    // William.
    QTest::mouseDClick(TwoWindows::Find<QLineEdit>(alt, "edtFather"), Qt::LeftButton);
    QCOMPARE(f->Name(alt), QStringLiteral("William Walker (I9)"));
    QCOMPARE(f->Name(&f->main), QStringLiteral("Henry Walker (I1)"));
    QCOMPARE(f->session.CurrentPerson(), &f->Person("I1"));

    // Back walks the alternate window's history only.
    QVERIFY(f->Enabled(alt, "btnHistBack"));
    f->Click("btnHistBack");
    QCOMPARE(f->Name(alt), QStringLiteral("George Walker (I10)"));
    f->Click("btnHistBack");
    QCOMPARE(f->Name(alt), QStringLiteral("William Walker (I9)"));
    QVERIFY(!f->Enabled(alt, "btnHistBack"));
    QVERIFY(f->Enabled(alt, "btnHistForw"));

    // William's siblings are his father Henry's children.
    QVERIFY(f->Enabled(alt, "btnSibPrev"));
    f->Click("btnSibNext");
    QCOMPARE(f->Name(alt), QStringLiteral("Mary Walker (I11)"));
    QVERIFY(!f->Enabled(alt, "btnSibNext"));
    QCOMPARE(f->Name(&f->main), QStringLiteral("Henry Walker (I1)"));
    QCOMPARE(f->session.Main().History().Count(), mainHistory);
  }

  void listsOfTheAlternateWindowAreNotColoured() {
    // "clAqua" is expected to appear as Qt::cyan in the main window's list.
    f->session.ColorCodes[4].BackColor = "clAqua";
    f->Person("I4").ColorCode = 4;
    f->session.RefreshAllViews();
    f->ShowAlternate("I1");
    auto* mainSpouses = TwoWindows::Find<QListWidget>(&f->main, "lbxSpouses");
    auto* altSpouses = TwoWindows::Find<QListWidget>(f->alt, "lbxSpouses");
    QCOMPARE(mainSpouses->item(0)->background().color(), QColor(Qt::cyan));
    QCOMPARE(altSpouses->item(0)->text(), mainSpouses->item(0)->text());
    // The alternate item carries no background data at all, not merely a different colour.
    QVERIFY(!altSpouses->item(0)->data(Qt::BackgroundRole).isValid());
    // The name field follows the colour code in both windows.
    f->ShowAlternate("I4");
    QCOMPARE(TwoWindows::Find<QLineEdit>(f->alt, "edtName")->palette().color(QPalette::Base),
             QColor(Qt::cyan));
  }

  void reopeningWithTheSamePersonStartsWithoutHistory() {
    f->ShowAlternate("I9");
    f->ShowAlternate("I10");
    QVERIFY(f->Enabled(f->alt, "btnHistBack"));
    // The QPointer watches the closed window. QTRY_VERIFY waits because the window is deleted
    // after close returns, not during it.
    QPointer<TfrmAltInd> closed = f->alt.data();
    QSignalSpy closing(closed.data(), &TfrmAltInd::closed);
    QVERIFY(closed->close());
    QCOMPARE(closing.count(), 1);
    // Closing marks the alternate navigator as no longer open.
    QVERIFY(!f->session.Alternate().WindowOpen());
    QTRY_VERIFY(!closed);

    // George was the person shown at close. Reopening with him starts with both history buttons
    // disabled.
    f->ShowAlternate("I10");
    QCOMPARE(f->Name(f->alt), QStringLiteral("George Walker (I10)"));
    QVERIFY(!f->Enabled(f->alt, "btnHistBack"));
    QVERIFY(!f->Enabled(f->alt, "btnHistForw"));
    // The re-shown person is not in the new history: the first different
    // one starts it.
    f->ShowAlternate("I9");
    QVERIFY(!f->Enabled(f->alt, "btnHistBack"));
    f->ShowAlternate("I11");
    QVERIFY(f->Enabled(f->alt, "btnHistBack"));
    f->Click("btnHistBack");
    QCOMPARE(f->Name(f->alt), QStringLiteral("William Walker (I9)"));
  }

  void shadeButtonRollsTheWindowUpAndDown() {
    f->ShowAlternate("I1");
    TfrmAltInd* alt = f->alt;
    // A set size lets the test check that unrolling restores the height of exactly 520.
    alt->resize(500, 520);
    auto* shade = TwoWindows::Find<QToolButton>(alt, "btnShade");
    auto* name = TwoWindows::Find<QLineEdit>(alt, "edtName");
    QVERIFY(name->isVisible());
    QTest::mouseClick(shade, Qt::LeftButton);
    QVERIFY(alt->RolledUp());
    QVERIFY(!name->isVisible());
    QVERIFY(alt->height() < 100);
    QTest::mouseClick(shade, Qt::LeftButton);
    QVERIFY(!alt->RolledUp());
    QVERIFY(name->isVisible());
    QCOMPARE(alt->height(), 520);
  }

  void markerButtonsAndCopyActOnTheAlternatePerson() {
    f->ShowAlternate("I9");
    std::vector<std::pair<PersonCommand, kx::JInd*>> commands;
    // The hook records each command together with the person it was given.
    f->alt->Panel().OnPersonCommand = [&](PersonCommand command, kx::JInd& who) {
      commands.emplace_back(command, &who);
      return true;
    };
    f->Click("btnTag");
    f->Click("btnBkmark");
    QCOMPARE(commands.size(), std::size_t(2));
    QCOMPARE(commands[0].first, PersonCommand::ToggleTag);
    QCOMPARE(commands[1].first, PersonCommand::ToggleBookmark);
    // Both commands went to William, the alternate window's person.
    QCOMPARE(commands[1].second, &f->Person("I9"));

    f->ShowAlternate("I2");
    auto* born = TwoWindows::Find<QLabel>(f->alt, "txtBorn");
    // A context menu event sent straight to the born label opens the window's pmuCopy menu. Copy
    // puts the label's text on the clipboard, trailing space included.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            born->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(born, &event);
    auto* menu = TwoWindows::Find<QMenu>(f->alt, "pmuCopy");
    menu->findChild<QAction*>("pmiCopy")->trigger();
    menu->hide();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1770 "));
  }

  void toDoItemsOfTheAlternateWindowBelongToItsPerson() {
    f->ShowAlternate("I9");
    TfrmAltInd* alt = f->alt;
    TwoWindows::Find<QTabWidget>(alt, "PageControl1")->setCurrentIndex(5);
    auto* edit = TwoWindows::Find<QLineEdit>(alt, "edtToDoItem");
    // Add focuses the edit box, and Return files the item under the alternate person, I9.
    QTest::mouseClick(TwoWindows::Find<QPushButton>(alt, "btnToDoAdd"), Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "Ask about George");
    QTest::keyClick(edit, Qt::Key_Return);
    const auto& items = f->pipeline.GetModel().ToDoItems;
    QCOMPARE(items.Count(), 1);
    QCOMPARE(items.Item(0)->PersonID.view(), std::string_view("I9"));
    QCOMPARE(TwoWindows::Find<QListWidget>(alt, "lbxToDoList")->count(), 1);
    // Henry's list in the main window stays empty.
    QCOMPARE(TwoWindows::Find<QListWidget>(&f->main, "lbxToDoList")->count(), 0);

    // With the current person in both windows, a check in the alternate
    // window shows in the main window too.
    auto item = std::make_unique<kx::TToDoItem>();
    item->PersonID = "I1";
    item->Text = "Find the will";
    // AddItem takes the released pointer, so the unique_ptr no longer owns the item.
    f->pipeline.GetModel().ToDoItems.AddItem("I1", item.release());
    f->ShowAlternate("I1");
    f->session.RefreshAllViews();
    auto* mainList = TwoWindows::Find<QListWidget>(&f->main, "lbxToDoList");
    QCOMPARE(mainList->item(0)->checkState(), Qt::Unchecked);
    TwoWindows::Find<QListWidget>(f->alt, "lbxToDoList")->item(0)->setCheckState(Qt::Checked);
    // QTRY_COMPARE polls because the main list may take its change some time after the check is
    // set.
    QTRY_COMPARE(mainList->item(0)->checkState(), Qt::Checked);
    // Item 1 is Henry's, added after William's item.
    QVERIFY(items.Item(1)->Done);
    QCOMPARE(items.Item(1)->Checked.view(), std::string_view("2024101"));
  }
};

QTEST_MAIN(TestAltWindow)
#include "tst_altwindow.moc"
