// The Find menu's own dialogs in the main window over
// tests/data/search/people.ged: browsing by name (Ctrl+B), the partial
// name list, locating in the results view, finding text in the active
// tab (Ctrl+S), and the captions that follow the tab and the list shown.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "search/find/ResultsState.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/results/FindMenu.h"
#include "ui/results/TTextFindDialog.h"
#include "ui/results/TfrmFindBrowse.h"
#include "ui/widgets/QtText.h"

using kx::ui::FindMenu;
using kx::ui::MenuItem;
using kx::ui::TfrmFindBrowse;
using namespace kx::test;

// WindowOnCopy provides the main window w, the copied gedcom path, ShowWindow and Finish. find is
// the window's FindMenu child, looked up again in init for each test.
class TestFindMenu : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  FindMenu* find = nullptr;

  kx::FileSession& session() { return w->Session(); }
  kx::ResultsState& results() { return session().Results(); }
  QString current() {
    const kx::JInd* person = session().Browse().Main().Person();
    return person ? kx::ui::ToQString(person->ID) : QString();
  }
  // The IDs are sorted so that the comparison does not depend on the order of the rows in the
  // results view.
  QStringList listed() {
    QStringList ids;
    for (int row = 0; row < results().RowCount(); ++row)
      ids << kx::ui::ToQString(results().PersonAt(row)->ID);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  QString status() { return w->findChild<QStatusBar*>("StatusBar1")->currentMessage(); }
  QString surnameAt(int row) { return kx::ui::ToQString(results().PersonAt(row)->Surname); }

  // One "O&K" of the locate dialog with the texts typed.
  QString locate(const QString& last, const QString& first = {}) {
    // Returns a marker text when no locate dialog exists, so the test fails on a readable
    // comparison instead of dereferencing null. Otherwise the result is the dialog's status after
    // one OK, such as "Found." or "No more found.".
    TfrmFindBrowse* dialog = find->Browser();
    if (!dialog) return "<no dialog>";
    dialog->findChild<QLineEdit*>("edtLast")->setText(last);
    dialog->findChild<QLineEdit*>("edtFirst")->setText(first);
    Click(*dialog, "btnOK");
    return dialog->findChild<QLabel*>("txtStatus")->text();
  }

private slots:
  // The fixture is copied, and the window is shown and exposed, before the file is opened;
  // FindMenu is then found under its object name.
  void init() {
    QVERIFY(CopyFixtures({KINVEX_TEST_DATA "/search/people.ged"}));
    ShowWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(w->OpenGedcomFile(gedcom));
    find = w->findChild<FindMenu*>("FindMenu");
    QVERIFY(find);
  }
  void cleanup() { QVERIFY(Finish()); }

  // Ctrl+B: from the beginning the first match; from the current person
  // the next one; a new dialog each time.
  void browseByNameFindsTheFirstMatch() {
    QString caption;
    auto browse = [&](const QString& last, const QString& first, bool fromCurrent) {
      // The typed texts and the choice are copied into the script, which runs only once Ctrl+B
      // opens the dialog. Each opening must show "from the beginning" checked and the status
      // hidden, which proves the dialog is a new one every time.
      WhenDialogShows([&, last, first, fromCurrent](QWidget& dialog) {
        caption = dialog.windowTitle();
        QVERIFY(Control<QRadioButton>(dialog, "rbFromBegin")->isChecked());
        QVERIFY(!Control<QLabel>(dialog, "txtStatus")->isVisible());
        Type(dialog, "edtLast", last);
        Type(dialog, "edtFirst", first);
        if (fromCurrent) Click(dialog, "rbFromCurrent");
        Click(dialog, "btnOK");
      });
      // The window takes its keys from the focused control; after a dialog
      // the focus may not be back yet when the next key is sent.
      QWidget* name = w->findChild<QWidget*>("edtName");
      QApplication::setActiveWindow(w.get());
      name->setFocus();
      QTest::keyClick(name, Qt::Key_B, Qt::ControlModifier);
      // After Ctrl+B returns, no browse dialog is kept by FindMenu.
      QVERIFY(!find->Browser());
    };
    // The blanks round " smith " are ignored. Among the Smiths by given name (Ann, Carl, John),
    // Ann (I3) comes first, and "from current" then steps to Carl (I6). A name that matches no one
    // leaves I12 shown.
    browse(" smith ", "", false);
    QCOMPARE(caption, QString("Kinvex Browser"));
    QCOMPARE(current(), QString("I3")); // Smith, Ann: the first Smith by name
    browse("smith", "", true);
    QCOMPARE(current(), QString("I6"));
    browse("", "ab", false);
    QCOMPARE(current(), QString("I12"));
    browse("nobody", "", false);
    QCOMPARE(current(), QString("I12"));
  }

  // Each row gives the surname and given name typed and the sorted IDs expected in the list;
  // typing nothing at all lists no one.
  void partialNameList_data() {
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("surname begins") << "smi"
                                    << "" << QStringList{"I1", "I3", "I4", "I6"};
    QTest::newRow("no surname") << ""
                                << "*" << QStringList{"I13"};
    QTest::newRow("given name holds") << ""
                                      << "jo" << QStringList{"I1"};
    QTest::newRow("both") << "b"
                          << "a" << QStringList{"-5", "I10", "I11", "I12"};
    QTest::newRow("wildcard surname") << "*smith"
                                      << "" << QStringList{"I1", "I3", "I4", "I6", "I7", "I8"};
    QTest::newRow("nothing typed") << ""
                                   << "" << QStringList{};
  }
  void partialNameList() {
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QStringList, ids);
    // Starts as true, so if the script never ran the check that the start group is hidden would
    // fail.
    bool startGroupShown = true;
    WhenDialogShows([&](QWidget& dialog) {
      startGroupShown = Control<QWidget>(dialog, "gbxStart")->isVisible();
      Type(dialog, "edtLast", last);
      Type(dialog, "edtFirst", first);
      Click(dialog, "btnOK");
    });
    MenuItem(*w, "mnPartNameList")->trigger();
    QVERIFY(!startGroupShown);
    QVERIFY(!find->Browser());
    QCOMPARE(listed(), ids);
    QCOMPARE(status(), QString("Partial Name List displayed."));
  }

  // The full name list is shown first so there is a row count to compare; cancelling the partial
  // list must leave that count as it was.
  void partialNameListCancelledShowsNothing() {
    MenuItem(*w, "mnNameList")->trigger();
    const int rows = results().RowCount();
    WhenDialogShows([](QWidget& dialog) {
      Type(dialog, "edtLast", "smi");
      Click(dialog, "btnCancel");
    });
    MenuItem(*w, "mnPartNameList")->trigger();
    QCOMPARE(results().RowCount(), rows);
    QVERIFY(!find->Browser());
  }

  // Locate steps through the rows: smi finds each Smith in turn, Smithers
  // last, then no more.
  void locateStepsThroughTheList() {
    // Unlike Ctrl+B, locate opens a modeless dialog that FindMenu keeps, and its labels suit a
    // list of people.
    MenuItem(*w, "mnNameList")->trigger();
    QAction* item = MenuItem(*w, "mnFindLocate");
    QVERIFY(item->isEnabled());
    QCOMPARE(item->text(), QString("&Locate a Person in Results view"));
    item->trigger();
    TfrmFindBrowse* dialog = find->Browser();
    QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
    QCOMPARE(dialog->findChild<QLabel*>("lblLast")->text(), QString("&Last Name"));
    QVERIFY(dialog->findChild<QLineEdit*>("edtFirst")->isVisible());

    QStringList found;
    QString said;
    // After each hit the dialog switches to "from current", so the next OK searches past the
    // highlighted row. The bound of ten stops the loop if "Found." never ends. The hits are sorted
    // because they come in list order.
    while ((said = locate("smi")) == "Found.") {
      found << surnameAt(results().HighlightRow());
      QVERIFY(dialog->findChild<QRadioButton*>("rbFromCurrent")->isChecked());
      QVERIFY(found.size() < 10);
    }
    QCOMPARE(said, QString("No more found."));
    found.sort();
    QCOMPARE(found, (QStringList{"Smith", "Smith", "Smith", "Smithers"}));
    QCOMPARE(locate("", ""), QString("No more found.")); // both empty: nothing

    // A new list releases the dialog; the next locate starts from the top.
    MenuItem(*w, "mnNameList")->trigger();
    // Lets pending events run, so the dialog's release after the new list has happened before it
    // is checked; the highlight goes back to -1.
    QTest::qWait(0);
    QVERIFY(!find->Browser());
    QCOMPARE(results().HighlightRow(), -1);
    item->trigger();
    QVERIFY(find->Browser()->findChild<QRadioButton*>("rbFromBegin")->isChecked());
    QCOMPARE(locate("smithers"), QString("Found."));
    QCOMPARE(surnameAt(results().HighlightRow()), QString("Smithers"));

    Click(*find->Browser(), "btnCancel");
    QTest::qWait(0);
    QVERIFY(!find->Browser());
  }

  void locateInATextList() {
    session().Stats().WaitForEnd(); // the surname index
    // A text list changes the menu caption, relabels the first field "Te&xt" and hides the given
    // name field.
    results().SetResultKind(kx::ResultKind::TEXTL);
    results().DisplaySR();
    QAction* item = MenuItem(*w, "mnFindLocate");
    QCOMPARE(item->text(), QString("&Locate Text in Results view"));
    item->trigger();
    TfrmFindBrowse* dialog = find->Browser();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel*>("lblLast")->text(), QString("Te&xt"));
    QVERIFY(!dialog->findChild<QLineEdit*>("edtFirst")->isVisible());
    QCOMPARE(locate("gold"), QString("Found."));
    // Compared in upper case so the case of the row caption does not matter.
    QCOMPARE(kx::ui::ToQString(results().Caption(results().HighlightRow())).toUpper(),
             QString("GOLDSMITH"));
    QCOMPARE(locate(""), QString("No more found."));
  }

  // Closing the file both releases the kept locate dialog and disables the locate menu item.
  void closingTheFileReleasesTheLocateDialog() {
    MenuItem(*w, "mnNameList")->trigger();
    MenuItem(*w, "mnFindLocate")->trigger();
    QVERIFY(find->Browser());
    QVERIFY(w->CloseGedcomFile());
    QTest::qWait(0);
    QVERIFY(!find->Browser());
    QVERIFY(!MenuItem(*w, "mnFindLocate")->isEnabled());
  }

  void searchCaptionFollowsTheActiveTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    // The captions are padded with blanks to line up, and the tab index picks which caption is
    // shown.
    QTest::newRow("marriages") << 0 << "&Search in Marriages tab (CTRL+S)";
    QTest::newRow("notes") << 1 << "&Search in Notes tab     (CTRL+S)";
    QTest::newRow("sources") << 2 << "&Search in Sources tab   (CTRL+S)";
    QTest::newRow("other") << 3 << "&Search in Other tab     (CTRL+S)";
  }
  void searchCaptionFollowsTheActiveTab() {
    QFETCH(int, tab);
    QFETCH(QString, caption);
    w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(tab);
    // Called directly after changing the tab, so the caption is read only once the menu has been
    // updated.
    find->UpdateMenu();
    QCOMPARE(MenuItem(*w, "mnFindSearch")->text(), caption);
  }

  // Ctrl+S searches the active tab's text, case aside, one occurrence
  // after the other, and stays put when there is no further one.
  void ctrlSFindsTheNextOccurrence() {
    auto* tabs = w->findChild<QTabWidget*>("PageControl1");
    tabs->setCurrentIndex(1);
    auto* notes = w->findChild<QPlainTextEdit*>("memNotes");
    // "farm" occurs at 0 ("Farm"), 15 ("farm") and 26 ("FARMS"); the fourth search finds nothing
    // further and keeps the selection at 26, which holds "FARM".
    notes->setPlainText("Farm work; the farm sold; FARMS.");
    QTest::keyClick(w->findChild<QWidget*>("edtName"), Qt::Key_S, Qt::ControlModifier);
    kx::ui::TTextFindDialog* dialog = find->TextFinder();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->SourceMark(), 0);
    dialog->findChild<QLineEdit*>("edtFindWhat")->setText("farm");
    QList<int> starts;
    for (int i = 0; i < 4; ++i) {
      dialog->FindNext();
      starts << notes->textCursor().selectionStart();
    }
    QCOMPARE(starts, (QList<int>{0, 15, 26, 26}));
    QCOMPARE(notes->textCursor().selectedText(), QString("FARM"));

    // Another tab, another text.
    tabs->setCurrentIndex(0);
    auto* marriages = w->findChild<QPlainTextEdit*>("memMarriages");
    // The same dialog now searches the Marriages tab's own text: in "married at the farm" the word
    // begins at 15.
    marriages->setPlainText("married at the farm");
    QVERIFY(dialog->FindNext());
    QCOMPARE(marriages->textCursor().selectionStart(), 15);
  }
};

QTEST_MAIN(TestFindMenu)
#include "tst_findmenu.moc"
