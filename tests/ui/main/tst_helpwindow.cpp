// The program's help: the shipped pages at every context number, F1 in the
// windows and dialogs, and the pages' own links and pictures.

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/MainMenus.h"
#include "ui/textview/TextViewers.h"
#include "ui/textview/TfrmTextView.h"
#include "ui/widgets/HelpKey.h"
#include "ui/widgets/HelpWindow.h"

using kx::ui::HelpWindow;
using kx::ui::MenuItem;

namespace {

// The help pages shipped with the source tree. initTestCase points HelpWindow at this folder.
const QString kHelp = KINVEX_SOURCE_DIR "/help";
const QString kFamily = KINVEX_TEST_DATA "/mainwindow/family.ged";

// Prefers a visible top-level help window. Otherwise it falls back to a help window parented to
// owner, which findChild returns whether it is visible or not. Returns nullptr when neither is
// found.
HelpWindow* ShownHelp(QWidget* owner = nullptr) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* help = qobject_cast<HelpWindow*>(top); help && help->isVisible()) return help;
  return owner ? owner->findChild<HelpWindow*>() : nullptr;
}

} // namespace

// Unlike the debug-menu test, this fixture holds no window of its own. f1InWindowsAndDialogs opens
// its own copies of the files.
class TestHelpWindow : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    // The folder must be set before any ShowContext call. HelpKey::Install runs once for the whole
    // run, which the F1 test later relies on.
    HelpWindow::SetFolder(kHelp);
    kx::ui::HelpKey::Install();
  }

  // Each row pairs a context number with its page and the title suffix. Context 0 and an unknown
  // number such as 4711 both fall back to index.html.
  void contextNumbers_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("help topics") << 30 << "index.html"
                                 << "Kinvex Help";
    QTest::newRow("browser") << 110 << "browser.html"
                             << "The browser";
    QTest::newRow("find people") << 160 << "find-people.html"
                                 << "Find People";
    QTest::newRow("find by id") << 170 << "find-by-id.html"
                                << "Find by ID and Go to Bookmark";
    QTest::newRow("find text") << 200 << "find-text.html"
                               << "Find Text";
    QTest::newRow("start up") << 490 << "prefs-startup.html"
                              << "Preferences: Start Up";
    QTest::newRow("display") << 550 << "prefs-display.html"
                             << "Preferences: Display";
    QTest::newRow("general") << 570 << "prefs-general.html"
                             << "Preferences: General";
    QTest::newRow("reports") << 580 << "prefs-reports.html"
                             << "Preferences: Reports";
    QTest::newRow("export") << 590 << "prefs-export.html"
                            << "Preferences: Export";
    QTest::newRow("none: the default topic") << 0 << "index.html"
                                             << "Kinvex Help";
    QTest::newRow("unknown: the default topic") << 4711 << "index.html"
                                                << "Kinvex Help";
  }
  void contextNumbers() {
    QFETCH(int, context);
    QFETCH(QString, page);
    QFETCH(QString, title);
    // A null owner asks for the shared help window rather than one belonging to a dialog.
    HelpWindow* help = HelpWindow::ShowContext(nullptr, context);
    QCOMPARE(help->CurrentPage(), page);
    QCOMPARE(help->windowTitle(), "Kinvex Help - " + title);
    QVERIFY(help->isVisible());
    // One help window serves every request outside a dialog.
    QCOMPARE(HelpWindow::ShowContext(nullptr, 30), help);
  }

  // Every page that a window or context leads to exists, and every link and
  // picture of every page leads somewhere.
  void pagesAreWhole() {
    // Gathers the start page, the page of every context number from the data table, and the page
    // of every listed window, then checks that each exists on disk.
    QStringList pages = {HelpWindow::StartPage()};
    for (int context : {30, 110, 160, 170, 200, 490, 550, 570, 580, 590})
      pages << HelpWindow::PageOfContext(context);
    for (const char* window :
         {"TmainKXform", "frmAltInd", "TfrmTree2", "TfrmTextView", "TfrmFind", "TfrmFindID",
          "TfrmFindText", "TfrmFindBrowse", "TTextFindDialog", "TRelFinder", "TfrmSpouseSelect",
          "TInfoForm", "TPrefs", "TfrmColorCode", "AboutBox", "TfrmExport", "frmHelp"}) {
      const QString page = HelpWindow::PageOfWindow(window);
      // Every listed window must have a page of its own, not just the start page.
      QVERIFY2(page != HelpWindow::StartPage(), window);
      pages << page;
    }
    for (const QString& page : pages)
      QVERIFY2(QFile::exists(kHelp + "/" + page), qPrintable(page));
    const QRegularExpression reference("(?:href|src)=\"([^\"#:]+)\"");
    // The iterator is not recursive, so only .html files directly in the help folder are scanned.
    QDirIterator it(kHelp, {"*.html"});
    int count = 0;
    while (it.hasNext()) {
      QFile file(it.next());
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(file.readAll());
      QVERIFY2(html.contains("<title>"), qPrintable(file.fileName()));
      for (auto m = reference.globalMatch(html); m.hasNext();) {
        const QString target = m.next().captured(1);
        QVERIFY2(QFile::exists(kHelp + "/" + target),
                 qPrintable(file.fileName() + " -> " + target));
      }
      ++count;
    }
    // Requiring at least 20 pages stops a wrong or empty folder from passing the loop with nothing
    // checked.
    QVERIFY(count >= 20);
  }

  // A relative link navigates inside the help window. The https link goes to the opener hook. Back
  // then returns from find-text.html to index.html.
  void linksStayAndTheWebGoesOut() {
    QList<QUrl> opened;
    const auto old = kx::ui::ShellOpen::SetOpener([&opened](const QUrl& url) {
      opened << url;
      return true;
    });
    HelpWindow* help = HelpWindow::ShowContext(nullptr, 30);
    emit help->Browser()->anchorClicked(QUrl("find-text.html"));
    QCOMPARE(help->CurrentPage(), QString("find-text.html"));
    emit help->Browser()->anchorClicked(QUrl("https://www.kinvex.org"));
    QCOMPARE(opened, QList<QUrl>{QUrl("https://www.kinvex.org")});
    help->findChild<QPushButton*>("btnHelpBack")->click();
    QCOMPARE(help->CurrentPage(), QString("index.html"));
    kx::ui::ShellOpen::SetOpener(old);
  }

  void missingPagesSaySo() {
    // Points the help at a folder that does not exist. The real folder is restored afterwards,
    // because f1InWindowsAndDialogs, declared later, needs the real pages.
    HelpWindow::SetFolder(QDir::tempPath() + "/no-such-help-folder");
    HelpWindow* help = HelpWindow::ShowContext(nullptr, 30);
    QVERIFY(help->Browser()->toPlainText().contains("The help pages were not found."));
    HelpWindow::SetFolder(kHelp);
  }

  void f1InWindowsAndDialogs() {
    kx::test::WindowOnCopy copy;
    QVERIFY(copy.OpenCopy(kFamily));
    TmainKXformChecks(*copy.w);

    // A modal dialog: the help is its own, usable while it waits.
    QString page;
    bool owned = false;
    // The callback must be registered before the menu item fires, because a modal dialog blocks
    // the trigger until it closes.
    kx::test::WhenDialogShows([&](QWidget& dialog) {
      // F1 is sent only once the dialog is the active window. QTRY_VERIFY keeps polling until the
      // window system has made it active.
      QApplication::setActiveWindow(&dialog);
      QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
      QTRY_VERIFY(QApplication::activeWindow() == &dialog);
      QTest::keyClick(focus, Qt::Key_F1);
      // Finding the help window as a child of the dialog shows that the dialog owns it. The
      // modality check confirms it stays usable while the dialog waits.
      if (auto* help = dialog.findChild<HelpWindow*>()) {
        page = help->CurrentPage();
        owned = help->isVisible() && !help->isModal();
      }
      dialog.close();
    });
    MenuItem(*copy.w, "mnToolsRelationship")->trigger();
    QCOMPARE(page, QString("relationship-finder.html"));
    QVERIFY(owned);

    // A tool window of the main window has its own page.
    kx::test::WindowOnCopy notes;
    // mnNoteViewer is disabled for family.ged, so the note viewer is opened on a copy of
    // sample.ged instead.
    QVERIFY(notes.OpenCopy(KINVEX_SOURCE_DIR "/examples/sample.ged"));
    MenuItem(*notes.w, "mnNoteViewer")->trigger();
    QWidget* viewer = notes.w->Viewers().OpenViewer();
    QVERIFY(viewer);
    QApplication::setActiveWindow(viewer->window());
    QTRY_VERIFY(QApplication::activeWindow() == viewer->window());
    // Sends F1 to the focused widget if there is one, otherwise to the viewer itself.
    QWidget* inside = QApplication::focusWidget() ? QApplication::focusWidget() : viewer;
    QTest::keyClick(inside, Qt::Key_F1);
    QVERIFY(ShownHelp());
    QCOMPARE(ShownHelp()->CurrentPage(), QString("text-viewer.html"));
    ShownHelp()->close();

    // The find dialogs' Help buttons show their topics.
    page.clear();
    kx::test::WhenDialogShows([&](QWidget& dialog) {
      kx::test::Click(dialog, "btnHelp");
      if (auto* help = dialog.findChild<HelpWindow*>()) page = help->CurrentPage();
      dialog.close();
    });
    MenuItem(*copy.w, "mnFind2")->trigger();
    QCOMPARE(page, QString("find-people.html"));

    // A page of a dialog may ask for a context number of its own.
    QDialog dialog(copy.w.get());
    // The dialog is named TPrefs, and the helpContext property of 580 sits on an ancestor of the
    // focused edit. F1 must then open prefs-reports.html, the page that contextNumbers maps to
    // 580.
    dialog.setObjectName("TPrefs");
    auto* pageWidget = new QWidget(&dialog);
    pageWidget->setProperty("helpContext", 580);
    auto* edit = new QLineEdit(pageWidget);
    (new QVBoxLayout(&dialog))->addWidget(pageWidget);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_F1);
    // Passing the dialog lets the lookup find a help window the dialog owns even when no top-level
    // help window is visible.
    HelpWindow* help = ShownHelp(&dialog);
    QVERIFY(help);
    QCOMPARE(help->CurrentPage(), QString("prefs-reports.html"));
  }

private:
  // F1 is the shortcut of Help Topics, which opens index.html. The window is closed afterwards so
  // that ShownHelp later finds the text viewer's help and not this one.
  void TmainKXformChecks(kx::ui::TmainKXform& w) {
    QCOMPARE(MenuItem(w, "mnHelpTopics")->shortcut(), QKeySequence(Qt::Key_F1));
    MenuItem(w, "mnHelpTopics")->trigger();
    HelpWindow* help = ShownHelp();
    QVERIFY(help);
    QCOMPARE(help->CurrentPage(), QString("index.html"));
    help->close();
  }
};

// Runs initTestCase, then every private slot in declaration order, with the data rows of each
// _data slot in turn.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
