// Where Tree 2 and the text viewer open and stay, on a 1600 x 1000 screen:
// beside the main window where there is room, never over its menu bar or
// person panel; the place the user gives them kept for the run and in the
// settings; Escape closes them. And the lower tabs and the tree pane at the
// window's usual size. Over the invented family of tests/data/ui.

#include <QHeaderView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "gedcom/session/FileSession.h"
#include "tests/ui/support/OffscreenScreen.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/ToolWindows.h"
#include "ui/textview/TextViewers.h"
#include "ui/textview/TfrmTextView.h"
#include "ui/treeview/TfrmTree2.h"
#include "ui/treeview/TreeViewPane.h"
#include "ui/treeview/TreeViews.h"

using kx::ui::TmainKXform;

namespace {

const QString kFamily = KINVEX_TEST_DATA "/ui/family.ged";
const QString kDeep = KINVEX_TEST_DATA "/ui/deeptree.ged";

QRect GlobalRect(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// Tree 2 of Henry and the note viewer, both shown.
struct ToolsShown {
  QPointer<kx::ui::TfrmTree2> tree2;
  QPointer<kx::ui::TfrmTextView> viewer;
};

ToolsShown ShowTools(TmainKXform& w) {
  w.Trees().MakeTree2Root("I1");
  ToolsShown shown{w.Trees().Tree2Window(), nullptr};
  if (!QTest::qWaitFor([&] { return shown.tree2->isVisible(); })) qFatal("no Tree 2");
  w.Viewers().ShowNote(nullptr);
  shown.viewer = w.Viewers().OpenViewer();
  if (!shown.viewer || !shown.viewer->isVisible()) qFatal("no viewer");
  QTest::qWait(20); // the places are given again once the windows are mapped
  return shown;
}

} // namespace

class TestToolWindows : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  QString Setting(const char* key) const { return w->GetSettings().GetSetting(key).c_str(); }

private slots:
  void cleanup() { QVERIFY(Finish()); }

  // Maximized (no settings: the first start) and a normal window with the
  // screen's right part free.
  void toolWindowsKeepClearOfTheMainWindow_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("beside");
    QTest::newRow("maximized") << QByteArray() << false;
    QTest::newRow("normal") << QByteArray("WindowState=0\r\nLeft=0\r\nTop=0\r\nWidth=1000\r\n"
                                          "Height=800\r\n")
                            << true;
  }
  void toolWindowsKeepClearOfTheMainWindow() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, beside);
    QVERIFY(OpenCopy(kFamily, settings));
    const ToolsShown tools = ShowTools(*w);
    const QRect menu = GlobalRect(w->menuBar());
    const QRect person = GlobalRect(w->findChild<QWidget*>("pnlLeft"));
    const QRect screen = w->screen()->availableGeometry();
    for (QWidget* tool :
         {static_cast<QWidget*>(tools.tree2), static_cast<QWidget*>(tools.viewer)}) {
      const QRect frame = tool->frameGeometry();
      const QByteArray where = tool->objectName().toLatin1() + " at " +
                               QByteArray::number(frame.x()) + "," + QByteArray::number(frame.y());
      QVERIFY2(!frame.intersects(menu), where);
      QVERIFY2(!frame.intersects(person), where);
      QVERIFY2(screen.contains(frame), where);
      if (beside) QVERIFY2(!frame.intersects(w->frameGeometry()), where);
    }
    // Room enough below Tree 2: the viewer does not hide it.
    QVERIFY(!tools.viewer->frameGeometry().intersects(tools.tree2->frameGeometry()));
  }

  void placeIsKeptForTheRunAndInTheSettings() {
    QVERIFY(OpenCopy(kFamily));
    ToolsShown tools = ShowTools(*w);
    tools.tree2->move(1150, 80);
    tools.viewer->move(1100, 420);
    tools.viewer->resize(450, 400);
    const QRect tree2 = tools.tree2->frameGeometry(), viewer = tools.viewer->frameGeometry();

    // Escape closes both: Tree 2 hides, the viewer goes.
    QTest::keyClick(tools.tree2->findChild<QTreeView*>("tvTree2"), Qt::Key_Escape);
    QVERIFY(!tools.tree2->isVisible());
    QPlainTextEdit* text = tools.viewer->findChild<QPlainTextEdit*>("memContents");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Escape);
    QTRY_VERIFY(!tools.viewer);

    tools = ShowTools(*w);
    QCOMPARE(tools.tree2->frameGeometry(), tree2);
    QCOMPARE(tools.viewer->frameGeometry(), viewer);
    QVERIFY(w->close());
    w.reset();

    ShowWindow();
    QCOMPARE(Setting("Tree2WinLeft"), QString::number(tree2.x()));
    QCOMPARE(Setting("ViewerWinHeight"), QString::number(viewer.height()));
    QVERIFY(w->OpenGedcomFile(gedcom));
    tools = ShowTools(*w);
    QCOMPARE(tools.tree2->frameGeometry(), tree2);
    QCOMPARE(tools.viewer->frameGeometry(), viewer);
  }

  // A place on a screen that is no longer there is not used.
  void placeOffTheScreenIsNotUsed() {
    QVERIFY(OpenCopy(kFamily, "Tree2WinLeft=5000\r\nTree2WinTop=100\r\nTree2WinWidth=380\r\n"
                              "Tree2WinHeight=500\r\n"));
    const ToolsShown tools = ShowTools(*w);
    QVERIFY(w->screen()->availableGeometry().contains(tools.tree2->frameGeometry()));
  }

  void lowerTabsShowAllSixAtTheUsualSizes_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("maximized") << QByteArray();
    QTest::newRow("the form's size")
        << QByteArray("WindowState=0\r\nLeft=0\r\nTop=0\r\nWidth=1100\r\nHeight=760\r\n");
  }
  void lowerTabsShowAllSixAtTheUsualSizes() {
    QFETCH(QByteArray, settings);
    QVERIFY(CopyFixtures({kFamily}, settings));
    ShowWindow();
    w->StartWith({gedcom});
    QTabBar* bar = w->findChild<QTabWidget*>("PageControl1")->tabBar();
    QTRY_VERIFY(bar->isVisible() && bar->rect().contains(bar->tabRect(5)));
    QTest::qWait(1100); // the window's layout has settled
    // The attachments tab shows for a person with attachments.
    w->findChild<QTabWidget*>("PageControl1")->setTabVisible(4, true);
    QTRY_VERIFY(bar->rect().contains(bar->tabRect(4)));
    for (int i = 0; i < 6; ++i)
      QVERIFY2(bar->rect().contains(bar->tabRect(i)),
               qPrintable(QString("%1 at %2, bar %3 wide, %4 wanted")
                              .arg(bar->tabText(i))
                              .arg(bar->tabRect(i).x())
                              .arg(bar->width())
                              .arg(bar->sizeHint().width())));
  }

  // A pedigree deeper than the pane is wide scrolls sideways.
  void deepTreeScrollsSideways() {
    QVERIFY(OpenCopy(kDeep, "WindowState=0\r\nLeft=0\r\nTop=0\r\nWidth=900\r\nHeight=700\r\n"));
    auto* view = w->findChild<QTreeView*>("tvTree");
    auto* split = w->findChild<QSplitter*>("vSplitter");
    split->setSizes({700, 200});
    w->Trees().MakeTreeRoot("I1");
    QTRY_VERIFY(view->model()->rowCount() > 0);
    view->expandAll();
    QTRY_VERIFY(view->columnWidth(0) > view->viewport()->width());
    QTRY_VERIFY(view->horizontalScrollBar()->maximum() > 0);
    // The deepest name is not cut: its text fits in the column.
    QModelIndex deepest = view->model()->index(0, 0);
    int depth = 0;
    while (view->model()->rowCount(deepest) > 0) {
      deepest = view->model()->index(0, 0, deepest);
      ++depth;
    }
    QVERIFY(depth >= 10);
    view->scrollTo(deepest);
    QTest::qWait(20);
    const QRect line = view->visualRect(deepest);
    const int text = view->fontMetrics().horizontalAdvance(deepest.data().toString());
    QVERIFY2(line.left() + view->horizontalScrollBar()->value() + text <= view->columnWidth(0),
             qPrintable(deepest.data().toString()));
  }
};

KINVEX_TEST_MAIN_ON_SCREEN(TestToolWindows, 1600, 1000, 1)
#include "tst_toolwindows.moc"
