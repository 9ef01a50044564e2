// The relationship finder dialog over the invented family of
// tests/data/relfinder/family.ged (Windows-1252): John Smith (I1) and Mary
// Brown (I2) have Peter (I3), Anne (I4) and Sam (I9, sex U); Peter and Zoë
// Adams (I5) have Tom (I6); Anne and Carl Jones (I7) have Ellen (I8); Fred
// Loner (I10) is nobody's relative.

#include "gedcom/session/FileSession.h"
#include "services/base/DebugLog.h"
#include "services/base/Settings.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/OpenedCopy.h"
#include "ui/tools/TRelFinder.h"
#include "ui/widgets/QtFrontEnd.h"
#include "ui/widgets/QtText.h"

using kx::test::Click;
using kx::test::Control;
using kx::test::Type;
using kx::ui::TRelFinder;

namespace {

// Clicks OK on every message box that becomes the active modal window and
// keeps its text, until destroyed.
class MessageAnswerer {
public:
  // Polls every 10 ms for the active modal widget. The timer keeps firing inside the nested event
  // loop of exec(), so a box opened by a click in the test is answered while that click is still
  // on the stack.
  MessageAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A box that was already clicked may still be the active modal widget at the next tick;
      // comparing it with answered_ keeps its text from being recorded twice.
      if (!box || box == answered_) return;
      answered_ = box;
      texts.append(box->text());
      box->button(QMessageBox::Ok)->click();
    });
    timer_.start(10);
  }
  // Texts of the answered boxes in the order they appeared; empty when no box came up.
  QStringList texts;

private:
  QTimer timer_;
  // Held as a QPointer so that it becomes null once the answered box is deleted, and a later box
  // cannot compare equal to it.
  QPointer<QMessageBox> answered_;
};

// Runs script once on the relationship finder when it is the active modal
// window.
void WhenFinderShows(std::function<void(TRelFinder&)> script) {
  // The timer handle that WhenShows returns is dropped here, so callers cannot cancel the script.
  kx::test::WhenShows<TRelFinder>(std::move(script));
}

// Text of the name label called display, such as "txtP1name", read from dialog.
QString Shown(QWidget& dialog, const char* display) {
  return Control<QLabel>(dialog, display)->text();
}

// The invented family, opened as the main window opens it.
struct OpenFamily : kx::test::OpenedCopy<kx::test::HeadlessQtFrontEnd> {
  OpenFamily() : OpenedCopy(KINVEX_TEST_DATA "/relfinder/family.ged") {}
};

} // namespace

class TestRelFinder : public QObject {
  Q_OBJECT
  std::unique_ptr<OpenFamily> f;

private slots:
  // A fresh OpenFamily for each test function, so that the file closed in withoutAFileAsksForOne,
  // or any other state a test leaves, does not carry over; cleanup destroys it before the next
  // init.
  void init() { f = std::make_unique<OpenFamily>(); }
  void cleanup() { f.reset(); }

  // The dialog is built but not shown: its captions, the default Find button and two empty name
  // labels are what it has before any ID is typed.
  void dialogHasItsCaptionsAndControls() {
    TRelFinder finder(f->session.GetModel(), f->frontEnd);
    QCOMPARE(finder.windowTitle(), QString("Kinvex Relationship Finder"));
    QCOMPARE(Control<QLabel>(finder, "lblRelFindP1")->text(), QString("1st Person ID"));
    QCOMPARE(Control<QLabel>(finder, "lblRelFindP2")->text(), QString("2nd Person ID"));
    QCOMPARE(Control<QPushButton>(finder, "btnFind")->text(), QString("Find"));
    QVERIFY(Control<QPushButton>(finder, "btnFind")->isDefault());
    QCOMPARE(Control<QPushButton>(finder, "btnCancel")->text(), QString("Cancel"));
    QCOMPARE(Shown(finder, "txtP1name"), QString());
    QCOMPARE(Shown(finder, "txtP2name"), QString());
  }

  // Each row is typed, then erased that many times with Backspace. "I33" with one Backspace leaves
  // "I3", so Peter Smith shows; "I3" with two leaves an empty box, which reads as not found, as
  // "0" does.
  void nameDisplayFollowsItsIdBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("erased");
    QTest::addColumn<QString>("shown");
    QTest::newRow("person") << "I3" << 0 << "Peter Smith";
    QTest::newRow("case ignored, file's encoding") << "i5" << 0 << QString("Zo\u00eb Adams");
    QTest::newRow("unknown ID") << "I99" << 0 << "ID not found";
    QTest::newRow("placeholder") << "0" << 0 << "ID not found";
    QTest::newRow("corrected") << "I33" << 1 << "Peter Smith";
    QTest::newRow("erased") << "I3" << 2 << "ID not found";
  }
  void nameDisplayFollowsItsIdBox() {
    QFETCH(QString, typed);
    QFETCH(int, erased);
    QFETCH(QString, shown);
    TRelFinder finder(f->session.GetModel(), f->frontEnd);
    finder.show();
    // The same row is run on both ID boxes; their object names differ in case, "RelFindP1" and
    // "relFindP2", and must be given as they stand.
    for (auto [box, display] :
         {std::pair{"RelFindP1", "txtP1name"}, std::pair{"relFindP2", "txtP2name"}}) {
      Type(finder, box, typed);
      for (int i = 0; i < erased; ++i)
        QTest::keyClick(Control<QLineEdit>(finder, box), Qt::Key_Backspace);
      QCOMPARE(Shown(finder, display), shown);
    }
  }

  void boxLeftEmptyReadsNotFound() {
    TRelFinder finder(f->session.GetModel(), f->frontEnd);
    finder.show();
    // Focus and Tab need an active window. Leaving the first box empty makes its label read not
    // found, while the second box, never left, keeps an empty label.
    QVERIFY(QTest::qWaitForWindowActive(&finder));
    Control<QLineEdit>(finder, "RelFindP1")->setFocus();
    QTest::keyClick(Control<QLineEdit>(finder, "RelFindP1"), Qt::Key_Tab);
    QCOMPARE(Shown(finder, "txtP1name"), QString("ID not found"));
    QCOMPARE(Shown(finder, "txtP2name"), QString());
  }

  // In every row at least one ID is empty, unknown or "0", so Find must refuse the pair.
  void findRefusesInvalidIdsAndStays_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("both empty") << ""
                                << "";
    QTest::newRow("second empty") << "I3"
                                  << "";
    QTest::newRow("second unknown") << "I3"
                                    << "I99";
    QTest::newRow("first the placeholder") << "0"
                                           << "I3";
  }
  void findRefusesInvalidIdsAndStays() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    TRelFinder finder(f->session.GetModel(), f->frontEnd);
    finder.SetIds(kx::ui::FromQString(first), kx::ui::FromQString(second));
    finder.show();
    // Made before the click: the refusal box is modal, and the answerer's timer closes it from
    // inside the box's own loop so that Click returns.
    MessageAnswerer answerer;
    Click(finder, "btnFind");
    QCOMPARE(answerer.texts, QStringList{"Please enter 2 valid ID numbers"});
    // After the refusal the dialog stays open and has not finished, so its result is still
    // Rejected.
    QVERIFY(finder.isVisible());
    QCOMPARE(finder.result(), int(QDialog::Rejected));
  }

  // The person pop-up: the chosen person first, the current person second.
  void findNamesTheRelationship_data() {
    // names is the two label texts joined by "|", and message is the expected box text. The second
    // person is named as a relative of the first, so for I6 and I8 Ellen is Tom's first cousin
    // through their shared grandparents John Smith and Mary Brown.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("message");
    QTest::newRow("sister") << "I3"
                            << "I4"
                            << "Peter Smith|Anne Smith"
                            << "Anne Smith [I4] is the\n-  Sister \nof Peter Smith [I3]";
    QTest::newRow("first cousin")
        << "I6"
        << "I8"
        << "Tom Smith|Ellen Jones"
        << "Ellen Jones [I8] is the\n- 1st cousin (via John Smith and Mary Brown)\n"
           "of Tom Smith [I6]";
    QTest::newRow("aunt") << "I6"
                          << "I4"
                          << "Tom Smith|Anne Smith"
                          << "Anne Smith [I4] is the\n-  Aunt\nof Tom Smith [I6]";
    QTest::newRow("mother, accented")
        << "I6"
        << "I5" << QString("Tom Smith|Zo\u00eb Adams")
        << QString("Zo\u00eb Adams [I5] is the\n-  Mother \nof Tom Smith [I6]");
    QTest::newRow("grandson") << "I1"
                              << "I6"
                              << "John Smith|Tom Smith"
                              << "Tom Smith [I6] is the\n-  Grandson \nof John Smith [I1]";
    QTest::newRow("no relation") << "I10"
                                 << "I3"
                                 << "Fred Loner|Peter Smith"
                                 << "Peter Smith [I3] is the\n- No relation \nof Fred Loner [I10]";
  }
  void findNamesTheRelationship() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, names);
    QFETCH(QString, message);
    QString shownNames;
    MessageAnswerer answerer;
    // Runs once the dialog is modal: it records the labels filled from the IDs passed below, then
    // presses Find, whose message the answerer closes.
    WhenFinderShows([&](TRelFinder& finder) {
      shownNames = Shown(finder, "txtP1name") + "|" + Shown(finder, "txtP2name");
      Click(finder, "btnFind");
    });
    // Returns true here because Find ran; cancelNamesNothing and withoutAFileAsksForOne show false
    // for Cancel and for no open file.
    QVERIFY(kx::ui::FindRelationship(nullptr, f->session, kx::ui::FromQString(first),
                                     kx::ui::FromQString(second)));
    QCOMPARE(shownNames, names);
    QCOMPARE(answerer.texts, QStringList{message});
  }

  // The Tools menu: both boxes empty; a refused "Find" keeps the dialog, in
  // which the user then types the pair.
  void toolsMenuStartsEmptyAndUsesTheTypedIds() {
    // seen gets both boxes, both labels and then the dialog's visibility after the refused Find,
    // where "1" means still shown.
    QStringList seen;
    MessageAnswerer answerer;
    WhenFinderShows([&](TRelFinder& finder) {
      seen << Control<QLineEdit>(finder, "RelFindP1")->text()
           << Control<QLineEdit>(finder, "relFindP2")->text() << Shown(finder, "txtP1name")
           << Shown(finder, "txtP2name");
      Click(finder, "btnFind");
      seen << QString::number(finder.isVisible());
      // With I4 first and I3 second, the answer describes Peter relative to Anne, hence "Brother"
      // rather than the "Sister" of the data row with the pair reversed.
      Type(finder, "RelFindP1", "I4");
      Type(finder, "relFindP2", "I3");
      Click(finder, "btnFind");
    });
    QVERIFY(kx::ui::FindRelationship(nullptr, f->session, "", ""));
    QCOMPARE(seen, (QStringList{"", "", "", "", "1"}));
    QCOMPARE(answerer.texts,
             (QStringList{"Please enter 2 valid ID numbers",
                          "Peter Smith [I3] is the\n-  Brother \nof Anne Smith [I4]"}));
  }

  void cancelNamesNothing() {
    MessageAnswerer answerer;
    WhenFinderShows([](TRelFinder& finder) { Click(finder, "btnCancel"); });
    QVERIFY(!kx::ui::FindRelationship(nullptr, f->session, "I3", "I4"));
    // A short wait gives any message box that Cancel might raise time to appear and be recorded
    // before the empty list is checked.
    QTest::qWait(50);
    QCOMPARE(answerer.texts, QStringList());
  }

  void withoutAFileAsksForOne() {
    QVERIFY(f->session.CloseGedcomFile());
    QSignalSpy status(&f->frontEnd, &kx::ui::QtFrontEnd::statusLine);
    // With no file open, no dialog is made; the request ends with one statusLine signal instead.
    QVERIFY(!kx::ui::FindRelationship(nullptr, f->session, "I3", "I4"));
    QCOMPARE(status.count(), 1);
    // First emission, second argument: the status text.
    QCOMPARE(status.at(0).at(1).toString(), QString("Please open a file first."));
    QVERIFY(!QApplication::activeModalWidget());
  }
};

QTEST_MAIN(TestRelFinder)
#include "tst_relfinder.moc"
