// The "&Reports" menu of the main window on the report fixture: every item
// writes the file the report tests know byte for byte (the golden files),
// with the window's dialogs answered by name: the overwrite question, the
// spouse choice, the header comment, the register preferences and the save
// dialog. The finished file is handed to the opener, which records it here
// instead of starting a program.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/prefs/TPrefs.h"
#include "ui/tools/TfrmSpouseSelect.h"
#include "ui/treeview/TreeViews.h"

using kx::test::Click;
using kx::test::Control;
using kx::ui::MenuItem;
using kx::ui::ShellOpen;

namespace {

// Folder of the report fixture: init copies family.ged from here, and the expected reports are
// read from its golden subfolder.
const QString kData = KINVEX_TEST_DATA "/reports/";

// Returns an empty array when the file cannot be opened. A missing golden file therefore differs
// from any report, because every report starts with an RTF header.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the modal dialogs that show, in order, each by its object name
// (the class name for a message or input box); a dialog that comes out of
// turn is closed and noted, so that a wrong turn fails instead of hanging.
// The newest one answers.
class Dialogs {
public:
  using Script = std::function<void(QWidget&)>;
  // Makes this instance the newest and keeps the one it shadows in before_. The 10 ms timer keeps
  // polling while a modal dialog runs its own event loop, which is how a dialog opened by Trigger
  // gets answered.
  Dialogs() : before_(std::exchange(newest_, this)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
  }
  // Hands the answering back to the instance shadowed at construction, so instances must end in
  // the reverse of the order they were made, as locals in one scope do.
  ~Dialogs() { newest_ = before_; }
  // Not copyable: the timer's lambda and newest_ both hold this object's address.
  Dialogs(const Dialogs&) = delete;
  Dialogs& operator=(const Dialogs&) = delete;
  // Queues a script for the next dialog of that name and returns *this, so calls can be chained as
  // the register test does.
  Dialogs& Then(const QString& name, Script script) {
    queue_.push_back({name, std::move(script)});
    return *this;
  }
  // The dialogs seen, in order; all scripts must have run.
  QStringList Seen() const { return seen_; }
  // True once every queued script has been taken. A dialog closed out of turn takes none, so a
  // wrong turn leaves this false.
  bool AllAnswered() const { return queue_.empty(); }

private:
  // Only the newest instance acts. The "kxAnswered" property marks a dialog already handled, so a
  // dialog still open on a later tick is neither recorded nor answered twice.
  void Poll() {
    if (newest_ != this) return;
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog->property("kxAnswered").toBool()) return;
    dialog->setProperty("kxAnswered", true);
    // A message or input box built without an object name falls back to its class name, which is
    // why scripts are queued as "QMessageBox" or "QInputDialog".
    const QString name =
        dialog->objectName().isEmpty() ? dialog->metaObject()->className() : dialog->objectName();
    seen_ << name;
    // Only the front of the queue may match. For example, with TPrefs then SaveDialog1 queued, a
    // SaveDialog1 that comes first is closed and noted, and both scripts stay queued.
    if (!queue_.empty() && queue_.front().first == name) {
      // The script is taken off the queue before it runs, so anything it opens in turn is matched
      // against the next entry.
      Script script = std::move(queue_.front().second);
      queue_.pop_front();
      script(*dialog);
      return;
    }
    // Closing ends the out-of-turn dialog's exec, so Trigger returns and the test fails on Seen or
    // AllAnswered instead of waiting forever.
    dialog->close();
  }

  // One pointer shared by every instance; only the instance it names answers.
  static inline Dialogs* newest_ = nullptr;
  Dialogs* before_;
  QTimer timer_;
  std::deque<std::pair<QString, Script>> queue_;
  QStringList seen_;
};

// Copies the pointers into the script. When given, text and icon are filled before the button is
// clicked, so they must outlive the dialog.
Dialogs::Script AnswerMessage(QMessageBox::StandardButton button, QString* text = nullptr,
                              QMessageBox::Icon* icon = nullptr) {
  return [=](QWidget& w) {
    auto& box = static_cast<QMessageBox&>(w);
    if (text) *text = box.text();
    if (icon) *icon = box.icon();
    box.button(button)->click();
  };
}

// Both out-pointers are written unconditionally, so neither may be null. The answer is set before
// accept, so the caller's exec sees it as the entered text.
Dialogs::Script AnswerInput(const QString& answer, QString* title, QString* prompt) {
  return [=](QWidget& w) {
    auto& box = static_cast<QInputDialog&>(w);
    *title = box.windowTitle();
    *prompt = box.labelText();
    box.setTextValue(answer);
    box.accept();
  };
}

} // namespace

// Runs every Reports menu item on a fresh copy of the fixture and records each file the window
// hands to the opener in opened.
class TestReports : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  QStringList opened;
  // The opener that was in place before initTestCase, put back by cleanupTestCase.
  ShellOpen::Opener before;

  kx::FileSession& S() { return w->Session(); }
  // Dereferences the lookup, so only IDs present in the fixture may be passed.
  kx::JInd& Person(const char* id) { return *S().GetModel().Individuals.ItemOf(id); }
  // The result of GoToPersonID is not checked; a wrong ID shows up later as a wrong report.
  void Show(const char* id) { S().Browse().GoToPersonID(id, kx::WindowTarget::Main); }
  QString StatusLine() { return w->findChild<QLabel*>("txtStatus")->text(); }
  // A disabled QAction ignores trigger(), so an item that is disabled or hidden fails here, under
  // its own name.
  void Trigger(const char* item) {
    QAction* action = MenuItem(*w, item);
    QVERIFY2(action->isEnabled() && action->isVisible(), item);
    action->trigger();
  }

private slots:
  // Installed once for the whole test case. Returning true counts every report as opened, with no
  // program started.
  void initTestCase() {
    before = ShellOpen::SetOpener([this](const QUrl& url) {
      opened << url.toLocalFile();
      return true;
    });
  }
  void cleanupTestCase() { ShellOpen::SetOpener(before); }

  // Each test starts with an empty opened list, a fresh copy and I1 as the current person.
  void init() {
    opened.clear();
    QVERIFY(OpenCopy(kData + "family.ged"));
    Show("I1");
  }
  void cleanup() { QVERIFY(Finish()); }

  // setup: "tree:ID" or "pedigree:ID" builds tree 1; "tag", "partial" and
  // "results" with IDs mark those people. comment: the answer to the
  // header comment's input box, none asked when null.
  void everyItemWritesItsReport_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QString>("done");
    // none is a null QString. In the comment column null means no input box is expected, while ""
    // (the partial row) means the box is asked and answered empty. An empty golden skips the byte
    // comparison.
    const QString none;
    QTest::newRow("individual") << "mnIndRp"
                                << "I1" << none << none << none << "IND_JohnSmithI1.RTF" << none
                                << "Individual Report Generated.";
    QTest::newRow("family group sheet of one family")
        << "mnFGSrp"
        << "I3" << none << none << none << QString("FGS_HlöðvirÞórssonI3.RTF") << none
        << "Family Group Sheet report generated.";
    QTest::newRow("blank family group sheet")
        << "mnPrintBlankFGS"
        << "I1" << none << none << none << "BlankGroupSheet.RTF"
        << "blank_fgs.RTF"
        << "Blank Family Group Sheet generated.";
    QTest::newRow("ahnentafel") << "mnAntRp"
                                << "I13" << none << none << none
                                << QString("TAFEL_HjaltiHlöðvirssonI13.RTF") << "ahnentafel.RTF"
                                << "Ahnentafel Chart generated.";
    // The descendant and pedigree rows use the same item; only the tree radio button set up in the
    // test body differs between them.
    QTest::newRow("descendant tree") << "mnDescRp"
                                     << "I1"
                                     << "tree:I9" << none << none << "DSC_OldSmithI9.RTF"
                                     << "tree_descendants.RTF"
                                     << "Descendant Tree report generated.";
    QTest::newRow("pedigree tree")
        << "mnDescRp"
        << "I1"
        << "pedigree:I13" << none << none << QString("DSC_HjaltiHlöðvirssonI13.RTF")
        << "tree_ancestors.RTF"
        << "Descendant Tree report generated.";
    QTest::newRow("name list") << "mnPrtNameList"
                               << "I1" << none << none << none << "family.ged_NAMELIST_Report.RTF"
                               << "names.RTF"
                               << "Name List report generated.";
    // The answer holds braces and a backslash, so the tags golden file checks how the header
    // comment is written into the RTF.
    QTest::newRow("tag list") << "mnPrtTagList"
                              << "I1"
                              << "tag:I3,I4"
                              << "Tagged {for} C:\\Family"
                              << "Enter an optional comment for the Tag Report header:"
                              << "family.ged_TAGLIST_Report.RTF"
                              << "tags.RTF"
                              << "Tag List report generated.";
    QTest::newRow("partial name list")
        << "mnPrtPartNameList"
        << "I1"
        << "partial:I5"
        << ""
        << "Enter an optional comment for the Partial Name Report header:"
        << "family.ged_PARTNAME_Report.RTF"
        << "partial.RTF"
        << "Partial Name List report generated.";
    QTest::newRow("search results")
        << "mnPrintSR"
        << "I1"
        << "results:I1"
        << "Found"
        << "Enter an optional comment for the Search Results Report header:"
        << "family.ged_RESULTS_Report.RTF"
        << "results.RTF"
        << "Search Results List report generated.";
  }
  void everyItemWritesItsReport() {
    QFETCH(QString, item);
    QFETCH(QString, person);
    QFETCH(QString, setup);
    QFETCH(QString, comment);
    QFETCH(QString, prompt);
    QFETCH(QString, file);
    QFETCH(QString, golden);
    QFETCH(QString, done);
    Show(qPrintable(person));
    // "tag:I3,I4" gives kind "tag" and ids {I3, I4}. An empty setup gives an empty kind and no
    // ids, so no branch below runs.
    const QString kind = setup.section(':', 0, 0);
    const QStringList ids = setup.section(':', 1).split(',', Qt::SkipEmptyParts);
    if (kind == "tree" || kind == "pedigree") {
      // The radio button is checked before the root is made, so the tree is built in the kind the
      // row names.
      w->findChild<QRadioButton*>(kind == "tree" ? "radTreeDesc" : "radTreePed")->setChecked(true);
      w->Trees().MakeTreeRoot(ids.first().toStdString());
    }
    // The flags are set on the model directly, without the menus that would normally set them.
    for (const QString& id : ids) {
      kx::JInd& p = Person(qPrintable(id));
      if (kind == "tag") p.Tagged = true;
      if (kind == "partial") p.InPartial = true;
      if (kind == "results") p.InResults = true;
    }
    // Made before Trigger so its timer is already polling when the report's first modal dialog
    // starts its loop.
    Dialogs dialogs;
    QString title, asked;
    if (!comment.isNull()) dialogs.Then("QInputDialog", AnswerInput(comment, &title, &asked));
    Trigger(qPrintable(item));
    QVERIFY(dialogs.AllAnswered());
    // For rows without a comment the list must be empty: any dialog at all would have been closed
    // and noted.
    QCOMPARE(dialogs.Seen(), comment.isNull() ? QStringList() : QStringList{"QInputDialog"});
    if (!comment.isNull()) {
      QCOMPARE(title, QString("Kinvex Reports"));
      QCOMPARE(asked, prompt);
    }
    const QString path = Path(file);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QByteArray written = Read(path);
    // Every report, golden or not, must start with this RTF header and end with a closing brace
    // and CRLF.
    QVERIFY(written.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QVERIFY(written.endsWith("}\r\n"));
    if (!golden.isEmpty()) QCOMPARE(written, Read(kData + "golden/" + golden));
    QCOMPARE(StatusLine(), done);
    // Exactly one path handed to the opener, and it is the file just written.
    QCOMPARE(opened, QStringList{path});
    QCOMPARE(w->statusBar()->currentMessage(), "Report written to " + path + ".");
    // The hourglass is gone.
    QVERIFY(!QApplication::overrideCursor());
  }

  // The question before a file is replaced: Cancel keeps the old file and
  // opens nothing; OK writes and opens.
  void existingFileIsReplacedOnlyAfterOk() {
    const QString path = Path("IND_JohnSmithI1.RTF");
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The Cancel answer also records the question's text and icon for the checks below.
    Dialogs cancel;
    cancel.Then("QMessageBox", AnswerMessage(QMessageBox::Cancel, &text, &icon));
    Trigger("mnIndRp");
    QVERIFY(cancel.AllAnswered());
    QCOMPARE(text, "Report File already exists.  OK to OverWrite?\n" + path);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(Read(path), QByteArray("old"));
    QCOMPARE(StatusLine(), QString("Individual Report Cancelled."));
    QVERIFY(opened.isEmpty());

    Dialogs ok;
    ok.Then("QMessageBox", AnswerMessage(QMessageBox::Ok));
    Trigger("mnIndRp");
    QVERIFY(ok.AllAnswered());
    QVERIFY(Read(path).startsWith("{\\rtf1"));
    QCOMPARE(opened, QStringList{path});
  }

  // John has two wives: the dialog offers both in family order and the
  // sheet is of the one chosen; Cancel prints nothing. Somebody never
  // married gets the message and no dialog.
  void familyGroupSheetAsksWhichFamily() {
    const QString path = Path("FGS_JohnSmithI1.RTF");
    QStringList items;
    Dialogs choose;
    // Records both choices, checks that the first is preselected, then picks the second family.
    choose.Then("TfrmSpouseSelect", [&](QWidget& d) {
      for (const char* name : {"rbSpouse0", "rbSpouse1"})
        items << Control<QRadioButton>(d, name)->text();
      QVERIFY(Control<QRadioButton>(d, "rbSpouse0")->isChecked());
      Click(d, "rbSpouse1");
      Control<QPushButton>(d, "btnOK")->click();
    });
    Trigger("mnFGSrp");
    QVERIFY(choose.AllAnswered());
    QCOMPARE(items, (QStringList{"Mary Jones [#I2]", "Zoe Adams [#I6]"}));
    QCOMPARE(Read(path), Read(kData + "golden/fgs_32children.RTF"));
    QCOMPARE(opened, QStringList{path});

    // Removed so the second run asks no overwrite question, which would arrive out of turn and
    // fail the check on Seen.
    QVERIFY(QFile::remove(path));
    Dialogs cancel;
    cancel.Then("TfrmSpouseSelect",
                [](QWidget& d) { Control<QPushButton>(d, "btnCancel")->click(); });
    Trigger("mnFGSrp");
    QVERIFY(cancel.AllAnswered());
    QCOMPARE(cancel.Seen(), QStringList{"TfrmSpouseSelect"});
    QVERIFY(!QFile::exists(path));
    // Still one: the cancelled run handed nothing to the opener.
    QCOMPARE(opened.size(), 1);

    // I13 is never married: the message below comes instead of the spouse dialog.
    Show("I13");
    QString text;
    Dialogs single;
    single.Then("QMessageBox", AnswerMessage(QMessageBox::Ok, &text));
    Trigger("mnFGSrp");
    QCOMPARE(single.Seen(), QStringList{"QMessageBox"});
    QCOMPARE(text, QString("This individual was not married and has no children.  FGS cannot be "
                           "printed.  Consider using an Individual Report."));
    QCOMPARE(opened.size(), 1);
  }

  // Reports of nobody: a warning on the status line, no question, no file.
  void emptySelectionsAreRefused_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("warning");
    QTest::newRow("tree") << "mnDescRp"
                          << "Descendant Reports are created from the Tree.  Select a Root first.";
    QTest::newRow("tags") << "mnPrtTagList"
                          << "No Tags are set.  Tag List Report Cancelled.";
    QTest::newRow("partial")
        << "mnPrtPartNameList"
        << "Please display a Partial Name List first (View menu).  Report Cancelled.";
    QTest::newRow("results") << "mnPrintSR"
                             << "No Search Results are available.  Result List Report Cancelled.";
  }
  void emptySelectionsAreRefused() {
    QFETCH(QString, item);
    QFETCH(QString, warning);
    // An empty queue: any dialog would be closed and appear in Seen, so an empty Seen shows that
    // none came.
    Dialogs none;
    Trigger(qPrintable(item));
    QCOMPARE(none.Seen(), QStringList());
    QCOMPARE(StatusLine(), warning);
    // No RTF file of any name was left in the copy's folder.
    QCOMPARE(QDir(dir->path()).entryList({"*.RTF"}), QStringList());
    QVERIFY(opened.isEmpty());
  }

  // "RptRegShowPrefs" (on by default) shows the register page alone first;
  // OK saves the settings file. Then the save dialog proposes the name in
  // the file's folder; cancelling it ends the command without a word.
  void registerReportShowsItsPreferencesAndSaveDialog() {
    const QString path = Path("family.ged_REGISTER_Report.RTF");
    Show("I9");
    QStringList tabs;
    QString filterShown, suffix, proposed, folder;
    Dialogs first;
    first
        .Then("TPrefs",
              [&](QWidget& d) {
                QCOMPARE(d.windowTitle(), QString("Kinvex Preferences"));
                // Collects the visible tab captions of both the outer and the reports tab widgets,
                // in order.
                for (auto* pages :
                     {Control<QTabWidget>(d, "pgcPrefs"), Control<QTabWidget>(d, "pgcReports")})
                  for (int k = 0; k < pages->count(); ++k)
                    if (pages->isTabVisible(k)) tabs << pages->tabText(k);
                QVERIFY(Control<QCheckBox>(d, "cbRptRegShowPrefs")->isChecked());
                QVERIFY(Control<QCheckBox>(d, "cbRptRegBurial")->isChecked());
                QVERIFY(!Control<QCheckBox>(d, "cbRptRegNotes")->isChecked());
                QVERIFY(Control<QRadioButton>(d, "rbRptRegSrc2")->isChecked());
                QCOMPARE(Control<QLineEdit>(d, "edRptRegGen")->text(), QString("9999"));
                Control<QPushButton>(d, "btnOK")->click();
              })
        .Then("SaveDialog1", [&](QWidget& d) {
          auto& dialog = static_cast<QFileDialog&>(d);
          filterShown = dialog.selectedNameFilter();
          suffix = dialog.defaultSuffix();
          proposed = Control<QLineEdit>(d, "fileNameEdit")->text();
          folder = dialog.directory().absolutePath();
          static_cast<QDialog&>(dialog).accept();
        });
    Trigger("mnRegRp");
    QVERIFY(first.AllAnswered());
    QCOMPARE(first.Seen(), (QStringList{"TPrefs", "SaveDialog1"}));
    QCOMPARE(tabs, (QStringList{"Reports", "Register"}));
    QVERIFY2(filterShown.startsWith("RTF Report File"), qPrintable(filterShown));
    QCOMPARE(suffix, QString("RTF"));
    QCOMPARE(proposed, QString("family.ged_REGISTER_Report.RTF"));
    QCOMPARE(folder, QDir(dir->path()).absolutePath());
    QCOMPARE(Read(path), Read(kData + "golden/register.RTF"));
    QCOMPARE(opened, QStringList{path});
    // Booleans are stored as -1 and 0 in the settings file.
    const QByteArray ini = Read(Path("Kinvex.ini"));
    QVERIFY(ini.contains("RptRegShowPrefs=-1"));
    QVERIFY(ini.contains("PrefsLastTab=24"));

    // Turned off, with a number of generations that is none: stored as
    // 9999; the save dialog cancelled.
    QVERIFY(QFile::remove(path));
    Dialogs second;
    second
        .Then("TPrefs",
              [](QWidget& d) {
                Click(d, "cbRptRegShowPrefs");
                // Text that is not a number; the generations are expected to be stored as 9999.
                kx::test::Type(d, "edRptRegGen", "abc");
                Click(d, "rbRptRegSrc1");
                Control<QPushButton>(d, "btnOK")->click();
              })
        .Then("SaveDialog1", [](QWidget& d) { static_cast<QDialog&>(d).reject(); });
    Trigger("mnRegRp");
    QVERIFY(second.AllAnswered());
    QCOMPARE(second.Seen(), (QStringList{"TPrefs", "SaveDialog1"}));
    kx::Settings& s = w->GetSettings();
    QCOMPARE(s.GetSetting("RptRegShowPrefs"), std::string("0"));
    QCOMPARE(s.GetSetting("RptRegGen"), std::string("9999"));
    QCOMPARE(s.GetSetting("RptRegPrtSrc"), std::string("1"));
    QVERIFY(Read(Path("Kinvex.ini")).contains("RptRegShowPrefs=0"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(opened.size(), 1);

    // Off: straight to the save dialog.
    Dialogs third;
    // With the option off, the preferences dialog no longer comes first.
    third.Then("SaveDialog1", [](QWidget& d) { static_cast<QDialog&>(d).reject(); });
    Trigger("mnRegRp");
    QCOMPARE(third.Seen(), QStringList{"SaveDialog1"});
  }

  // "&Preferences..." shows the pages built so far; Cancel writes nothing,
  // OK writes the settings file and says so.
  void preferencesCommand() {
    // The change made before Cancel must reach neither the settings nor the disk.
    Dialogs cancel;
    cancel.Then("TPrefs", [](QWidget& d) {
      Click(d, "cbRptRegNotes");
      Control<QPushButton>(d, "btnCancel")->click();
    });
    Trigger("mnPrefs");
    QVERIFY(cancel.AllAnswered());
    QVERIFY(!w->GetSettings().GetBool("RptRegNotes"));
    // Cancel creates no settings file at all.
    QVERIFY(!QFile::exists(Path("Kinvex.ini")));

    Dialogs ok;
    ok.Then("TPrefs", [](QWidget& d) {
      Click(d, "cbRptRegNotes");
      Control<QPushButton>(d, "btnOK")->click();
    });
    Trigger("mnPrefs");
    QVERIFY(ok.AllAnswered());
    QVERIFY(w->GetSettings().GetBool("RptRegNotes"));
    QVERIFY(Read(Path("Kinvex.ini")).contains("RptRegNotes=-1"));
    QCOMPARE(w->statusBar()->currentMessage(), QString("Preferences Saved."));
  }

  // Where no program opens the report the user learns where it is: the
  // status bar always names the file, and a message says that no program
  // could open it. The web site says so too.
  void unopenedReportSaysWhereItWasWritten() {
    const QString path = Path("IND_JohnSmithI1.RTF");
    // SetOpener returns the recording opener, which is put back at the end. An opener that returns
    // false counts as no program found.
    const auto recording = ShellOpen::SetOpener([](const QUrl&) { return false; });
    QString text;
    Dialogs refused;
    refused.Then("QMessageBox", AnswerMessage(QMessageBox::Ok, &text));
    Trigger("mnIndRp");
    QVERIFY(refused.AllAnswered());
    QCOMPARE(text, "The report was written to\n" + path +
                       "\nbut no program on this computer could open it.");
    QCOMPARE(w->statusBar()->currentMessage(), "Report written to " + path + ".");
    QCOMPARE(StatusLine(), QString("Individual Report Generated."));

    Dialogs web;
    web.Then("QMessageBox", AnswerMessage(QMessageBox::Ok, &text));
    Trigger("mnKXweb");
    QVERIFY(web.AllAnswered());
    QCOMPARE(text, QString("No program on this computer could open the web site\n"
                           "https://www.kinvex.org"));
    ShellOpen::SetOpener(recording);
  }

  // The desktop's own opener: an xdg-open that finds no program answers
  // only after a while, and the window does not wait for it.
  void desktopThatFindsNoProgramIsHeardLater() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A fake xdg-open, first on PATH, that prints an error and exits with status 3.
    QVERIFY(QDir(dir->path()).mkpath("bin"));
    QFile fake(Path("bin/xdg-open"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\n"
               "exit 3\n");
    fake.close();
    QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray searched = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(Path("bin")) + ":" + searched);
    // An empty opener leaves the opening to the desktop, which here runs the fake xdg-open.
    const auto recording = ShellOpen::SetOpener({});
    QString text;
    Dialogs refused;
    refused.Then("QMessageBox", AnswerMessage(QMessageBox::Ok, &text));
    Trigger("mnIndRp");
    // When Trigger returns the message has not come yet: the window went on without waiting for
    // xdg-open's answer.
    QVERIFY(!refused.AllAnswered());
    QTRY_VERIFY(refused.AllAnswered());
    ShellOpen::SetOpener(recording);
    // PATH is restored before the checks, so a failing comparison does not leave the fake first on
    // PATH.
    qputenv("PATH", searched);
    QCOMPARE(text, "The report was written to\n" + Path("IND_JohnSmithI1.RTF") +
                       "\nbut no program on this computer could open it.");
#endif
  }

  // The opener's answers as text, shown only when asked for.
  void shellOpenSaysWhatFailed() {
    // Collects the messages ShellOpen shows, so that what the user would be told can be compared.
    kx::test::RecordingFrontEnd frontEnd;
    const std::string missing = Path("none.RTF").toStdString();
    // With false, the failure text is returned but nothing is shown; the true call below shows it
    // once.
    QCOMPARE(ShellOpen::Open(missing, false, &frontEnd), "File Not Found: \r\n" + missing);
    QVERIFY(frontEnd.messages.empty());
    QCOMPARE(ShellOpen::Open(missing, true, &frontEnd), "File Not Found: \r\n" + missing);
    QCOMPARE(frontEnd.messages, std::vector<std::string>{"File Not Found: \r\n" + missing});
    QVERIFY(opened.isEmpty());

    const std::string present = gedcom.toStdString();
    // Called with only the path, it hands the file to the recording opener and answers "OK".
    QCOMPARE(ShellOpen::Open(present), std::string("OK"));
    QCOMPARE(opened, QStringList{gedcom});
    const auto recording = ShellOpen::SetOpener([](const QUrl&) { return false; });
    QCOMPARE(ShellOpen::Open(present, true, &frontEnd),
             "No known application for this file: \r\n" + present);
    // Two messages: the missing-file one and the no-application one.
    QCOMPARE(frontEnd.messages.size(), std::size_t(2));
    ShellOpen::SetOpener(recording);
  }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
