// The program on a high-density screen at scale 2, 2560 x 1000 pixels (a
// 1280 x 500 desktop for the windows): every dialog it can open fits the
// screen and shows its title, no combo box is narrower than its longest
// entry, no button's caption is cut, and the main window's tree type box
// shows its captions and digits whole. KINVEX_TEST_SCALE tries another
// scale.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "gedcom/session/FileSession.h"
#include "markers/MarkerCommands.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/OffscreenScreen.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainMenus.h"
#include "ui/widgets/QtFrontEnd.h"

using kx::ui::MenuItem;

namespace {

// KINVEX_TEST_DATA is joined to the path by string-literal concatenation, so it must expand to a
// string literal.
const QString kFamily = KINVEX_TEST_DATA "/ui/family.ged";

// Fault messages name a widget by its object name, or by its class when it has none.
QString Where(const QWidget& widget) {
  return widget.objectName().isEmpty() ? QString(widget.metaObject()->className())
                                       : widget.objectName();
}

// What is wrong with a dialog as it shows.
QStringList Faults(const QWidget& dialog, const QRect& screen) {
  // Every check appends a line instead of failing at once, so one run reports all of a dialog's
  // faults; an empty list means it passed.
  QStringList faults;
  // frameGeometry includes the window frame, so the title bar must lie within the available area
  // too.
  const QRect frame = dialog.frameGeometry();
  if (!screen.contains(frame))
    faults << QString("frame %1,%2 %3x%4 off the screen")
                  .arg(frame.x())
                  .arg(frame.y())
                  .arg(frame.width())
                  .arg(frame.height());
  // The title is measured in the bold application font and must fit within the dialog's width.
  QFont bold = QApplication::font();
  bold.setBold(true);
  if (QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) > dialog.width())
    faults << "title cut: " + dialog.windowTitle();
  for (const QComboBox* combo : dialog.findChildren<QComboBox*>()) {
    // Only visible combo boxes are checked; each must be at least as wide as its widest item text,
    // measured in the combo's own font.
    if (!combo->isVisible()) continue;
    for (int i = 0; i < combo->count(); ++i)
      if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > combo->width())
        faults << Where(*combo) + " narrower than " + combo->itemText(i);
  }
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    // Hidden buttons and buttons with no caption are skipped.
    if (!button->isVisible() || button->text().isEmpty()) continue;
    // A button narrower than its size hint counts as cut, and the message gives both widths.
    if (button->width() < button->sizeHint().width())
      faults << QString("%1 cut: %2 (%3 of %4)")
                    .arg(Where(*button), button->text())
                    .arg(button->width())
                    .arg(button->sizeHint().width());
  }
  return faults;
}

} // namespace

// Q_OBJECT requires QObject to be the first base class.
class TestScaledScreen : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  QRect Screen() const { return w->screen()->availableGeometry(); }

  // Opens a dialog by open(), modal or not, and returns its faults; fails
  // when nothing showed.
  QStringList Check(const std::function<void()>& open) {
    QStringList faults;
    bool seen = false;
    const QRect screen = Screen();
    // The handler closes the dialog with reject(), which is what lets a modal open() return.
    QPointer<QTimer> waiting = kx::test::WhenShows<QDialog>([&](QDialog& dialog) {
      seen = true;
      faults = Faults(dialog, screen);
      dialog.reject();
    });
    open();
    // When the handler did not run, any visible top-level dialog is checked and closed here
    // instead.
    if (!seen)
      for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(top) && top->isVisible()) {
          seen = true;
          faults = Faults(*top, screen);
          top->close();
        }
    // If the timer is already gone, the QPointer is null and delete does nothing; otherwise
    // deleting it keeps the handler from catching a later test's dialog.
    delete waiting.data();
    if (!seen) faults << "nothing showed";
    return faults;
  }

private slots:
  // Each test starts from a fresh copy of the family file, open in a maximized window.
  void init() {
    QVERIFY(CopyFixtures({kFamily}));
    ShowWindow();
    w->StartWith({gedcom});
    QVERIFY(w->Session().FileOpen());
    QTRY_VERIFY(w->isMaximized());
  }
  void cleanup() { QVERIFY(Finish()); }

  void everyDialogFitsTheScreen_data() {
    QTest::addColumn<QString>("item");
    // Rows name menu actions by object name; the extra empty row stands for the input box, which
    // is opened through the front end.
    for (const char* item : {"mnFind2", "mnFindText", "mnFindbyID1", "mnGoToBookmark",
                             "mnPartNameList", "mnFindLocate", "mnFindSearch", "mnPrefs",
                             "mnToolsRelationship", "mnToolsInLaw", "mnStats", "mnAbout"})
      QTest::newRow(item) << QString(item);
    QTest::newRow("input box") << QString();
  }
  void everyDialogFitsTheScreen() {
    QFETCH(QString, item);
    auto& session = w->Session();
    // Some dialogs need state first: a bookmark on I2 for the bookmark list, the name list open
    // for Locate, and statistics waits until its menu item is enabled.
    if (item == "mnGoToBookmark") QVERIFY(session.Markers().ToggleBookmark("I2"));
    if (item == "mnFindLocate") MenuItem(*w, "mnNameList")->trigger();
    if (item == "mnStats") QTRY_VERIFY(MenuItem(*w, "mnStats")->isEnabled());
    const QStringList faults = Check([&] {
      if (item.isEmpty())
        w->FrontEnd().InputBox("Kinvex Register Report", "Start at:", "1");
      else
        MenuItem(*w, item.toLatin1().constData())->trigger();
    });
    // All faults are joined into one failure message.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
  }

  // The dialog with the most rows gets a scroll bar rather than a height
  // past the screen; its buttons stay in sight.
  void findPeopleScrollsOnALowScreen() {
    QRect frame;
    bool scrolls = false, buttonsSeen = true;
    kx::test::WhenShows<QDialog>([&](QDialog& dialog) {
      frame = dialog.frameGeometry();
      auto* scroll = dialog.findChild<QScrollArea*>("scrFit");
      scrolls = scroll && scroll->isVisible() && scroll->widget()->isVisible();
      for (const char* name : {"btnFind", "btnCancel", "btnClear", "btnHelp"}) {
        auto* button = dialog.findChild<QAbstractButton*>(name);
        // A button counts as seen only when its visible region covers its whole size, with no part
        // clipped.
        const QRect seen = button->visibleRegion().boundingRect();
        buttonsSeen = buttonsSeen && seen.size() == button->size();
      }
      dialog.reject();
    });
    MenuItem(*w, "mnFind2")->trigger();
    QVERIFY(Screen().contains(frame));
    // A scroll bar is required only when the available height is under 600; at scale 2 the
    // 1000-pixel screen gives 500.
    if (Screen().height() < 600) QVERIFY(scrolls);
    QVERIFY(buttonsSeen);
  }

  void mainWindowShowsTreeTypeAndTabsWhole() {
    // Each tree type button must be as wide as its size hint and also be shown that wide, not
    // clipped by its parent.
    for (const char* name : {"radTreeDesc", "radTreePed"}) {
      auto* button = w->findChild<QRadioButton*>(name);
      QVERIFY2(button->width() >= button->sizeHint().width(), name);
      QVERIFY2(button->visibleRegion().boundingRect().width() >= button->sizeHint().width(), name);
    }
    auto* levels = w->findChild<QLineEdit*>("txtTree1Levels");
    QCOMPARE(levels->text(), QString("9999"));
    // The levels box holds 9999 and must be wide enough for four digits plus 4 pixels.
    QVERIFY(levels->width() >= levels->fontMetrics().horizontalAdvance("9999") + 4);
    QVERIFY(levels->visibleRegion().boundingRect().width() >= levels->width());
    QTabBar* tabs = w->findChild<QTabWidget*>("PageControl1")->tabBar();
    QTest::qWait(1100); // the window's layout has settled
    w->findChild<QTabWidget*>("PageControl1")
        ->setTabVisible(4, true); // as for a person with attachments
    // After tab 4 is shown, the bar gets retries until the tab's rectangle fits, because the
    // layout may still be resizing the bar.
    QTRY_VERIFY2(tabs->rect().contains(tabs->tabRect(4)),
                 qPrintable(QString("bar %1 wide, tabs end at %2")
                                .arg(tabs->width())
                                .arg(tabs->tabRect(5).right())));
    // Then each of the first six tabs must lie wholly inside the bar.
    for (int i = 0; i < 6; ++i)
      QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
  }
};

int main(int argc, char** argv) {
  const QByteArray scale = qgetenv("KINVEX_TEST_SCALE");
  // The offscreen screen is set up before QApplication is created.
  kx::test::UseOffscreenScreen(2560, 1000, scale.isEmpty() ? 2.0 : scale.toDouble());
  // AA_Use96Dpi fixes the logical DPI at 96, so only the scale factor changes between runs.
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
  QApplication app(argc, argv);
  TestScaledScreen test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_scaledscreen.moc"
