// The hidden Debug menu as its user meets it: revealed by its code typed
// with Alt held (through the window's own key handling), then each item:
// the level switches, viewing and clearing the log, editing the settings
// file and the dump of every loaded object.

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "services/base/DebugLog.h"
#include "services/base/Settings.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/desktop/ExternalPrograms.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/MainMenus.h"
#include "ui/widgets/QtFrontEnd.h"

using kx::DebugLog;
using kx::ui::Menu;
using kx::ui::MenuItem;

namespace {

// The GEDCOM file that init opens through OpenCopy before every test, so each test starts with a
// freshly opened window.
const QString kFamily = KINVEX_TEST_DATA "/mainwindow/family.ged";

// The text of the next message box, answered with OK.
void AnswerNextMessage(QString* text) {
  // The zero-delay timer fires once the triggering call is inside the modal box's own event loop.
  // It must be armed before the trigger, because the trigger does not return until the box is
  // closed.
  QTimer::singleShot(0, [text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A failed QVERIFY here returns only from the lambda, not from the test function, though the
    // failure is still recorded.
    QVERIFY(box);
    *text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
}

// Returns the text "<no file>" when the file cannot be read. A missing log then fails comparisons
// such as clearLog's check for an empty array, instead of passing as empty.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

} // namespace

// The window w, its folder dir, OpenCopy and Path all come from WindowOnCopy. The test adds only
// the log folder and the menu helpers.
class TestDebugMenu : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  // The program's log lives in $TMPDIR, fixed when it is first used.
  QTemporaryDir temp;
  QString logPath() const { return temp.filePath("Kinvex.log"); }

  // Finds the action by its object name through MenuItem and fires it directly, without opening
  // any menu.
  void trigger(const char* item) { MenuItem(*w, item)->trigger(); }
  // Arms the message answerer first, then triggers the item, and returns whatever text the message
  // box showed.
  QString message(const char* item) {
    QString text;
    AnswerNextMessage(&text);
    trigger(item);
    return text;
  }
  // The letters are typed with Alt into the edtName box, so they pass through the window's own key
  // handling just as a user's keys would. Every test needs this, because the Debug menu starts
  // hidden.
  void revealMenu() {
    QWidget* name = w->findChild<QLineEdit*>("edtName");
    name->setFocus();
    for (Qt::Key key : {Qt::Key_W, Qt::Key_E, Qt::Key_M, Qt::Key_T})
      QTest::keyClick(name, key, Qt::AltModifier);
    QVERIFY(MenuItem(*w, "mnDebug")->isVisible());
  }

private slots:
  void initTestCase() {
    // TMPDIR must be set before DebugLog::Instance is first touched. The comparison on the next
    // line then proves that the log path was taken from this folder.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    QCOMPARE(QString::fromStdString(DebugLog::Instance().LogPath()), logPath());
  }
  void init() {
    QVERIFY(OpenCopy(kFamily));
    // Removes any log left by the previous test, so each test begins with no log file. viewLog's
    // first message depends on this.
    QFile::remove(logPath());
    revealMenu();
  }
  void cleanup() {
    // Switching logging off first means the next test starts at level 0. The window is then
    // destroyed before its folder.
    trigger("mnDebugOff");
    w.reset();
    dir.reset();
  }

  // Medium sets level 2. Moving to Verbose keeps the same file, so the level-2 line survives. Off
  // closes the file and sets level 0. Quiet then opens a new file, and the old line is gone from
  // it.
  void levelsKeepTheFileUntilOff() {
    DebugLog& log = DebugLog::Instance();
    trigger("mnDebugMed");
    QVERIFY(log.LogOpen());
    QCOMPARE(log.LogLevel(), 2);
    log.Log(2, "kept line");
    trigger("mnDebugVerbose");
    // The log is still open when this read happens, so the line must already have been written out
    // to the file.
    QVERIFY(FileBytes(logPath()).contains("kept line"));
    // The submenu checks the current level as it opens.
    emit Menu(*w, "mnDebugLevel")->aboutToShow();
    QVERIFY(MenuItem(*w, "mnDebugVerbose")->isChecked());
    trigger("mnDebugOff");
    QVERIFY(!log.LogOpen());
    QCOMPARE(log.LogLevel(), 0);
    trigger("mnDebugQuiet"); // on again: a new file
    QVERIFY(!FileBytes(logPath()).contains("kept line"));
  }

  void viewLog() {
    // No log exists yet, because init removed it, so the item only shows a message.
    QCOMPARE(message("mnViewLog"), QString("No Log File has been created."));
    trigger("mnDebugQuiet");
    QList<QUrl> opened;
    // SetOpener returns the previous opener, which is put back right after the trigger. This hook
    // catches the file URL instead of launching a viewer.
    const auto old = kx::ui::ShellOpen::SetOpener([&opened](const QUrl& url) {
      opened << url;
      return true;
    });
    trigger("mnViewLog");
    kx::ui::ShellOpen::SetOpener(old);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(logPath())});
  }

  // Clearing the log is run once with logging switched off and once with it still on.
  void clearLog_data() {
    QTest::addColumn<bool>("loggingOn");
    QTest::newRow("logging off") << false;
    QTest::newRow("logging on") << true;
  }
  void clearLog() {
    QFETCH(bool, loggingOn);
    DebugLog& log = DebugLog::Instance();
    trigger("mnDebugQuiet");
    log.Log(1, "old line");
    if (!loggingOn) trigger("mnDebugOff");
    QVERIFY(FileBytes(logPath()).contains("old line"));
    // In both rows the file remains but ends up empty. The logging state is left as it was: level
    // 1 (Quiet) if on, 0 if off.
    trigger("mnClearLog");
    QCOMPARE(FileBytes(logPath()), QByteArray());
    QCOMPARE(log.LogOpen(), loggingOn);
    QCOMPARE(log.LogLevel(), loggingOn ? 1 : 0);
  }

  void editSettingsFile() {
    // Path comes from WindowOnCopy. The settings file does not exist before it is saved, so the
    // first attempt only reports that.
    QVERIFY(!QFile::exists(Path("Kinvex.ini")));
    QCOMPARE(message("mnEditINI"), QString("Cannot find INI file."));
    w->GetSettings().SetSetting("Editor", "/bin/true");
    w->GetSettings().SaveSettings();
    QList<kx::ui::ProgramStart> started;
    // The starter hook records each program start instead of running it. Exactly one start is
    // expected, with the settings file as its only argument.
    const auto old = kx::ui::ExternalPrograms::SetStarter([&started](const auto& start) {
      started << start;
      return true;
    });
    trigger("mnEditINI");
    kx::ui::ExternalPrograms::SetStarter(old);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0].program, QString("/bin/true"));
    QCOMPARE(started[0].arguments, QStringList{Path("Kinvex.ini")});
  }

  // With logging off the dump still goes to the file, which is closed
  // again after it.
  void dumpAllObjects() {
    // Only Info-kind status lines are collected, so messages of other kinds do not disturb the
    // expected two-step sequence.
    QStringList statuses;
    connect(&w->FrontEnd(), &kx::ui::QtFrontEnd::statusLine, this,
            [&statuses](kx::StatusKind kind, const QString& text) {
              if (kind == kx::StatusKind::Info) statuses << text;
            });
    trigger("mnDebugDumpAll");
    QCOMPARE(statuses, (QStringList{"Dumping...", "Done."}));
    QVERIFY(!DebugLog::Instance().LogOpen());
    QCOMPARE(DebugLog::Instance().LogLevel(), 0);
    // The file uses CRLF line ends, so splitting on '\n' leaves a '\r' on each line. The text
    // after the final newline becomes an empty last element, which is why the closing banner is
    // checked at size()-2.
    const QList<QByteArray> lines = FileBytes(logPath()).split('\n');
    QVERIFY(lines.size() > 10);
    QVERIFY(lines.first().endsWith(": ========  DEBUG DUMP FOLLOWS ===========\r"));
    QVERIFY(lines[1].endsWith(": --------------People------------\r"));
    QVERIFY(lines[2].contains(": >")); // the first person of the navigation list
    // The Notes header is searched for in the whole text, because its line number depends on how
    // many people were dumped before it.
    QVERIFY(FileBytes(logPath()).contains(": --------------Notes------------\r\n"));
    QVERIFY(lines[lines.size() - 2].endsWith(": ========  DEBUG DUMP COMPLETE ===========\r"));
  }

  void threeItemsAreStillToCome() {
    // Each of the three unfinished items must answer with the same message.
    for (const char* item : {"mbDebugWin", "mnTraceGED", "mnTraceSR"})
      QCOMPARE(message(item), QString("This feature is not yet available."));
  }
};

// Runs initTestCase once, then init, one test and cleanup in turn for each private slot, in the
// order they are declared.
QTEST_MAIN(TestDebugMenu)
#include "tst_debugmenu.moc"
