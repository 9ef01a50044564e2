// The main window as a user meets it: start, open, browse, the menus, the
// language, the recent files, a second copy's hand-over and exit.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "services/base/Settings.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/panel/TfrmAltInd.h"
#include "ui/widgets/QtText.h"

using kx::ui::MenuItem;
using kx::ui::TmainKXform;

namespace {

// The same five-person family file is used throughout. Several tests rely on its IDs: I1, I2, I3,
// I4 and I10.
const QString kFamily = KINVEX_TEST_DATA "/mainwindow/family.ged";

// Builds a NUL-separated list of arguments ending in an extra NUL. For example, {"I4", "f.ged"}
// gives "I4\0f.ged\0\0". Each argument goes through QFile::encodeName.
QByteArray Block(const QStringList& args) {
  QByteArray block;
  for (const QString& arg : args)
    block += QFile::encodeName(arg) + '\0';
  return block + '\0';
}

// Answers the next message box with the given button and keeps its text.
void AnswerNextMessage(QMessageBox::StandardButton button, QString* text = nullptr) {
  // The lambda copies button and the text pointer by value. The string that text points to must
  // therefore outlive the modal box.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    if (text) *text = box->text();
    box->button(button)->click();
  });
}

} // namespace

// init gives every test a new QTemporaryDir. Replacing the unique_ptr deletes the previous folder,
// so no settings carry over from one test to the next.
class TestMainWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir;
  QString iniPath() const { return dir->filePath("Kinvex.ini"); }
  // Writes the [USERSETTINGS] header and then the caller's lines, which must end in CRLF
  // themselves. The text is written as Latin-1.
  void writeIni(const QString& lines) {
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("[USERSETTINGS]\r\n" + lines).toLatin1());
  }
  std::unique_ptr<TmainKXform> makeWindow() { return kx::test::ShowMainWindow(iniPath()); }
  // Looks for a line edit first, then a label. A missing control returns a placeholder that names
  // it, so comparisons fail with a readable value.
  static QString text(const TmainKXform& w, const char* name) {
    if (auto* edit = w.findChild<QLineEdit*>(name)) return edit->text();
    if (auto* label = w.findChild<QLabel*>(name)) return label->text();
    return "<no control " + QString(name) + ">";
  }
  // Returns the value of the first line starting with "key=", trimmed so the trailing '\r' goes.
  // For example, "LastPerson=I10\r" gives "I10". A missing file gives "<no file>" and a missing
  // key gives "<absent>".
  static QString iniValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<no file>";
    for (const QByteArray& line : file.readAll().split('\n'))
      if (line.startsWith((key + "=").toLatin1()))
        return QString::fromLatin1(line.mid(key.size() + 1)).trimmed();
    return "<absent>";
  }

private slots:
  void init() { dir = std::make_unique<QTemporaryDir>(); }

  void startsWithoutAFile() {
    auto w = makeWindow();
    // With no arguments and no settings, no file opens, so the file-dependent menus stay hidden.
    w->StartWith({});
    QCOMPARE(w->windowTitle(), QString("Kinvex"));
    QCOMPARE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
             QString("Open a GEDCOM file."));
    for (const char* menu :
         {"mnView", "mnFind", "mnTag", "mnReports", "mnTools", "mnTree", "mnTree2", "mnDebug"})
      QVERIFY2(!MenuItem(*w, menu)->isVisible(), menu);
    QVERIFY(!MenuItem(*w, "mnClose")->isEnabled());
    QCOMPARE(MenuItem(*w, "mnFile")->text(), QString("&File"));
    QCOMPARE(MenuItem(*w, "mnToolsRelationship")->shortcut(), QKeySequence("F7"));

    // Ctrl+N with no file open does not navigate; it only writes a hint on the status line.
    QTest::keyClick(w->findChild<QWidget*>("edtName"), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(text(*w, "txtStatus"), QString("Please open a file first."));
  }

  void commandLineOpensTheFileAndThePerson_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("name");
    // The arguments may name a person ID before the file. InitSort=0 orders by ID, so the file
    // alone starts at I1.
    QTest::newRow("file") << QStringList{kFamily} << QString::fromUtf8("Henri Lefèvre (I1)");
    QTest::newRow("person then file")
        << QStringList{"I4", kFamily} << QString("Paul Lef\u00e8vre (I4)");
  }
  void commandLineOpensTheFileAndThePerson() {
    QFETCH(QStringList, args);
    QFETCH(QString, name);
    writeIni("InitSort=0\r\n");
    auto w = makeWindow();
    w->StartWith(args);
    QCOMPARE(w->windowTitle(), "Kinvex - " + kFamily);
    QCOMPARE(text(*w, "edtName"), name);
    QCOMPARE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), QString("Ready."));
    for (const char* menu : {"mnView", "mnFind", "mnTag", "mnReports", "mnTools"})
      QVERIFY2(MenuItem(*w, menu)->isVisible() && MenuItem(*w, menu)->isEnabled(), menu);
    // The Tree menu is visible but disabled once a file is open.
    QVERIFY(MenuItem(*w, "mnTree")->isVisible() && !MenuItem(*w, "mnTree")->isEnabled());
    QVERIFY(MenuItem(*w, "mnClose")->isEnabled());
    QVERIFY(!MenuItem(*w, "mnNoteViewer")->isEnabled()); // the file has no notes
    QVERIFY(w->findChild<QLineEdit*>("edtUser")->isEnabled());
  }

  // A missing file or a folder: the message names what was given, and the
  // splash screen, always on top, goes before the message shows.
  void missingCommandLineFileIsReported_data() {
    QTest::addColumn<QString>("given");
    QTest::newRow("missing file") << "nowhere.ged";
    QTest::newRow("folder") << "folder.ged";
  }
  void missingCommandLineFileIsReported() {
    QFETCH(QString, given);
    // The folder is created in both rows. The missing-file row names a path that was never
    // created.
    QVERIFY(QDir(dir->path()).mkdir("folder.ged"));
    kx::ui::StartOptions options;
    options.SettingsFile = iniPath().toStdString();
    // The window is built directly from StartOptions, with only the settings file set.
    auto w = std::make_unique<TmainKXform>(options);
    w->show();
    QString message;
    bool splashShown = true;
    // The check runs while the box is showing, so it records whether the splash screen was still
    // visible at that moment.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      message = box->text();
      auto* splash = w->findChild<QDialog*>("AboutBox");
      splashShown = splash && splash->isVisible();
      box->button(QMessageBox::Ok)->click();
    });
    w->StartWith({dir->filePath(given)});
    // The message is the fixed text, a newline, and then the full path that was given.
    QCOMPARE(message, "File passed as parameter does not exist.\n" + dir->filePath(given));
    QVERIFY(!splashShown);
    QCOMPARE(text(*w, "txtStatus"), QString("File passed as parameter does not exist."));
    QCOMPARE(w->windowTitle(), QString("Kinvex"));
  }

  // A file that is not GEDCOM (here empty): the error stays on the status
  // line in red, the progress bar goes, and the file is not offered again.
  void refusedFileIsReportedAndNotRemembered() {
    const QString empty = dir->filePath("empty.ged");
    // Creates a file of zero length, which the loader refuses as empty.
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    auto w = makeWindow();
    w->StartWith({});
    QString said;
    AnswerNextMessage(QMessageBox::Ok, &said);
    QVERIFY(!w->OpenGedcomFile(empty));
    QCOMPARE(said, "The GEDCOM file is empty: " + empty);
    auto* line = w->findChild<QLabel*>("txtStatus");
    QCOMPARE(line->text(), QString("An Error occurred processing the GEDCOM file."));
    QCOMPARE(line->palette().color(QPalette::Window), QColor(Qt::red));
    QVERIFY(!w->findChild<QWidget*>("ProgressBar1")->isVisible());
    QCOMPARE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
             QString("Open a GEDCOM file."));
    QCOMPARE(w->windowTitle(), QString("Kinvex"));
    // Neither the recent-files list nor LastFile may record the refused file.
    QVERIFY(w->GetSettings().RecentFiles.empty());
    QVERIFY(w->GetSettings().GetSetting("LastFile").empty());
    // A good file after it is remembered as before.
    QVERIFY(w->OpenGedcomFile(kFamily));
    QCOMPARE(w->GetSettings().RecentFiles.size(), std::size_t(1));
  }

  // The file's encoding changes only once the file before has closed: a
  // cancelled close keeps the text of the open file as it was.
  void encodingChangesOnlyWhenTheFileBeforeCloses() {
    QFile source(kFamily);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString utf8 = dir->filePath("utf8.ged");
    QFile target(utf8);
    QVERIFY(target.open(QIODevice::WriteOnly));
    // The copy differs from the original only in its header's character-set line.
    target.write(source.readAll().replace("CHAR ANSI", "CHAR UTF-8"));
    target.close();
    auto w = makeWindow();
    w->StartWith({kFamily});
    QCOMPARE(kx::ui::CurrentFileEncoding(), kx::ui::FileEncoding::Windows1252);
    kx::FileSession& session = w->Session();
    // Tagging I1 and marking the tag list changed makes closing the file ask a question. Cancel
    // keeps the old file and its Windows-1252 encoding; No lets the close proceed, and the UTF-8
    // file opens.
    session.GetModel().Individuals.ItemOf("I1")->Tagged = true;
    session.TagListChanged = true;
    AnswerNextMessage(QMessageBox::Cancel);
    QVERIFY(!w->OpenGedcomFile(utf8));
    QCOMPARE(w->windowTitle(), "Kinvex - " + kFamily);
    QCOMPARE(kx::ui::CurrentFileEncoding(), kx::ui::FileEncoding::Windows1252);
    AnswerNextMessage(QMessageBox::No);
    QVERIFY(w->OpenGedcomFile(utf8));
    QCOMPARE(kx::ui::CurrentFileEncoding(), kx::ui::FileEncoding::Utf8);
    QVERIFY(w->CloseGedcomFile());
  }

  // The window's widgets keep references into the session: they go first,
  // while it is whole, also the focused one that a focus-out reaches.
  void teardownFreesTheWidgetsBeforeTheSession() {
    auto w = makeWindow();
    w->StartWith({kFamily});
    QApplication::setActiveWindow(w.get());
    auto* comment = w->findChild<QLineEdit*>("edtUser");
    comment->setFocus();
    QTest::keyClicks(comment, "typed");
    // Still whole when the comment box goes (freed memory under the
    // address sanitizer otherwise).
    kx::FileSession& session = w->Session();
    bool sessionWhole = false;
    // The lambda runs during w.reset(), when the comment box is destroyed. The session reference
    // was taken before the reset.
    QObject::connect(comment, &QObject::destroyed, [&] { sessionWhole = session.FileOpen(); });
    w.reset();
    QVERIFY(sessionWhole);
  }

  void navigationAndHistoryByKeyboard() {
    // InitSort=0 orders by ID: I1, I2, I3, I4, I10. Ctrl+N goes from 1 to 2 of 5. Ctrl+P twice
    // goes from 2 to 1, then wraps to 5, which is I10. The history then holds I1, I2, I1, I10, so
    // Alt+Left gives I1 and Alt+Right gives I10 again.
    writeIni("InitSort=0\r\n");
    auto w = makeWindow();
    w->StartWith({kFamily});
    QWidget* focus = w->findChild<QWidget*>("edtName");
    QCOMPARE(text(*w, "lblNavCtr"), QString("1 of 5"));
    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(text(*w, "edtName"), QString("Ana Mu\u00f1oz (I2)"));
    QCOMPARE(text(*w, "lblNavCtr"), QString("2 of 5"));
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier); // wraps to the last
    QCOMPARE(text(*w, "edtName"), QString("Zo\u00eb Adams (I10)"));
    QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(text(*w, "edtName"), QString::fromUtf8("Henri Lefèvre (I1)"));
    QTest::keyClick(focus, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(text(*w, "edtName"), QString("Zo\u00eb Adams (I10)"));
    // Alt+Numpad 2: the first child of Henri
    QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
    // KeypadModifier marks the numeric-keypad 2 rather than the digit on the main row.
    QTest::keyClick(focus, Qt::Key_2, Qt::AltModifier | Qt::KeypadModifier);
    QCOMPARE(text(*w, "edtName"), QString("Claire Lef\u00e8vre (I3)"));
    QTest::keyClick(focus, Qt::Key_3, Qt::AltModifier | Qt::KeypadModifier); // next sibling
    QCOMPARE(text(*w, "edtName"), QString("Paul Lef\u00e8vre (I4)"));
    QTest::keyClick(focus, Qt::Key_6, Qt::AltModifier | Qt::KeypadModifier); // mother
    QCOMPARE(text(*w, "edtName"), QString("Ana Mu\u00f1oz (I2)"));
  }

  // A text box keeps the keys it edits with: Ctrl+A selects its text (and
  // typing replaces it) instead of the results rows, and the window's
  // Ctrl+letter commands wait until the focus is elsewhere.
  void textBoxesKeepTheirEditingKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("user comment") << "edtUser";
    QTest::newRow("tree levels") << "txtTree1Levels";
  }
  void textBoxesKeepTheirEditingKeys() {
    QFETCH(QString, box);
    writeIni("InitSort=0\r\n");
    auto w = makeWindow();
    w->StartWith({kFamily});
    MenuItem(*w, "mnNameList")->trigger();
    auto* list = w->findChild<QAbstractItemView*>("lvResults");
    QApplication::setActiveWindow(w.get());
    auto* edit = w->findChild<QLineEdit*>(box);
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit);
    // With the text set, Ctrl+A must select all of it. Typing "7" then replaces the whole text,
    // and the results list stays unselected.
    edit->setText("check 1850 census");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), QString("check 1850 census"));
    QTest::keyClicks(edit, "7");
    QCOMPARE(edit->text(), QString("7"));
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    // Home and Shift+End also stay with the box, selecting the single character.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(edit->selectedText(), QString("7"));
    // A dialog opened by mistake (Find People is modal) is closed and noted.
    QStringList opened;
    // Polls every 10 ms, so any modal dialog opened by a Ctrl key is noted and closed instead of
    // blocking the key click.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        opened << dialog->objectName();
        dialog->close();
      }
    });
    closer.start(10);
    for (Qt::Key key : {Qt::Key_N, Qt::Key_P, Qt::Key_D, Qt::Key_B, Qt::Key_S, Qt::Key_F})
      QTest::keyClick(edit, key, Qt::ControlModifier);
    closer.stop();
    // No dialog opened, the position is still 1 of 5, and the focus never left the box.
    QCOMPARE(opened, QStringList());
    QCOMPARE(text(*w, "lblNavCtr"), QString("1 of 5"));
    QCOMPARE(QApplication::focusWidget(), edit);

    // With the focus in the name box, the same Ctrl+N now moves to the next person.
    QWidget* name = w->findChild<QWidget*>("edtName");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(text(*w, "lblNavCtr"), QString("2 of 5"));
  }

  void browsingOrderFollowsTheCombo() {
    auto w = makeWindow();
    w->StartWith({kFamily}); // no "InitSort": by name
    // In name order, Adams comes first. Switching to ID order keeps I10 as the current person,
    // which is now 5 of 5, and saves InitSort=0.
    QCOMPARE(text(*w, "edtName"), QString("Zo\u00eb Adams (I10)"));
    auto* combo = w->findChild<QComboBox*>("cmbSortOrder");
    combo->setCurrentIndex(0);
    QCOMPARE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), QString("Sorted by ID."));
    QCOMPARE(text(*w, "lblNavCtr"), QString("5 of 5"));
    QCOMPARE(QString::fromStdString(w->GetSettings().GetSetting("InitSort")), QString("0"));
  }

  void recentFilesShowTheFiveLatest() {
    auto w = makeWindow();
    QStringList files;
    // Opens six copies in turn. Only the five latest are listed, newest first: mnMRU1 is copy6
    // (files[5]) and mnMRU5 is copy2 (files[1]). copy1 drops off.
    for (int i = 1; i <= 6; ++i) {
      files << dir->filePath(QString("copy%1.ged").arg(i));
      QVERIFY(QFile::copy(kFamily, files.last()));
      QVERIFY(w->OpenGedcomFile(files.last()));
    }
    QMenu* file = kx::ui::Menu(*w, "mnFile");
    // The items are filled when the File menu is about to show, so the signal is emitted by hand.
    emit file->aboutToShow();
    QVERIFY(MenuItem(*w, "mnMRU")->isEnabled());
    for (int k = 1; k <= 5; ++k) {
      QAction* item = MenuItem(*w, QString("mnMRU%1").arg(k));
      QVERIFY(item->isVisible());
      QCOMPARE(item->text(), QString("&%1. ").arg(k) + files[6 - k]);
    }
    // mnMRU3 holds files[6 - 3], which is files[3] (copy4).
    MenuItem(*w, "mnMRU3")->trigger();
    QCOMPARE(w->windowTitle(), "Kinvex - " + files[3]);
  }

  void exitStoresTheLayoutAndTheLastPlace() {
    auto w = makeWindow();
    w->StartWith({kFamily});
    QVERIFY(w->close());
    QCOMPARE(iniValue(iniPath(), "LastFile"), kFamily);
    // Without InitSort the order is by name, so the current person at exit is I10.
    QCOMPARE(iniValue(iniPath(), "LastPerson"), QString("I10"));
    QCOMPARE(iniValue(iniPath(), "LastTree"), QString("nil"));
    QCOMPARE(iniValue(iniPath(), "Language"), QString("English"));
    for (const char* key :
         {"WindowState", "Top", "Left", "Height", "Width", "TabsWidth", "vSplit", "hSplit"})
      QVERIFY2(iniValue(iniPath(), key) != "<absent>", key);
    QFile ini(iniPath());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The [MRU] section must begin with the family file.
    QVERIFY(ini.readAll().contains("[MRU]\r\n" + kFamily.toLatin1()));
  }

  void startsWithTheLastFileAndPerson_data() {
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("name");
    QTest::newRow("person in the file") << "I3" << QString("Claire Lef\u00e8vre (I3)");
    // A stored ID that no longer exists falls back to the first person in name order, I10, with
    // nothing written on the status line.
    QTest::newRow("person gone") << "I99" << QString("Zo\u00eb Adams (I10)");
  }
  void startsWithTheLastFileAndPerson() {
    QFETCH(QString, person);
    QFETCH(QString, name);
    // Top=x is not a number. The window still starts, and WindowState=0 keeps it from being
    // maximized.
    writeIni("UseLastFile=-1\r\nUseLastPerson=-1\r\nLastFile=" + kFamily +
             "\r\nLastPerson=" + person + "\r\nWindowState=0\r\nTop=x\r\n");
    auto w = makeWindow();
    w->StartWith({});
    QCOMPARE(text(*w, "edtName"), name);
    QCOMPARE(text(*w, "txtStatus"), QString()); // no "ID Not Found"
    QVERIFY(!w->isMaximized());
  }

  void languageFileOverridesItsKeys() {
    const QString kxl = dir->filePath("deutsch.KXL");
    QFile file(kxl);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only Born and Filemenu are defined in the language file, so Died keeps its English text.
    file.write("Language=Deutsch\r\nBorn=Geboren\r\nFilemenu=&Datei\r\n");
    file.close();
    writeIni("Language=" + kxl + "\r\n");
    auto w = makeWindow();
    QCOMPARE(w->findChild<QLabel*>("lblBorn")->text(), QString("Geboren"));
    QCOMPARE(MenuItem(*w, "mnFile")->text(), QString("&Datei"));
    QCOMPARE(w->findChild<QLabel*>("lblDied")->text(), QString("Died"));
    MenuItem(*w, "mnLangEnglish")->trigger();
    QCOMPARE(w->findChild<QLabel*>("lblBorn")->text(), QString("Born"));
    QCOMPARE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
             QString("Language has been changed to English"));
  }

  void handOverFromASecondCopy() {
    auto w = makeWindow();
    w->StartWith({});
    // The first call with 0x12345678 returns 0. The call with 0xABCDEF12 returns 1 and opens the
    // file at I4, because the ID comes before the file.
    QCOMPARE(w->HandOverRequest(0x12345678u, Block({kFamily})), 0);
    QCOMPARE(w->HandOverRequest(0xABCDEF12u, Block({"I4", kFamily})), 1);
    QCOMPARE(text(*w, "edtName"), QString("Paul Lef\u00e8vre (I4)"));

    const QString other = dir->filePath("other.ged");
    QVERIFY(QFile::copy(kFamily, other));
    QString question;
    // A different file while one is already open asks first. No keeps the current file and Yes
    // opens the new one; both calls return 1.
    AnswerNextMessage(QMessageBox::No, &question);
    QCOMPARE(w->HandOverRequest(0xABCDEF12u, Block({other})), 1);
    QCOMPARE(question, "You are currently viewing " + kFamily + ".  Do you want to open " + other +
                           " instead?");
    QCOMPARE(w->windowTitle(), "Kinvex - " + kFamily);
    AnswerNextMessage(QMessageBox::Yes);
    QCOMPARE(w->HandOverRequest(0xABCDEF12u, Block({other})), 1);
    QCOMPARE(w->windowTitle(), "Kinvex - " + other);
  }

  void allowMultipleInstancesRefusesTheHandOver() {
    // With AllowMultInst=-1 the hand-over is refused with 0, and no file opens.
    writeIni("AllowMultInst=-1\r\n");
    auto w = makeWindow();
    QCOMPARE(w->HandOverRequest(0xABCDEF12u, Block({kFamily})), 0);
    QCOMPARE(w->windowTitle(), QString("Kinvex"));
  }

  // Beside a small main window where the screen has room; the place the
  // user gives it is kept for the run and for the next one.
  void alternateWindowOpensBesideAndKeepsItsPlace() {
    // A 220x400 main window at the screen's top-left leaves room for the alternate window beside
    // it, without overlapping.
    writeIni("WindowState=0\r\nLeft=0\r\nTop=0\r\nWidth=220\r\nHeight=400\r\n");
    auto w = makeWindow();
    w->StartWith({kFamily});
    auto& browse = w->Session().Browse();
    kx::JInd* claire = browse.GetModel().Individuals.ItemOf("I3");
    browse.ShowPerson(claire, kx::WindowTarget::Alternate);
    QPointer<kx::ui::TfrmAltInd> alt = w->AlternateWindow();
    QVERIFY(alt && alt->isVisible());
    QVERIFY2(!alt->frameGeometry().intersects(w->frameGeometry()),
             qPrintable(QString("%1,%2").arg(alt->x()).arg(alt->y())));
    alt->move(300, 120);
    const QRect given = alt->frameGeometry();
    alt->close();
    // The QPointer becomes null once the closed window is deleted. QTRY gives any deferred
    // deletion time to run.
    QTRY_VERIFY(!alt);
    browse.ShowPerson(claire, kx::WindowTarget::Alternate);
    QCOMPARE(w->AlternateWindow()->frameGeometry(), given);
    QVERIFY(w->close());
    // Closing the main window writes the alternate window's place, which the next window then
    // reuses exactly.
    QCOMPARE(iniValue(iniPath(), "AltWinLeft"), QString::number(given.x()));
    QCOMPARE(iniValue(iniPath(), "AltWinTop"), QString::number(given.y()));

    auto next = makeWindow();
    next->StartWith({kFamily});
    auto& nextBrowse = next->Session().Browse();
    nextBrowse.ShowPerson(nextBrowse.GetModel().Individuals.ItemOf("I3"),
                          kx::WindowTarget::Alternate);
    QCOMPARE(next->AlternateWindow()->frameGeometry(), given);
  }

  // A maximized main window leaves no room beside it: the alternate window
  // sits inside it, clear of the menu bar and the person panel.
  void alternateWindowOverAMaximizedWindow() {
    auto w = makeWindow();
    w->StartWith({kFamily});
    // With no settings written, the window is expected to come up maximized. QTRY waits for the
    // window system to apply that.
    QTRY_VERIFY(w->isMaximized());
    auto& browse = w->Session().Browse();
    browse.ShowPerson(browse.GetModel().Individuals.ItemOf("I3"), kx::WindowTarget::Alternate);
    const QRect alt = w->AlternateWindow()->frameGeometry();
    QWidget* menus = w->menuBar();
    QWidget* person = w->findChild<QWidget*>("pnlLeft");
    // The rectangles are mapped to global coordinates, so they can be compared with the alternate
    // window's frame, which is in screen coordinates.
    const QRect menuRect(menus->mapToGlobal(QPoint(0, 0)), menus->size());
    const QRect personRect(person->mapToGlobal(QPoint(0, 0)), person->size());
    QVERIFY(!alt.intersects(menuRect));
    QVERIFY(!alt.intersects(personRect));
    QVERIFY(w->frameGeometry().contains(alt.topLeft()));

    // A dialog opens centred on the main window and comes above the
    // alternate window, which would otherwise cover its buttons.
    QRect dialogFrame;
    bool onTop = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      dialogFrame = dialog->frameGeometry();
      onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      dialog->close();
    });
    MenuItem(*w, "mnFindbyID1")->trigger();
    QVERIFY(onTop);
    // The centre of the dialog's frame may lie at most 4 pixels, in Manhattan distance, from the
    // centre of the main window.
    const QPoint offset = dialogFrame.center() - w->geometry().center();
    QVERIFY2(offset.manhattanLength() <= 4,
             qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
  }

  void alternateWindowShowsItsOwnPerson() {
    writeIni("InitSort=0\r\n");
    auto w = makeWindow();
    w->StartWith({kFamily});
    auto& browse = w->Session().Browse();
    browse.ShowPerson(browse.GetModel().Individuals.ItemOf("I3"), kx::WindowTarget::Alternate);
    kx::ui::TfrmAltInd* alt = w->AlternateWindow();
    QVERIFY(alt && alt->isVisible());
    QCOMPARE(alt->windowTitle(), QString("Kinvex - Alternate Individual"));
    QCOMPARE(alt->findChild<QLineEdit*>("edtName")->text(), QString("Claire Lef\u00e8vre (I3)"));
    QCOMPARE(text(*w, "edtName"), QString::fromUtf8("Henri Lefèvre (I1)"));
    QVERIFY(w->CloseGedcomFile());
    // Closing the file also empties the alternate window's name box.
    QCOMPARE(alt->findChild<QLineEdit*>("edtName")->text(), QString());
  }

  void viewMenuSplits() {
    auto w = makeWindow();
    w->StartWith({kFamily});
    MenuItem(*w, "mnMaxSRV")->trigger();
    // mnMaxSRV squeezes the person panel, leaving HSplit below 0.1.
    QVERIFY(w->Ratios().HSplit < 0.1f);
    // The squeezed person panel hides rows; none is drawn over another.
    QApplication::processEvents();
    QWidget* pane = w->findChild<QWidget*>("pnlLeft");
    QList<QWidget*> controls;
    for (QWidget* c : pane->findChildren<QWidget*>())
      if (c->isVisible() && (qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c) ||
                             qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                             qobject_cast<QAbstractItemView*>(c)))
        controls << c;
    QVERIFY(controls.size() > 5);
    for (int i = 0; i < controls.size(); ++i)
      for (int j = i + 1; j < controls.size(); ++j) {
        // A widget and one nested inside it, such as an editor inside a combo box, always overlap,
        // so such pairs are skipped.
        if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]))
          continue;
        // Both rectangles are mapped into the panel's coordinates so widgets under different
        // parents can be compared.
        const QRect a(controls[i]->mapTo(pane, QPoint(0, 0)), controls[i]->size());
        const QRect b(controls[j]->mapTo(pane, QPoint(0, 0)), controls[j]->size());
        QVERIFY2(!a.intersects(b),
                 qPrintable(controls[i]->objectName() + " over " + controls[j]->objectName()));
      }
    MenuItem(*w, "mnResetSplit")->trigger();
    // The reset ratios are about 0.688 vertical and 0.665 horizontal, each within 0.01.
    QVERIFY(qAbs(w->Ratios().VSplit - 0.6884765625f) < 0.01f);
    QVERIFY(qAbs(w->Ratios().HSplit - 0.6648f) < 0.01f);
  }

  void debugMenuAppearsAfterTheCode() {
    auto w = makeWindow();
    QWidget* focus = w->findChild<QWidget*>("edtName");
    for (Qt::Key key : {Qt::Key_X, Qt::Key_W, Qt::Key_E, Qt::Key_M, Qt::Key_T})
      QTest::keyClick(focus, key, Qt::AltModifier);
    QVERIFY(!MenuItem(*w, "mnDebug")->isVisible()); // XWEMT: five letters, emptied
    // Four Alt letters, W E M T, typed on their own after the failed run, reveal the menu.
    for (Qt::Key key : {Qt::Key_W, Qt::Key_E, Qt::Key_M, Qt::Key_T})
      QTest::keyClick(focus, key, Qt::AltModifier);
    QVERIFY(MenuItem(*w, "mnDebug")->isVisible());
  }

  void viewMenuListsFillTheResultsView() {
    auto w = makeWindow();
    w->StartWith({kFamily});
    MenuItem(*w, "mnNameList")->trigger();
    auto* list = w->findChild<QAbstractItemView*>("lvResults");
    QVERIFY(list && list->model());
    // The family file has five people, so the name list fills five rows.
    QCOMPARE(list->model()->rowCount(), 5);
    QWidget* focus = QApplication::focusWidget();
    // Ctrl+A goes to the focused widget, or to the window if nothing has focus, and selects every
    // row.
    QTest::keyClick(focus ? focus : w.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 5);
    // Closing the session empties the results model.
    QVERIFY(w->Session().CloseGedcomFile());
    QCOMPARE(list->model()->rowCount(), 0);
  }

  void toolsAndStatisticsOpenTheirWindows() {
    auto w = makeWindow();
    w->StartWith({kFamily});
    QString caption;
    // The relationship finder is modal, so its caption is read, and the dialog closed, from inside
    // its own event loop.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      caption = dialog->windowTitle();
      dialog->close();
    });
    MenuItem(*w, "mnToolsRelationship")->trigger();
    QCOMPARE(caption, QString("Kinvex Relationship Finder"));

    // QTRY keeps polling until the item is enabled, since statistics are computed in the
    // background.
    QTRY_VERIFY(MenuItem(*w, "mnStats")->isEnabled()); // once the statistics thread is done
    caption.clear();
    QTimer::singleShot(0, [&] {
      QWidget* window = QApplication::activeModalWidget();
      QVERIFY(window);
      caption = window->objectName();
      window->close();
    });
    MenuItem(*w, "mnStats")->trigger();
    QCOMPARE(caption, QString("TInfoForm"));
  }

  void laterFeaturesSaySo() {
    auto w = makeWindow();
    w->StartWith({kFamily});
    QString message;
    // Armed before the trigger, because the item shows a modal message.
    AnswerNextMessage(QMessageBox::Ok, &message);
    MenuItem(*w, "mnTraceGED")->trigger();
    QCOMPARE(message, QString("This feature is not yet available."));
  }
};

// Runs init before each private slot, in declaration order, and runs every data row of the slots
// that have one.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
