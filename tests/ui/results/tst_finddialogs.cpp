// The find dialogs over tests/data/search/people.ged: Smiths born 1850 (I1,
// John), 1875 (I3, Ann) and 1880 (I6, Carl), Robert Smithers (I4) born
// 1900, Goldsmiths and Browns besides. The searches themselves are the
// core's; these tests check that each dialog hands over what the user
// entered and acts only when confirmed.

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "services/base/DebugLog.h"
#include "services/base/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "tests/support/RecordingFrontEnd.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/OpenedCopy.h"
#include "ui/results/TfrmFind.h"
#include "ui/results/TfrmFindID.h"
#include "ui/results/TfrmFindText.h"
#include "ui/widgets/QtText.h"

using kx::test::RecordingFrontEnd;
using Status = RecordingFrontEnd::Status;
using namespace kx::test;

namespace {

// Opens a fresh copy of people.ged through OpenedCopy and then empties the recorded statuses, so
// each test sees only the statuses its own dialog produces and none from opening the file.
struct OpenPeople : OpenedCopy<RecordingFrontEnd> {
  OpenPeople() : OpenedCopy(KINVEX_TEST_DATA "/search/people.ged") { frontEnd.statuses.clear(); }

  // Walks the individuals in model order and collects the IDs flagged InResults, so the expected
  // lists in the tests follow file order (I1, I3, I6) rather than the order of the search.
  QStringList InResults() {
    QStringList ids;
    const auto& people = session.GetModel().Individuals;
    for (int i = 0; i < people.Count(); ++i)
      if (people.Item(i)->InResults) ids << kx::ui::ToQString(people.Item(i)->ID);
    return ids;
  }
  // The main browse window's person, or an empty string when no one is shown, so a test can
  // compare the person before and after a dialog even when there is none.
  QString Current() {
    const kx::JInd* person = session.Browse().Main().Person();
    return person ? kx::ui::ToQString(person->ID) : QString();
  }
  // Adds the bookmark under the given ID, pointing at the individual that ItemOf finds for it in
  // the model.
  void Bookmark(const char* id) {
    auto& model = session.GetModel();
    model.Bookmarks.AddItem(id, model.Individuals.ItemOf(id));
  }
};

} // namespace

// The fixture f is rebuilt in init and dropped in cleanup, so every test function, and every data
// row, starts from an unchanged copy with no results and no statuses.
class TestFindDialogs : public QObject {
  Q_OBJECT
  std::unique_ptr<OpenPeople> f;

private slots:
  void init() { f = std::make_unique<OpenPeople>(); }
  void cleanup() { f.reset(); }

  // The combo checks pin the layout: the event list opens with a blank entry and ends with "Any
  // Event" then "No Events". The two loops keep nothing they look up; they only find each named
  // control with its type.
  void findPeopleHasItsChoices() {
    kx::ui::TfrmFind find;
    QCOMPARE(find.windowTitle(), QString("Find..."));
    auto* events = Control<QComboBox>(find, "cmbEventType");
    QCOMPARE(events->itemText(0), QString());
    QCOMPARE(events->itemText(events->count() - 2), QString("Any Event"));
    QCOMPARE(events->itemText(events->count() - 1), QString("No Events"));
    QVERIFY(events->findText("Census") > 0);
    QCOMPARE(Control<QComboBox>(find, "cmbOther")->count(), 26);
    QCOMPARE(Control<QComboBox>(find, "cmbWhatYr")->currentText(), QString("Death Yr"));
    QCOMPARE(Control<QComboBox>(find, "cmbToDoCat")->currentText(), QString("All"));
    QVERIFY(!Control<QComboBox>(find, "cmbToDoCat")->isEnabled());
    QVERIFY(Control<QRadioButton>(find, "rbNewSearch")->isChecked());
    QVERIFY(Control<QRadioButton>(find, "rbAll")->isChecked());
    QVERIFY(Control<QPushButton>(find, "btnFind")->isDefault());
    for (const char* name : {"cbSDX", "cbWifeSDX", "cbHasToDo", "cbxCC0", "cbxCC6",
                             "cbIncludeSpouses", "cbOmitTaggedBr"})
      Control<QCheckBox>(find, name);
    for (const char* name : {"edtWifeFirst", "edtHusbandLast", "edtBirthST", "edtMarrLoc",
                             "edtDeathYr2", "edtNotes", "edtSources", "edtUser"})
      Control<QLineEdit>(find, name);
  }

  // The second year and the tree options follow their controls.
  void findPeopleShowsWhatApplies() {
    kx::ui::TfrmFind find;
    // The dialog has to be shown and exposed first, because isVisible() is false for any child of
    // a hidden window, and the checks below would then pass for the wrong reason.
    find.show();
    QVERIFY(QTest::qWaitForWindowExposed(&find));
    auto* second = Control<QLineEdit>(find, "edtMarrYr2");
    QVERIFY(!second->isVisible());
    // "Between" is the only choice here that shows the second year; switching to "After" hides it
    // again.
    Choose(find, "cmbMarrYrType", "Between");
    QVERIFY(second->isVisible());
    Choose(find, "cmbMarrYrType", "After");
    QVERIFY(!second->isVisible());
    auto* options = Control<QGroupBox>(find, "grpTreeOptions");
    QVERIFY(!options->isEnabled());
    // The tree options start disabled and are enabled only once "within tree" is picked; ticking
    // cbHasToDo likewise enables the category combo that findPeopleHasItsChoices found disabled.
    Click(find, "rbWithinTree");
    QVERIFY(options->isEnabled());
    Click(find, "cbHasToDo");
    QVERIFY(Control<QComboBox>(find, "cmbToDoCat")->isEnabled());
  }

  // With the births 1850, 1875 and 1880 for the Smiths and 1900 for Smithers: Between 1850 and
  // 1880 counts both ends (I1, I3, I6); After 1875 counts 1875 itself and Smithers' 1900 but not
  // 1850 (I3, I4, I6); In 1880 leaves only I6.
  void findPeopleSearches_data() {
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("yearType");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("between, both ends in") << "smi"
                                           << "Between"
                                           << "1850"
                                           << "1880" << QStringList{"I1", "I3", "I6"};
    QTest::newRow("after, year itself in") << "smi"
                                           << "After"
                                           << "1875"
                                           << "" << QStringList{"I3", "I4", "I6"};
    // A second year typed while it is hidden is not part of the search.
    QTest::newRow("in, hidden second year") << "smith"
                                            << "In"
                                            << "1880"
                                            << "1999" << QStringList{"I6"};
  }
  // The script picks "Between" first so that the second year field is visible and can be typed
  // into, then switches to the row's own year type. For "After" and "In" the typed second year is
  // therefore left behind in a hidden field, which the search has to ignore.
  void findPeopleSearches() {
    QFETCH(QString, last);
    QFETCH(QString, yearType);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, found);
    kx::ui::TfrmFind find;
    WhenDialogShows([&](QWidget& dialog) {
      Type(dialog, "edtLast", last);
      Choose(dialog, "cmbBirthYrType", "Between");
      Type(dialog, "edtBirthYr2", to);
      Choose(dialog, "cmbBirthYrType", yearType);
      Type(dialog, "edtBirthYr1", from);
      Click(dialog, "btnFind");
    });
    QVERIFY(find.Run(f->session));
    QCOMPARE(f->InResults(), found);
    // For example, three people found gives "3 records found.", reported as an information status
    // between "Searching..." and "Ready.".
    const std::string count = std::to_string(found.size()) + " records found.";
    QCOMPARE(f->frontEnd.statuses,
             (std::vector<Status>{{'S', "Searching..."}, {'I', count}, {'S', "Ready."}}));
  }

  // The dialog keeps its contents; Clear empties them all, and a search
  // without criteria warns and leaves the results as they were.
  void findPeopleClearThenFindWarns() {
    // The same dialog object is run twice. The first run finds the four people whose surname
    // begins with "smi", and those results become the baseline the second run must leave alone.
    kx::ui::TfrmFind find;
    WhenDialogShows([](QWidget& dialog) {
      Type(dialog, "edtLast", "smi");
      Click(dialog, "btnFind");
    });
    QVERIFY(find.Run(f->session));
    const QStringList before = f->InResults();
    QCOMPARE(before, (QStringList{"I1", "I3", "I4", "I6"}));
    // Cleared so that the warning checked below can only come from the second run.
    f->frontEnd.statuses.clear();
    QString kept;
    WhenDialogShows([&](QWidget& dialog) {
      // Read as soon as the dialog shows, to prove the text from the first run was kept by the
      // dialog object between the two Run calls.
      kept = Control<QLineEdit>(dialog, "edtLast")->text();
      // A gender and a colour code are set as well, so that Clear has more than the surname to
      // reset before Find is pressed with nothing entered.
      Choose(dialog, "cmbGender", "Male");
      Click(dialog, "cbxCC3");
      Click(dialog, "btnClear");
      Click(dialog, "btnFind");
    });
    QVERIFY(find.Run(f->session));
    QCOMPARE(kept, QString("smi"));
    QCOMPARE(f->InResults(), before);
    QVERIFY(std::find(f->frontEnd.statuses.begin(), f->frontEnd.statuses.end(),
                      Status{'W', "No search criteria was entered."}) !=
            f->frontEnd.statuses.end());
  }

  // Cancelling makes Run return false, flags no one and records no status at all, even though a
  // surname had been typed.
  void findPeopleCancelDoesNothing() {
    kx::ui::TfrmFind find;
    WhenDialogShows([](QWidget& dialog) {
      Type(dialog, "edtLast", "smi");
      Click(dialog, "btnCancel");
    });
    QVERIFY(!find.Run(f->session));
    QVERIFY(f->InResults().isEmpty());
    QVERIFY(f->frontEnd.statuses.empty());
  }

  // Rows cover surrounding blanks being trimmed, lower case being accepted, and an unknown ID. For
  // the unknown ID the name label says "ID not found", an error status "ID Not Found" is recorded,
  // and the current person stays as it was.
  void findByIdShowsThePerson_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("message");
    QTest::newRow("found, blanks trimmed") << " I3 "
                                           << "Ann Smith"
                                           << "I3"
                                           << "";
    QTest::newRow("case ignored") << "i6"
                                  << "Carl Smith"
                                  << "I6"
                                  << "";
    QTest::newRow("unknown") << "I99"
                             << "ID not found"
                             << ""
                             << "ID Not Found";
  }
  void findByIdShowsThePerson() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, current);
    QFETCH(QString, message);
    // Captured beforehand so that the unknown-ID row can check that the main person did not
    // change.
    const QString before = f->Current();
    kx::ui::TfrmFindID find;
    QString shown, caption;
    WhenDialogShows([&](QWidget& dialog) {
      caption = dialog.windowTitle();
      Control<QComboBox>(dialog, "cmbID")->setEditText(typed);
      // Read right after the edit text is set and before OK is clicked, so the name shown must
      // follow the typed ID as it changes rather than being looked up on OK.
      shown = Control<QLabel>(dialog, "txtName")->text();
      Click(dialog, "btnOK");
    });
    QVERIFY(find.RunFindByID(f->session));
    QCOMPARE(caption, QString("Find by ID"));
    QCOMPARE(shown, name);
    QCOMPARE(f->Current(), current.isEmpty() ? before : current);
    const auto& statuses = f->frontEnd.statuses;
    const bool reported =
        std::find(statuses.begin(), statuses.end(), Status{'E', "ID Not Found"}) != statuses.end();
    QCOMPARE(reported, !message.isEmpty());
  }

  // The ID list is the history, newest first.
  void findByIdListsTheHistory() {
    // Visiting I3 and then I9 should make the history I9, I3. Only the first two entries are
    // compared, because the list may hold further, older entries.
    f->session.Browse().GoToPersonID("I3", kx::WindowTarget::Main);
    f->session.Browse().GoToPersonID("I9", kx::WindowTarget::Main);
    kx::ui::TfrmFindID find;
    QStringList listed;
    WhenDialogShows([&](QWidget& dialog) {
      auto* box = Control<QComboBox>(dialog, "cmbID");
      for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
      Click(dialog, "btnCancel");
    });
    QVERIFY(!find.RunFindByID(f->session));
    QVERIFY(listed.size() >= 2);
    QCOMPARE(listed.mid(0, 2), (QStringList{"I9", "I3"}));
  }

  // Typing an ID that begins a history entry (I100 of I1009) and pressing
  // Enter goes to the typed ID; the box is not completed from the history.
  // The name shows only once something is typed; on the next showing the
  // kept ID is selected, so typing replaces it.
  void findByIdTypedPrefixOfHistory() {
    // A separate file where I100 is a prefix of I1009. I1009 is visited before I10, so both are in
    // the history when the dialog shows.
    OpenedCopy<RecordingFrontEnd> ids(KINVEX_TEST_DATA "/ui/prefixids.ged");
    auto& browse = ids.session.Browse();
    browse.GoToPersonID("I1009", kx::WindowTarget::Main);
    browse.GoToPersonID("I10", kx::WindowTarget::Main);
    kx::ui::TfrmFindID find;
    QString before, typed, name;
    WhenDialogShows([&](QWidget& dialog) {
      auto* box = Control<QComboBox>(dialog, "cmbID");
      before = Control<QLabel>(dialog, "txtName")->text();
      QTest::keyClicks(box, "I100");
      typed = box->currentText();
      name = Control<QLabel>(dialog, "txtName")->text();
      QTest::keyClick(box, Qt::Key_Return);
      if (dialog.isVisible()) dialog.close(); // Enter did not confirm
    });
    QVERIFY(find.RunFindByID(ids.session));
    // The name label is empty until something is typed; the ID typed stays "I100" and is not
    // completed to I1009; the name shown is that of I100, and Enter takes the browser to I100.
    QCOMPARE(before, QString());
    QCOMPARE(typed, QString("I100"));
    QCOMPARE(name, QString("Bea Prefix"));
    QCOMPARE(kx::ui::ToQString(browse.Main().Person()->ID), QString("I100"));

    QString selected;
    WhenDialogShows([&](QWidget& dialog) {
      auto* box = Control<QComboBox>(dialog, "cmbID");
      // On the second showing the ID kept from the first run is selected in the edit box, so the
      // keys typed next replace it rather than being appended to "I100".
      selected = box->lineEdit()->selectedText();
      QTest::keyClicks(box, "I10");
      QTest::keyClick(box, Qt::Key_Return);
      if (dialog.isVisible()) dialog.close();
    });
    QVERIFY(find.RunFindByID(ids.session));
    QCOMPARE(selected, QString("I100"));
    QCOMPARE(kx::ui::ToQString(browse.Main().Person()->ID), QString("I10"));
  }

  void goToBookmark() {
    kx::ui::TfrmFindID find;
    QVERIFY(!find.RunGoToBookmark(f->session)); // no bookmarks: no dialog
    // Bookmarks are added as I3 then I9. The list shows "Name [ID]" entries with the newest first,
    // so index 1 picks Ann Smith and the person shown becomes I3.
    f->Bookmark("I3");
    f->Bookmark("I9");
    QStringList listed;
    QString caption, label;
    WhenDialogShows([&](QWidget& dialog) {
      caption = dialog.windowTitle();
      label = Control<QLabel>(dialog, "Label1")->text();
      auto* box = Control<QComboBox>(dialog, "cmbID");
      for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
      box->setCurrentIndex(1);
      Click(dialog, "btnOK");
    });
    QVERIFY(find.RunGoToBookmark(f->session));
    QCOMPARE(caption, QString("Go To Bookmark"));
    QCOMPARE(label, QString("Bookmarks:"));
    QCOMPARE(listed, (QStringList{"Eve Brown [I9]", "Ann Smith [I3]"}));
    QCOMPARE(f->Current(), QString("I3"));
  }

  // Searching the text "farm" sets Found on note N1, and the last status recorded is the "Ready."
  // that ends the search.
  void textFinderSearchesNotes() {
    kx::ui::TfrmFindText find;
    QString caption;
    WhenDialogShows([&](QWidget& dialog) {
      caption = dialog.windowTitle();
      Type(dialog, "edtText", "farm");
      Click(dialog, "btnFind");
    });
    QVERIFY(find.Run(f->session));
    QCOMPARE(caption, QString("Kinvex Text Finder"));
    const kx::JNote* note = f->session.GetModel().Notes.ItemOf("N1");
    QVERIFY(note && note->Found);
    QCOMPARE(f->frontEnd.statuses.back(), (Status{'S', "Ready."}));
  }

  // Not a check: the picture of the dialog, when asked for.
  void picture() {
    const QByteArray path = qgetenv("KX_FINDPEOPLE_SHOT");
    // Skipped unless the variable names a path for the image. The colour codes and to-do
    // categories are filled from the session first so the picture shows the file's lists; a failed
    // save fails the test.
    if (path.isEmpty()) QSKIP("KX_FINDPEOPLE_SHOT not set");
    kx::ui::TfrmFind find;
    find.FillColorCodes(f->session);
    find.FillToDoCategories(f->session);
    find.show();
    QVERIFY(QTest::qWaitForWindowExposed(&find));
    QVERIFY(find.grab().save(QString::fromLocal8Bit(path)));
  }
};

// QTEST_MAIN builds the application and runs every private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFindDialogs)
#include "tst_finddialogs.moc"
