// The person panel of the main window over a small invented family
// (tests/data/ui/family.ged): what the named controls show, and that what
// the user does with them reaches the core.
//
// Henry Walker (I1): parents Thomas (I2) and Agnes (I3); brother Robert
// (I5) and sister Jane (I6); married Sarah Green (I8) in 1840 and Ellen
// Moss (I4) in 1825 (stored in that order); children Lucy (I7, adopted by
// both), William (I9, who has a son) and Mary (I11).

#include "browse/BrowseSession.h"
#include "browse/PersonInfoLong.h"
#include "browse/PersonPopup.h"
#include "gedcom/LoadPipeline.h"
#include "model/JInd.h"
#include "model/JSourCite.h"
#include "model/JStateChange.h"
#include "model/TToDoItem.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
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
#include "ui/markers/ColorText.h"
#include "ui/panel/PersonPanel.h"
#include "ui/panel/PersonPopupMenu.h"
#include "ui/widgets/QtText.h"

namespace {

using kx::ui::PersonCommand;

using TestFrontEnd = kx::test::RecordingFrontEnd;

// The exact message the recording front end is expected to hold whenever a pop-up item, or an
// attachment line, has no command behind it; tests compare the whole message list against it.
const QString kNotAvailable = QStringLiteral("This feature is not yet available.");

// The family loaded, a session over it and a main window's panel, wired as
// the main window wires it.
struct LoadedPanel : kx::test::LoadedFamily {
  // Builds a fresh window per test. The hook is set before BuildPanel, so any window change the
  // session reports later refreshes the panel, but only when the change concerns the main window
  // target.
  LoadedPanel() {
    // The lambda captures this and dereferences panel only when the session calls it, so it relies
    // on the panel built just below staying alive as long as the session can report changes.
    session.OnWindowChanged = [this](kx::Navigator& window) {
      if (window.Target() == kx::WindowTarget::Main) panel->Refresh();
    };
    // BuildPanel and the members used here (session, panel, popup, pipeline, settings, frontEnd,
    // changes, Person) come from kx::test::LoadedFamily; only the host window is declared in this
    // struct.
    BuildPanel(window);
    window.resize(900, 700);
    window.show();
    // Focus moves only inside the active window.
    window.activateWindow();
    // Tests that check hasFocus depend on this. If the window never becomes active, the
    // constructor throws, so init fails and the test does not run against a half-set-up window.
    if (!QTest::qWaitForWindowActive(&window)) throw std::runtime_error("window not active");
  }

  // Looks a control up by object name anywhere under the window. A missing name calls qFatal,
  // which aborts the whole test run rather than failing one case, so a renamed control stops
  // everything at once.
  template <class T> T* Find(const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
  }
  // Only for QLineEdit controls; asking for another kind by name reaches qFatal through Find.
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
  // Collects the visible text of every row, top to bottom, so a whole list can be compared with
  // one QStringList.
  QStringList Lines(const char* name) {
    QStringList lines;
    auto* list = Find<QListWidget>(name);
    for (int i = 0; i < list->count(); ++i)
      lines << list->item(i)->text();
    return lines;
  }
  void AddToDo(const char* person, const char* text, bool done) {
    auto item = std::make_unique<kx::TToDoItem>();
    item->PersonID = person;
    item->Text = text;
    item->Done = done;
    pipeline.GetModel().ToDoItems.AddItem(person, item.release());
  }
  // Clicks once before double-clicking, so the row is already current when the double-click
  // arrives. Rows count from zero in the list's display order.
  void DoubleClickLine(const char* list, int row) {
    auto* view = Find<QListWidget>(list);
    const QRect line = view->visualItemRect(view->item(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, line.center());
  }
  // Sends a mouse-kind context-menu event straight to the widget, with global coordinates mapped
  // from pos. The widget's context-menu policy then decides between its own handler, a custom-menu
  // signal or nothing.
  void RightClick(QWidget* widget, const QPoint& pos) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QCoreApplication::sendEvent(widget, &event);
  }
  // Pop-up items are found as QAction children of the shared popup by object name; an unknown name
  // aborts the run through qFatal.
  QAction* PopupItem(const char* name) {
    auto* action = popup->findChild<QAction*>(QString::fromLatin1(name));
    if (!action) qFatal("no pop-up item %s", name);
    return action;
  }
  // Expected counter text, built from the navigation list rather than written out. For example, a
  // person at index 0 of 12 entries gives "1 of 12". The position comes from the list's current
  // order.
  QString Counter(const char* id) {
    const int index = pipeline.GetModel().NavigationList.IndexOf(id);
    return QStringLiteral("%1 of %2")
        .arg(index + 1)
        .arg(pipeline.GetModel().NavigationList.Count());
  }

  // Top-level host for the panel. As a member of the derived struct, it is destroyed before any
  // member of LoadedFamily.
  QWidget window;
};

} // namespace

// Each private slot below is one test case. init and cleanup run around every case, so no state
// carries from one case to the next.
class TestPersonPanel : public QObject {
  Q_OBJECT
  std::unique_ptr<LoadedPanel> f;

  // Mirrors opening a file and then choosing a person in the main window. A failing QVERIFY here
  // only returns from Open; the calling test keeps running with whatever is shown.
  void Open(const char* id) {
    f->session.FileOpened();
    QVERIFY(f->session.GoToPersonID(id, kx::WindowTarget::Main));
  }

private slots:
  // A new LoadedPanel per case reloads the family and rebuilds the window, so changes such as
  // colour codes, bookmarks or to-do items never leak between cases.
  void init() { f = std::make_unique<LoadedPanel>(); }
  void cleanup() { f.reset(); }

  // Runs before any file is opened, so it checks the empty panel: captions, tab layout, button
  // icons and the disabled state.
  void startsWithEnglishCaptionsAndEverythingDisabled() {
    const std::vector<std::pair<const char*, const char*>> labels = {
        {"edtNameLabel", "Name"},
        {"lblBorn", "Born"},
        {"lblDied", "Died"},
        {"edtFatherLabel", "Father"},
        {"edtMotherLabel", "Mother"},
        {"lblSpouses", "Spouses"},
        {"lblChildren", "Children"},
        {"lblBrowse", "&Browsing By"},
        {"edtUserLabel", "&User Comments"}};
    for (const auto& [name, caption] : labels)
      QCOMPARE(f->Find<QLabel>(name)->text(), QString::fromLatin1(caption));
    // The ampersand in "&User Comments" is a mnemonic, and the buddy is what sends that shortcut
    // to the comment field.
    QCOMPARE(f->Find<QLabel>("edtUserLabel")->buddy(), f->Find<QLineEdit>("edtUser"));
    for (const auto& [name, title] : std::vector<std::pair<const char*, const char*>>{
             {"gbxNav", "Navigation"}, {"gbxHistory", "History"}, {"gbxSiblings", "Siblings"}})
      QCOMPARE(f->Find<QGroupBox>(name)->title(), QString::fromLatin1(title));

    // The tab order matters to later tests, which address pages by index: 4 is Attachments, 5 is
    // To Do List and 6 is Results.
    auto* tabs = f->Find<QTabWidget>("PageControl1");
    QCOMPARE(f->panel->PageControl(), tabs);
    const std::vector<std::pair<const char*, const char*>> pages = {
        {"TabSheetMar", "Marriages"},   {"TabSheetNotes", "Notes"},
        {"TabSheetSour", "Sources"},    {"TabSheetOther", "Other"},
        {"TabSheetAtt", "Attachments"}, {"TabSheetToDo", "To Do List"},
        {"TabSheetSR", "Results"}};
    // Besides the names, this checks that there are exactly seven pages, so adding or removing a
    // page breaks every index-based check.
    QCOMPARE(tabs->count(), int(pages.size()));
    for (int i = 0; i < tabs->count(); ++i) {
      QCOMPARE(tabs->widget(i)->objectName(), QString::fromLatin1(pages[i].first));
      QCOMPARE(tabs->tabText(i), QString::fromLatin1(pages[i].second));
    }
    QCOMPARE(f->panel->ResultsPage(), f->Find<QWidget>("TabSheetSR"));
    // Results (6) and Attachments (4) start hidden; the attachment row of the data-driven test
    // expects page 4 to appear only for someone with an attachment.
    QVERIFY(!tabs->isTabVisible(6));
    QVERIFY(!tabs->isTabVisible(4));

    auto* order = f->Find<QComboBox>("cmbSortOrder");
    QCOMPARE(order->count(), 2);
    QCOMPARE(order->itemText(0), QStringLiteral("ID"));
    QCOMPARE(order->itemText(1), QStringLiteral("Name"));

    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"btnFirst", "First"},   {"btnPrev", "Previous"}, {"btnNext", "Next"},
        {"btnLast", "Last"},     {"btnHistBack", "Back"}, {"btnHistForw", "Forward"},
        {"btnSibPrev", nullptr}, {"btnSibNext", nullptr}};
    // All eight navigation, history and sibling buttons start disabled but already carry icons.
    // Only the two sibling buttons have no tooltip checked, marked by a null hint.
    for (const auto& [name, hint] : buttons) {
      auto* button = f->Find<QToolButton>(name);
      QVERIFY2(!button->isEnabled(), name);
      QVERIFY2(!button->icon().isNull(), name);
      // QCOMPARE inside the loop returns from the whole test at the first mismatch, so later
      // buttons are not checked after a failure.
      if (hint) QCOMPARE(button->toolTip(), QString::fromLatin1(hint));
    }
    for (const char* name : {"btnTag", "btnWatch", "btnBkmark"})
      QVERIFY2(!f->Find<QToolButton>(name)->isEnabled(), name);
    auto* user = f->Find<QLineEdit>("edtUser");
    QVERIFY(!user->isEnabled());
    // The user comment field and the in-place to-do editor share the same 225-character limit.
    QCOMPARE(user->maxLength(), 225);
    for (const char* name : {"edtName", "edtFather", "edtMother"}) {
      auto* edit = f->Find<QLineEdit>(name);
      QVERIFY(edit->isReadOnly());
      QVERIFY(edit->font().bold());
      QCOMPARE(edit->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    }
    QCOMPARE(f->Find<QLineEdit>("edtToDoItem")->maxLength(), 225);
    // The to-do editor lives inside the list's viewport and stays hidden until Add or a
    // double-click on a line calls for it.
    QVERIFY(f->Find<QLineEdit>("edtToDoItem")->isHidden());
    QCOMPARE(f->Find<QLineEdit>("edtToDoItem")->parentWidget(),
             f->Find<QListWidget>("lbxToDoList")->viewport());
    QCOMPARE(f->Find<QPushButton>("btnToDoAdd")->text(), QStringLiteral("Add"));
    QCOMPARE(f->Find<QCheckBox>("cbToDoGeneric")->text(), QStringLiteral("Generic"));
    QCOMPARE(f->Find<QComboBox>("cmbToDoCategory")->currentText(), QStringLiteral("All"));
  }

  // Opens Henry and checks every control against the family data in the file's heading, including
  // derived formatting such as the numbered child lines and the marriage summary.
  void showsEveryControlOfAPerson() {
    Open("I1");
    const std::vector<std::pair<const char*, QString>> fields = {
        {"edtName", "Henry Walker (I1)"},
        {"edtFather", "Thomas Walker (I2)"},
        {"edtMother", "Agnes Hale (I3)"},
    };
    for (const auto& [name, text] : fields)
      QCOMPARE(f->Text(name), text);
    // Birth and death show date and place joined by a space. The birth label also carries the same
    // text as its tooltip.
    QCOMPARE(f->Find<QLabel>("txtBorn")->text(), QStringLiteral("4 APR 1801 York"));
    QCOMPARE(f->Find<QLabel>("txtBorn")->toolTip(), QStringLiteral("4 APR 1801 York"));
    QCOMPARE(f->Find<QLabel>("txtDied")->text(), QStringLiteral("1870 Leeds"));
    // Marriage-date order, although the file lists the 1840 marriage first.
    QCOMPARE(f->Lines("lbxSpouses"), QStringList({"Ellen Moss (I4)", "Sarah Green (I8)"}));
    // The multiple-spouse marker is visible because Henry has two spouses. Each single-spouse row
    // in showsOtherPeoplesParts expects it hidden.
    QVERIFY(f->Find<QLabel>("imgMultSpouse")->isVisible());
    // Children are numbered from 1. The "+" appears only on William's line, the one child the
    // heading gives a child of his own; the others get spaces in its place so the names line up.
    QCOMPARE(f->Lines("lbxChildren"),
             QStringList({"  1.      Lucy Walker (I7)", "  2.  + William Walker (I9)",
                          "  3.      Mary Walker (I11)"}));
    // Each marriage takes one line of number, spouse, and date and place, followed by a line
    // holding one space. The memo therefore ends with "\n " rather than a newline.
    QCOMPARE(f->Find<QPlainTextEdit>("memMarriages")->toPlainText(),
             QStringLiteral("1. Ellen Moss (I4)  1825 Leeds\n \n"
                            "2. Sarah Green (I8)  12 JUN 1840 Wakefield\n "));
    // The notes memo also ends with a line holding a single space after the last note line.
    QCOMPARE(f->Find<QPlainTextEdit>("memNotes")->toPlainText(),
             QStringLiteral("Henry kept the mill accounts.\nHe left them to Robert.\n "));
    QCOMPARE(f->Find<QPlainTextEdit>("memOther")->toPlainText(), QString());
    QCOMPARE(f->Lines("lbxSour"), QStringList({"Birth: Parish Register of York",
                                               "Individual: Parish Register of York"}));
    // The first source row is made current on display, so the details memo already describes the
    // birth citation.
    QCOMPARE(f->Find<QListWidget>("lbxSour")->currentRow(), 0);
    // The citation's ID is read from the loaded citation rather than written out, so the check
    // follows whatever ID the loader gave it.
    const kx::JSourCite& birth = *f->session.Main().Panel().Sources[0].Citation;
    QCOMPARE(f->Find<QPlainTextEdit>("memSources")->toPlainText(),
             "Parish Register of York\n\nCitation ID: {" + kx::ui::ToQString(birth.ID.view()) +
                 "} Source ID: {S1}\nEvent/Type: Birth\nPage: entry 12\nQuality: \nText: ");
    QCOMPARE(f->Find<QLabel>("lblNavCtr")->text(), f->Counter("I1"));
    QVERIFY(f->Find<QLineEdit>("edtUser")->isEnabled());
    // The history buttons are left out of this list; only the navigation, marker and sibling
    // buttons are expected to become enabled once a person is shown.
    for (const char* name : {"btnFirst", "btnPrev", "btnNext", "btnLast", "btnTag", "btnWatch",
                             "btnBkmark", "btnSibPrev", "btnSibNext"})
      QVERIFY2(f->Find<QToolButton>(name)->isEnabled(), name);
    QVERIFY(f->Find<QPushButton>("btnToDoAdd")->isEnabled());

    auto* tabs = f->Find<QTabWidget>("PageControl1");
    // Tabs 0 to 2 get an icon because Henry has marriages, notes and sources. Other, Attachments
    // and To Do stay unmarked because his memo, attachment list and to-do list are empty.
    const std::vector<bool> marked = {true, true, true, false, false, false};
    for (int tab = 0; tab < 6; ++tab)
      QVERIFY2(tabs->tabIcon(tab).isNull() != marked[tab], qPrintable(tabs->tabText(tab)));
    QVERIFY(!tabs->isTabVisible(4));
    // Focus lands on the name field after a person is shown; this only works because the
    // constructor waited for the window to become active.
    QVERIFY(f->Find<QLineEdit>("edtName")->hasFocus());
  }

  // What other people bring to the panel, one control each.
  void showsOtherPeoplesParts_data() {
    // Each row names a person, one control and the text that control is expected to show for them.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("adoption") << "I7"
                              << "memOther"
                              << "Adopted by: (both) Henry Walker (I1) and Ellen Moss (I4)";
    QTest::newRow("attachment") << "I9"
                                << "lbxAttach"
                                << "william.jpg";
    // Thomas has no parent family, so the father field shows a placeholder whose text starts with
    // a space and carries the ID 0.
    QTest::newRow("no parent family") << "I2"
                                      << "edtFather"
                                      << " Unknown (0)";
    QTest::newRow("one spouse") << "I4"
                                << "lbxSpouses"
                                << "Henry Walker (I1)";
  }
  // Branches on the control's type. A line edit is compared whole, a memo only needs one of its
  // lines to match, and a list must hold exactly that one line.
  void showsOtherPeoplesParts() {
    QFETCH(QString, id);
    QFETCH(QString, control);
    QFETCH(QString, text);
    Open(id.toLatin1().constData());
    QWidget* widget = f->Find<QWidget>(control.toLatin1().constData());
    // Only the placeholder row reaches this branch, so the policy and tooltip checks describe the
    // placeholder rather than a real parent.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      QCOMPARE(edit->text(), text);
      // The placeholder parent has neither the person pop-up nor a hint.
      QCOMPARE(edit->contextMenuPolicy(), Qt::DefaultContextMenu);
      QVERIFY(edit->toolTip().isEmpty());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
      // Splitting on newlines lets the adoption line sit anywhere in the Other memo. The full memo
      // text becomes the failure message.
      QVERIFY2(memo->toPlainText().split('\n').contains(text), qPrintable(memo->toPlainText()));
    } else {
      QCOMPARE(f->Lines(control.toLatin1().constData()), QStringList({text}));
    }
    auto* tabs = f->Find<QTabWidget>("PageControl1");
    // The Attachments page (index 4) is expected visible only in the row whose control is the
    // attachment list, that is for William.
    QCOMPARE(tabs->isTabVisible(4), control == "lbxAttach");
    QCOMPARE(f->Find<QLabel>("imgMultSpouse")->isVisible(), false);
  }

  // Walks the whole navigation list with the four buttons and checks that Next and Previous wrap
  // at both ends.
  void navigationButtonsAndSortOrderMoveThroughTheList() {
    Open("I1");
    const int count = f->pipeline.GetModel().NavigationList.Count();
    auto counter = [&] { return f->Find<QLabel>("lblNavCtr")->text(); };
    // With N people, First gives "1 of N" and Next gives "2 of N". After Last, Next wraps back to
    // "1 of N" and the first person's name.
    QTest::mouseClick(f->Find<QToolButton>("btnFirst"), Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("1 of %1").arg(count));
    const QString first = f->Text("edtName");
    QTest::mouseClick(f->Find<QToolButton>("btnNext"), Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("2 of %1").arg(count));
    QVERIFY(f->Text("edtName") != first);
    QTest::mouseClick(f->Find<QToolButton>("btnLast"), Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("%1 of %1").arg(count));
    QTest::mouseClick(f->Find<QToolButton>("btnNext"), Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("1 of %1").arg(count));
    QCOMPARE(f->Text("edtName"), first);
    // Previous from the first entry wraps to the last, "N of N".
    QTest::mouseClick(f->Find<QToolButton>("btnPrev"), Qt::LeftButton);
    QCOMPARE(counter(), QStringLiteral("%1 of %1").arg(count));

    // Mary is shown before the sort order changes, so the checks below show that re-sorting keeps
    // the shown person and only moves the counter.
    QVERIFY(f->session.GoToPersonID("I11", kx::WindowTarget::Main));
    // Choosing the "ID" entry is expected to reach the session's SortIndex and to be saved as the
    // text "0" under "InitSort".
    f->Find<QComboBox>("cmbSortOrder")->setCurrentIndex(0);
    QCOMPARE(f->session.Main().SortIndex(), 0);
    QCOMPARE(f->settings.GetSetting("InitSort"), std::string("0"));
    QCOMPARE(f->Text("edtName"), QStringLiteral("Mary Walker (I11)"));
    QCOMPARE(counter(), f->Counter("I11"));
  }

  // Double-clicks on the parent fields and list lines show that person, and each show adds a
  // history step for Back and Forward.
  void doubleClicksAndHistoryStepThroughPeople() {
    Open("I1");
    auto* back = f->Find<QToolButton>("btnHistBack");
    auto* forward = f->Find<QToolButton>("btnHistForw");
    // After the first step, Back has somewhere to go and Forward does not.
    QTest::mouseDClick(f->Find<QLineEdit>("edtFather"), Qt::LeftButton);
    QCOMPARE(f->Text("edtName"), QStringLiteral("Thomas Walker (I2)"));
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(f->Text("edtName"), QStringLiteral("Henry Walker (I1)"));
    QVERIFY(forward->isEnabled());
    QTest::mouseDClick(f->Find<QLineEdit>("edtMother"), Qt::LeftButton);
    QCOMPARE(f->Text("edtName"), QStringLiteral("Agnes Hale (I3)"));
    // Showing somebody new after going back drops the later entries.
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());
    // Returns to Henry, so the list double-clicks below start from his lines.
    QTest::mouseClick(back, Qt::LeftButton);

    // Row 1 is the second child line, William, because rows count from zero.
    f->DoubleClickLine("lbxChildren", 1);
    QCOMPARE(f->Text("edtName"), QStringLiteral("William Walker (I9)"));
    QTest::mouseClick(back, Qt::LeftButton);
    // Row 0 of the spouse list is Ellen, the earlier marriage by date, even though the file stores
    // Sarah first.
    f->DoubleClickLine("lbxSpouses", 0);
    QCOMPARE(f->Text("edtName"), QStringLiteral("Ellen Moss (I4)"));

    // The placeholder is nobody to show.
    QVERIFY(f->session.GoToPersonID("I2", kx::WindowTarget::Main));
    // Double-clicking Thomas's placeholder father leaves Thomas shown.
    QTest::mouseDClick(f->Find<QLineEdit>("edtFather"), Qt::LeftButton);
    QCOMPARE(f->Text("edtName"), QStringLiteral("Thomas Walker (I2)"));
  }

  // The siblings are the father's children in stored order (Robert, Henry, Jane). The buttons step
  // through them and disable themselves at either end.
  void siblingButtonsStepThroughTheFathersChildren() {
    Open("I1");
    auto* previous = f->Find<QToolButton>("btnSibPrev");
    auto* next = f->Find<QToolButton>("btnSibNext");
    // From Henry, Previous shows Robert; he is first, so Previous turns off and Next stays on.
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(f->Text("edtName"), QStringLiteral("Robert Walker (I5)"));
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    // Two steps from Robert pass Henry and reach Jane, the last child, where Next turns off.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(f->Text("edtName"), QStringLiteral("Jane Walker (I6)"));
    QVERIFY(!next->isEnabled());
    QVERIFY(previous->isEnabled());
    // Thomas has no parent family: no siblings.
    QVERIFY(f->session.GoToPersonID("I2", kx::WindowTarget::Main));
    // Showing Thomas through the session, not a button, still updates the sibling buttons.
    QVERIFY(!previous->isEnabled());
    QVERIFY(!next->isEnabled());
  }

  // Each row is a colour text and the colour ColorFromText should give. Rows that expect the
  // fallback are texts the function rejects.
  void colourTextsBecomeColours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    const QPalette palette = QApplication::palette();
    // The fallback is an odd colour that no accepted text produces, so any row expecting it proves
    // the text was refused rather than mapped.
    const QColor fallback(1, 2, 3);
    // The same silver is the background of the read-only name and parent fields.
    QTest::newRow("name") << "clSilver" << QColor(0xC0, 0xC0, 0xC0);
    // Colour names are matched regardless of case.
    QTest::newRow("name, other case") << "CLRED" << QColor(Qt::red);
    // Hex after "$" is read as 00BBGGRR. In "$00FF8000", blue is FF, green is 80 and red is 00,
    // which gives QColor(0x00, 0x80, 0xFF).
    QTest::newRow("00BBGGRR") << "$00FF8000" << QColor(0x00, 0x80, 0xFF);
    // A plain decimal uses the same byte order. 255 fills only the lowest byte, which is red.
    QTest::newRow("decimal") << "255" << QColor(Qt::red);
    QTest::newRow("window text") << "clWindowText" << palette.color(QPalette::Text);
    // Certain "$" numbers stand for palette roles rather than fixed colours, so the expected value
    // is taken from the application palette.
    QTest::newRow("system number") << "$FF000005" << palette.color(QPalette::Base);
    QTest::newRow("old system number") << "$80000008" << palette.color(QPalette::Text);
    QTest::newRow("default") << "DEFAULT" << fallback;
    QTest::newRow("empty") << "" << fallback;
    QTest::newRow("no colour") << "clNothing" << fallback;
    // "G" is not a hex digit, so the whole text is refused.
    QTest::newRow("bad hex") << "$00GG0000" << fallback;
    // Nine hex digits are one too many for the eight-digit form, so this text is refused too.
    QTest::newRow("too long") << "$1FF000000" << fallback;
  }
  // Calls ColorFromText directly with the application palette and the same fallback as the data
  // rows, with no panel involved.
  void colourTextsBecomeColours() {
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QCOMPARE(kx::ui::ColorFromText(text.toStdString(), QApplication::palette(), QColor(1, 2, 3)),
             color);
  }

  // Colour codes are set on the session and on people before Open, so the first display already
  // uses them.
  void colourCodesColourTheFieldsAndListLines() {
    f->session.ColorCodes[2].BackColor = "clYellow";
    f->session.ColorCodes[2].FontColor = "clRed";
    // Code 3 has only a background. "$00FF8080" reads as blue FF, green 80, red 80, which gives
    // QColor(0x80, 0x80, 0xFF) for Thomas's father field below.
    f->session.ColorCodes[3].BackColor = "$00FF8080";
    f->Person("I8").ColorCode = 2;
    f->Person("I2").ColorCode = 3;
    Open("I1");
    auto* spouses = f->Find<QListWidget>("lbxSpouses");
    QCOMPARE(spouses->item(1)->background().color(), QColor(Qt::yellow));
    QCOMPARE(spouses->item(1)->foreground().color(), QColor(Qt::red));
    // Ellen has no colour code, so her line keeps the silver background.
    QCOMPARE(spouses->item(0)->background().color(), QColor(0xC0, 0xC0, 0xC0));
    auto* father = f->Find<QLineEdit>("edtFather");
    QCOMPARE(father->palette().color(QPalette::Base), QColor(0x80, 0x80, 0xFF));
    // Code 3 sets no font colour, so the text colour stays the application's default for that
    // field.
    QCOMPARE(father->palette().color(QPalette::Text),
             QApplication::palette(father).color(QPalette::Text));

    // The pop-up's "Color Codes" items set the code through the core.
    QVERIFY(f->panel->OpenPersonPopup(kx::PopupField::Name, -1, QPoint(10, 10)));
    // Row -1 is used for single-person fields such as the name. The item sets Henry's code through
    // the core, marks colour codes as changed and recolours the name field at once.
    f->PopupItem("pmiPersonColor2")->trigger();
    QCOMPARE(f->Person("I1").ColorCode, 2);
    QVERIFY(f->changes.ColorCodesChanged());
    QCOMPARE(f->Find<QLineEdit>("edtName")->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(f->Find<QLineEdit>("edtName")->palette().color(QPalette::Text), QColor(Qt::red));
    // The pop-up is opened again because triggering an item is not expected to leave it ready for
    // another.
    QVERIFY(f->panel->OpenPersonPopup(kx::PopupField::Name, -1, QPoint(10, 10)));
    // Item 0 is labelled "Reset", and triggering it returns the name field to the default silver.
    QCOMPARE(f->PopupItem("pmiPersonColor0")->text(), QStringLiteral("Reset"));
    f->PopupItem("pmiPersonColor0")->trigger();
    QCOMPARE(f->Find<QLineEdit>("edtName")->palette().color(QPalette::Base),
             QColor(0xC0, 0xC0, 0xC0));
  }

  // Which items the pop-up shows on each control, and whom they act on.
  void personPopupActsOnThePersonOfItsControl_data() {
    // field is a PopupField value stored as int; row picks a line in list fields and is -1
    // otherwise. The two booleans say whether Make Current and Bookmark are visible.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("person");
    QTest::addColumn<bool>("makeCurrent");
    QTest::addColumn<bool>("bookmark");
    // On the shown person's own name, Make Current and Bookmark are both hidden.
    QTest::newRow("name") << int(kx::PopupField::Name) << -1 << "I1" << false << false;
    QTest::newRow("father") << int(kx::PopupField::Father) << -1 << "I2" << true << true;
    QTest::newRow("mother") << int(kx::PopupField::Mother) << -1 << "I3" << true << true;
    // Row 1 of the spouses is Sarah (I8) and row 2 of the children is Mary (I11).
    QTest::newRow("spouse") << int(kx::PopupField::Spouses) << 1 << "I8" << true << true;
    QTest::newRow("child") << int(kx::PopupField::Children) << 2 << "I11" << true << true;
  }
  void personPopupActsOnThePersonOfItsControl() {
    QFETCH(int, field);
    QFETCH(int, row);
    QFETCH(QString, person);
    QFETCH(bool, makeCurrent);
    QFETCH(bool, bookmark);
    Open("I1");
    // The pop-up is opened in code rather than by a click, so the field and row alone decide whom
    // it acts on.
    QVERIFY(f->panel->OpenPersonPopup(static_cast<kx::PopupField>(field), row, QPoint(5, 5)));
    QVERIFY(f->popup->isVisible());
    kx::JInd& expected = f->Person(person.toLatin1().constData());
    QCOMPARE(f->popup->Person(), &expected);
    QCOMPARE(f->PopupItem("pmiPersonMakeCurrent")->isVisible(), makeCurrent);
    QVERIFY(f->PopupItem("pmiPersonAlternate")->isVisible());
    QCOMPARE(f->PopupItem("pmiPersonBookmark")->isVisible(), bookmark);
    QCOMPARE(f->PopupItem("pmiPersonBookmark")->text(), QStringLiteral("Bookmark This Person"));

    // Copy puts "Given Surname (ID)" on the clipboard, built here from the person's own name
    // parts.
    f->PopupItem("pmiPersonCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             kx::ui::ToQString(expected.GivenName.view()) + " " +
                 kx::ui::ToQString(expected.Surname.view()) + " (" + person + ")");

    // The handler records every command and accepts it, so triggering items changes nothing in the
    // model.
    std::vector<std::pair<PersonCommand, kx::JInd*>> commands;
    f->panel->OnPersonCommand = [&](PersonCommand command, kx::JInd& who) {
      commands.emplace_back(command, &who);
      return true;
    };
    const std::vector<std::pair<const char*, PersonCommand>> items = {
        {"pmiPersonTree1", PersonCommand::MakeTreeRoot},
        {"pmiPersonTree2", PersonCommand::MakeTree2Root},
        {"pmiPersonTag", PersonCommand::ToggleTag},
        {"pmiPersonWatch", PersonCommand::ToggleWatch},
        {"pmiPersonBookmark", PersonCommand::ToggleBookmark},
        {"pmiPersonHiliteTree", PersonCommand::HiliteInTree},
        {"pmiPersonHiliteTree2", PersonCommand::HiliteInTree2},
        {"pmiPersonFindRel", PersonCommand::FindRelationship}};
    // trigger() fires even an item hidden on this field, such as Bookmark on the name, so every
    // row expects all eight commands.
    for (const auto& [name, command] : items)
      f->PopupItem(name)->trigger();
    // One recorded command per item, in trigger order, each aimed at the pop-up's person.
    QCOMPARE(commands.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      QCOMPARE(commands[i].first, items[i].second);
      QCOMPARE(commands[i].second, &expected);
    }

    // Make Current is tried only where it is visible. It must make the person current and put them
    // in the name field.
    if (makeCurrent) {
      f->PopupItem("pmiPersonMakeCurrent")->trigger();
      QCOMPARE(f->session.CurrentPerson(), &expected);
      // For "I11", the last five characters must be "(I11)", the ID plus its two brackets.
      QCOMPARE(f->Text("edtName").right(person.size() + 2), "(" + person + ")");
    }
  }

  // Without any handler, a pop-up command ends in the not-available message shown through the
  // front end.
  void popupCommandsWithoutAHandlerAreNotAvailable() {
    Open("I1");
    QVERIFY(f->panel->OpenPersonPopup(kx::PopupField::Father, -1, QPoint(5, 5)));
    f->PopupItem("pmiPersonTree1")->trigger();
    // Exactly one message so far, from the single trigger with no handler.
    QCOMPARE(f->frontEnd.messages, std::vector<std::string>{kNotAvailable.toStdString()});
    // A handler that declines leaves the same message; the shared menu's
    // own handler serves a panel without one.
    f->panel->OnPersonCommand = [](PersonCommand, kx::JInd&) { return false; };
    // The pop-up's handler accepts and records whom it was given, here Thomas from the father
    // field.
    kx::JInd* shared = nullptr;
    f->popup->OnPersonCommand = [&](PersonCommand, kx::JInd& who) {
      shared = &who;
      return true;
    };
    f->PopupItem("pmiPersonWatch")->trigger();
    QCOMPARE(shared, &f->Person("I2"));
    // The count staying at one shows that, once the pop-up's own handler accepts, no second
    // not-available message appears.
    QCOMPARE(f->frontEnd.messages.size(), std::size_t(1));
  }

  // Right-clicks open the person pop-up for the line or field under the click; a placeholder
  // parent gets no pop-up at all.
  void popupOpensFromTheControlsButNotForThePlaceholder() {
    Open("I1");
    auto* children = f->Find<QListWidget>("lbxChildren");
    const QRect line = children->visualItemRect(children->item(1));
    // The position is inside the viewport, which is the widget that receives the event, and it
    // lands on William's line.
    f->RightClick(children->viewport(), line.center());
    QVERIFY(f->popup->isVisible());
    QCOMPARE(f->popup->Person(), &f->Person("I9"));
    f->popup->hide();
    f->RightClick(f->Find<QLineEdit>("edtFather"), QPoint(5, 5));
    QVERIFY(f->popup->isVisible());
    QCOMPARE(f->popup->Person(), &f->Person("I2"));
    f->popup->hide();

    QVERIFY(f->session.GoToPersonID("I2", kx::WindowTarget::Main));
    // Thomas's father is the placeholder, so opening the pop-up on it returns false and shows
    // nothing.
    QVERIFY(!f->panel->OpenPersonPopup(kx::PopupField::Father, -1, QPoint(5, 5)));
    QVERIFY(!f->popup->isVisible());
    // The list's context-menu policy follows the person shown: Thomas's children list offers the
    // pop-up, while Robert's children and spouse lists offer none.
    QCOMPARE(f->Find<QListWidget>("lbxChildren")->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(f->session.GoToPersonID("I5", kx::WindowTarget::Main));
    QCOMPARE(f->Find<QListWidget>("lbxChildren")->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(f->Find<QListWidget>("lbxSpouses")->contextMenuPolicy(), Qt::NoContextMenu);
  }

  // Adding Thomas to the bookmarks before opening the pop-up turns the item's label from "Bookmark
  // This Person" into "Reset Bookmark".
  void bookmarkItemNamesTheBookmarkState() {
    Open("I1");
    f->pipeline.GetModel().Bookmarks.AddItem("I2", &f->Person("I2"));
    QVERIFY(f->panel->OpenPersonPopup(kx::PopupField::Father, -1, QPoint(5, 5)));
    QCOMPARE(f->PopupItem("pmiPersonBookmark")->text(), QStringLiteral("Reset Bookmark"));
  }

  // The marker buttons send their commands for the shown person through the same handler as the
  // pop-up items.
  void markerButtonsToggleTheShownPerson() {
    Open("I1");
    std::vector<std::pair<PersonCommand, kx::JInd*>> commands;
    f->panel->OnPersonCommand = [&](PersonCommand command, kx::JInd& who) {
      commands.emplace_back(command, &who);
      // Only Tag changes the model here. Refreshing all views afterwards is what lets the tag
      // button redraw its icon from the new state.
      if (command == PersonCommand::ToggleTag) who.Tagged = !who.Tagged;
      f->session.RefreshAllViews();
      return true;
    };
    auto* tag = f->Find<QToolButton>("btnTag");
    // The icon is compared as a 16-pixel image before and after, since QIcon objects cannot be
    // compared directly.
    const QImage untagged = tag->icon().pixmap(16).toImage();
    QTest::mouseClick(tag, Qt::LeftButton);
    QTest::mouseClick(f->Find<QToolButton>("btnWatch"), Qt::LeftButton);
    QTest::mouseClick(f->Find<QToolButton>("btnBkmark"), Qt::LeftButton);
    const std::vector<std::pair<PersonCommand, kx::JInd*>> expected = {
        {PersonCommand::ToggleTag, &f->Person("I1")},
        {PersonCommand::ToggleWatch, &f->Person("I1")},
        {PersonCommand::ToggleBookmark, &f->Person("I1")}};
    QVERIFY(commands == expected);
    QVERIFY(tag->icon().pixmap(16).toImage() != untagged);
  }

  // With "LBXMouseOver" on, parent fields and list lines carry the short person summary as a
  // tooltip, with CRLF line ends turned into LF.
  void hoverTextsFollowTheSettings() {
    f->settings.SetBool("LBXMouseOver", true);
    Open("I1");
    QCOMPARE(f->Find<QLineEdit>("edtFather")->toolTip(),
             kx::ui::ToQString(kx::PersonInfoShort(f->Person("I2"), kx::SurnameCase::AsWritten))
                 .replace("\r\n", "\n"));
    auto* children = f->Find<QListWidget>("lbxChildren");
    const QRect line = children->visualItemRect(children->item(1));
    // A synthetic move over William's line sets the list's tooltip to his summary; the Leave event
    // below clears it.
    QMouseEvent move(QEvent::MouseMove, line.center(),
                     children->viewport()->mapToGlobal(line.center()), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(children->viewport(), &move);
    QCOMPARE(children->toolTip(),
             kx::ui::ToQString(kx::PersonInfoShort(f->Person("I9"), kx::SurnameCase::AsWritten))
                 .replace("\r\n", "\n"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(children->viewport(), &leave);
    QVERIFY(children->toolTip().isEmpty());

    // Turning on "LBXInfoBox" after the first display affects people shown afterwards.
    f->settings.SetBool("LBXInfoBox", true);
    QVERIFY(f->session.GoToPersonID("I4", kx::WindowTarget::Main));
    // For Ellen the father field is expected to have no tooltip.
    QCOMPARE(f->Find<QLineEdit>("edtFather")->toolTip(), QString());
    QVERIFY(f->session.GoToPersonID("I9", kx::WindowTarget::Main));
    // Shown from William, the father field carries Henry's long summary instead of the short one.
    QCOMPARE(f->Find<QLineEdit>("edtFather")->toolTip(),
             kx::ui::ToQString(kx::PersonInfoLong(f->Person("I1"), kx::SurnameCase::AsWritten))
                 .replace("\r\n", "\n"));
  }

  // Born and Died share one copy menu. The loop shows that it copies whichever label it was opened
  // on.
  void copyPopupCopiesTheFieldItWasOpenedOn() {
    Open("I1");
    for (const char* name : {"txtBorn", "txtDied"}) {
      auto* field = f->Find<QLabel>(name);
      f->RightClick(field, QPoint(3, 3));
      auto* menu = f->Find<QMenu>("pmuCopy");
      QVERIFY(menu->isVisible());
      // The menu is hidden after each copy so that the next right-click opens it afresh for the
      // other label.
      menu->findChild<QAction*>("pmiCopy")->trigger();
      menu->hide();
      QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
    }
  }

  // A single click changes which citation the memo shows, and a double-click also hands that
  // citation to the source viewer hook.
  void sourceListShowsTheClickedCitation() {
    Open("I1");
    auto* sources = f->Find<QListWidget>("lbxSour");
    // Row 1 is the Individual citation, whose page is "folio 9".
    QTest::mouseClick(sources->viewport(), Qt::LeftButton, {},
                      sources->visualItemRect(sources->item(1)).center());
    QVERIFY(f->Find<QPlainTextEdit>("memSources")
                ->toPlainText()
                .contains("\nEvent/Type: Individual\nPage: folio 9\n"));
    kx::JSourCite* shown = nullptr;
    f->panel->OnShowSourceViewer = [&](kx::JSourCite& citation) { shown = &citation; };
    // The double-click's first click makes row 0 current again, so the memo returns to the birth
    // citation as well.
    f->DoubleClickLine("lbxSour", 0);
    QCOMPARE(shown, f->session.Main().Panel().Sources[0].Citation);
    QVERIFY(f->Find<QPlainTextEdit>("memSources")->toPlainText().contains("Page: entry 12"));
  }

  // Double-clicking an attachment line gives the not-available message, while the list still keeps
  // a custom context menu.
  void attachmentListLeavesItsCommandsForLater() {
    Open("I9");
    f->DoubleClickLine("lbxAttach", 0);
    QCOMPARE(f->frontEnd.messages, std::vector<std::string>{kNotAvailable.toStdString()});
    QCOMPARE(f->Find<QListWidget>("lbxAttach")->contextMenuPolicy(), Qt::CustomContextMenu);
  }

  // A typed comment is written to the person only when another person is shown, not on each key.
  void userCommentReachesThePersonWhenAnotherIsShown() {
    Open("I1");
    auto* user = f->Find<QLineEdit>("edtUser");
    user->setFocus();
    QTest::keyClicks(user, "Kept bees");
    // Nothing typed has reached Henry yet, so his comment is still empty.
    QCOMPARE(f->Person("I1").UserComment.view(), std::string_view());
    // A refresh while typing keeps the typed text.
    f->Find<QComboBox>("cmbSortOrder")->setCurrentIndex(0);
    QCOMPARE(user->text(), QStringLiteral("Kept bees"));
    // Moving away with Next writes the comment to Henry and marks comments as changed.
    QTest::mouseClick(f->Find<QToolButton>("btnNext"), Qt::LeftButton);
    QCOMPARE(f->Person("I1").UserComment.view(), std::string_view("Kept bees"));
    QVERIFY(f->changes.CommentsChanged());
    // Coming back, the field shows the stored comment read from Henry.
    QVERIFY(f->session.GoToPersonID("I1", kx::WindowTarget::Main));
    QCOMPARE(user->text(), QStringLiteral("Kept bees"));
  }

  // Covers showing, adding, editing, checking, copying and deleting to-do lines for one person.
  void toDoListShowsAndEditsTheItems() {
    // I2's item checks that the list keeps only the shown person's items. Henry's two keep the
    // order they were added in.
    f->AddToDo("I1", "Find the will", false);
    f->AddToDo("I2", "Not Henry's", false);
    f->AddToDo("I1", "Order the census page", true);
    f->pipeline.GetModel().ToDoCategories.Add("Wills");
    Open("I1");
    // Each line is checkable, and its check state is taken from the item's Done flag.
    QCOMPARE(f->Lines("lbxToDoList"), QStringList({"Find the will", "Order the census page"}));
    auto* list = f->Find<QListWidget>("lbxToDoList");
    QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    auto* category = f->Find<QComboBox>("cmbToDoCategory");
    QCOMPARE(category->currentText(), QStringLiteral("All"));
    // The extra category added to the model must appear as a choice, while the filter still starts
    // at "All".
    QVERIFY(category->findText("Wills") >= 0);
    QVERIFY(!f->Find<QTabWidget>("PageControl1")->tabIcon(5).isNull());
    QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);
    // Switching to the To Do page makes the list visible, which the in-place editor needs before
    // it can show and take focus.
    f->Find<QTabWidget>("PageControl1")->setCurrentIndex(5);

    // Add: a new line edited in place; Enter makes the item.
    auto* edit = f->Find<QLineEdit>("edtToDoItem");
    // Add appends a blank third line and places the editor over it, one pixel below that line's
    // top.
    QTest::mouseClick(f->Find<QPushButton>("btnToDoAdd"), Qt::LeftButton);
    QVERIFY(edit->isVisible());
    QCOMPARE(list->count(), 3);
    QCOMPARE(edit->geometry().top(), list->visualItemRect(list->item(2)).top() + 1);
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "Visit York");
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!edit->isVisible());
    QCOMPARE(f->Lines("lbxToDoList"),
             QStringList({"Find the will", "Order the census page", "Visit York"}));
    const auto& items = f->pipeline.GetModel().ToDoItems;
    // The new item is the last one in the model, owned by Henry.
    const kx::TToDoItem& added = *items.Item(items.Count() - 1);
    QCOMPARE(added.PersonID.view(), std::string_view("I1"));
    // Created, Modified and Checked are all expected to equal the same fixed text.
    QCOMPARE(added.Created.view(), std::string_view("2024101"));
    QVERIFY(f->changes.ToDoChanged());

    // Edit: Escape leaves the text; Enter changes it.
    list->setCurrentRow(0);
    // The edit opens with the whole text selected, so the typed "Lost" replaces it; Escape then
    // throws the change away.
    f->DoubleClickLine("lbxToDoList", 0);
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("Find the will"));
    QCOMPARE(edit->selectedText(), QStringLiteral("Find the will"));
    QTest::keyClicks(edit, "Lost");
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!edit->isVisible());
    QCOMPARE(list->item(0)->text(), QStringLiteral("Find the will"));
    list->setCurrentRow(0);
    f->DoubleClickLine("lbxToDoList", 0);
    edit->setText("Find the will of 1869");
    // Enter on the keypad also commits, updating both the line and the item's Modified text.
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Find the will of 1869"));
    QCOMPARE(items.Item(0)->Modified.view(), std::string_view("2024101"));

    // Check box: done state and check date.
    list->item(0)->setCheckState(Qt::Checked);
    // QTRY_VERIFY keeps processing events until Done is set or it times out, so the check does not
    // depend on the update arriving at once.
    QTRY_VERIFY(items.Item(0)->Done);
    QCOMPARE(items.Item(0)->Checked.view(), std::string_view("2024101"));

    // Copy and Delete act on the selected lines.
    list->clearSelection();
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    f->Find<QMenu>("pmuToDo")->findChild<QAction*>("pmiToDoCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Find the will of 1869\nVisit York"));
    f->Find<QMenu>("pmuToDo")->findChild<QAction*>("pmiToDoDelete")->trigger();
    QCOMPARE(f->Lines("lbxToDoList"), QStringList({"Order the census page"}));
    // Two items remain in the model: Henry's "Order the census page" and I2's item.
    QCOMPARE(items.Count(), 2);
  }

  // Moving focus away from a new, unconfirmed line drops both the line and the item.
  void leavingTheToDoEditDropsTheNewLine() {
    Open("I1");
    f->Find<QTabWidget>("PageControl1")->setCurrentIndex(5);
    auto* edit = f->Find<QLineEdit>("edtToDoItem");
    QTest::mouseClick(f->Find<QPushButton>("btnToDoAdd"), Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "Half typed");
    // Focus is moved in code. Leaving the editor hides it, and no item is created from "Half
    // typed".
    f->Find<QLineEdit>("edtName")->setFocus();
    QVERIFY(!edit->isVisible());
    QCOMPARE(f->Find<QListWidget>("lbxToDoList")->count(), 0);
    // The session's to-do state no longer reports an add in progress, so a later Add starts clean.
    QVERIFY(!f->session.Main().ToDo().Adding());
    QCOMPARE(f->pipeline.GetModel().ToDoItems.Count(), 0);
  }

  // Closing the file clears every shown value and disables the controls, even though a person was
  // shown before.
  void closingTheFileEmptiesAndDisablesThePanel() {
    Open("I1");
    f->session.FileClosed();
    for (const char* name : {"edtName", "edtFather", "edtMother", "edtUser"})
      QCOMPARE(f->Text(name), QString());
    QCOMPARE(f->Find<QLabel>("txtBorn")->text(), QString());
    QCOMPARE(f->Find<QLabel>("lblNavCtr")->text(), QString());
    QVERIFY(f->Lines("lbxChildren").isEmpty());
    QVERIFY(f->Find<QPlainTextEdit>("memNotes")->toPlainText().isEmpty());
    QVERIFY(!f->Find<QLineEdit>("edtUser")->isEnabled());
    // The history buttons are included here; after close they are expected off whatever history
    // existed.
    for (const char* name : {"btnFirst", "btnPrev", "btnNext", "btnLast", "btnHistBack",
                             "btnHistForw", "btnSibPrev", "btnSibNext", "btnTag"})
      QVERIFY2(!f->Find<QToolButton>(name)->isEnabled(), name);
    // isHidden is checked rather than isVisible, so the marker must be explicitly hidden and not
    // merely inside a hidden parent.
    QVERIFY(f->Find<QLabel>("imgMultSpouse")->isHidden());
    // Buttons that are pressed anyway ask for a file.
    f->session.Main().HistoryBack();
    // Calling HistoryBack directly after close records one status asking for a file. Only the last
    // recorded status is checked.
    QVERIFY(f->frontEnd.statuses.back() ==
            (kx::test::RecordingFrontEnd::Status{'I', "Please open a file first."}));
  }
};

// Creates the application object and runs each private slot in order. The moc include below is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPersonPanel)
#include "tst_personpanel.moc"
