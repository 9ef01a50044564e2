// "&Preferences..." in the main window: after "OK" what takes effect at
// once does so (the results list's place, its columns, the colour codes)
// and the settings file is written; after "Cancel" nothing changes.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "browse/BrowseSession.h"
#include "gedcom/session/FileSession.h"
#include "services/base/Settings.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainMenus.h"
#include "ui/markers/TfrmColorCode.h"
#include "ui/prefs/TPrefs.h"

using kx::test::Control;
using kx::ui::MenuItem;
using kx::ui::TPrefs;

namespace {

const QString kFamily = KINVEX_TEST_DATA "/ui/family.ged";

void Show(QWidget& dialog, int page) {
  Control<QTabWidget>(dialog, "pgcPrefs")->setCurrentIndex(page);
}

} // namespace

class TestPrefsWindow : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  // "&Preferences..." answered by script.
  void Preferences(std::function<void(QWidget&)> script) {
    bool shown = false;
    kx::test::WhenShows<TPrefs>([&](TPrefs& d) {
      shown = true;
      script(d);
    });
    MenuItem(*w, "mnPrefs")->trigger();
    QVERIFY(shown);
  }
  QWidget* Pane() { return w->findChild<QTableView*>("lvResults")->parentWidget(); }
  QWidget* ResultsPage() { return w->findChild<QWidget*>("TabSheetSR"); }
  QTabWidget* Tabs() { return w->findChild<QTabWidget*>("PageControl1"); }
  QStringList Headers() {
    auto* list = w->findChild<QTableView*>("lvResults");
    QStringList headers;
    for (int k = 0; k < list->model()->columnCount(); ++k)
      headers << list->model()->headerData(k, Qt::Horizontal).toString();
    return headers;
  }

private slots:
  void init() {
    QVERIFY(OpenCopy(kFamily));
    MenuItem(*w, "mnNameList")->trigger();
  }
  void cleanup() { QVERIFY(Finish()); }

  // The list moves into the "Results" tab and back, each time at once.
  void resultsListMovesToTheTabAndBack() {
    QVERIFY(!Tabs()->isTabVisible(Tabs()->indexOf(ResultsPage())));
    for (const bool inTab : {true, false}) {
      Preferences([](QWidget& d) {
        Show(d, TPrefs::General);
        kx::test::Click(d, "cbResultsLastTab");
        Control<QPushButton>(d, "btnOK")->click();
      });
      QCOMPARE(Pane()->parentWidget() == ResultsPage(), inTab);
      QCOMPARE(Tabs()->isTabVisible(Tabs()->indexOf(ResultsPage())), inTab);
      // The list has rows: the tab shows its picture.
      if (inTab) QVERIFY(!Tabs()->tabIcon(Tabs()->indexOf(ResultsPage())).isNull());
      QCOMPARE(w->GetSettings().GetBool("ResultTab"), inTab);
      QCOMPARE(w->statusBar()->currentMessage(), QString("Preferences Saved."));
    }
    QVERIFY(qobject_cast<QSplitter*>(Pane()->parentWidget()));
  }

  // New columns show on the list shown; the file holds them.
  void columnsChangeAtOnce() {
    QCOMPARE(Headers().size(), 9);
    Preferences([](QWidget& d) {
      Show(d, TPrefs::Display);
      kx::test::Click(d, "ExcAllBtn");
      auto* avail = Control<QListWidget>(d, "lbxColsAvail");
      avail->setCurrentItem(avail->findItems("Sex", Qt::MatchExactly).front(),
                            QItemSelectionModel::ClearAndSelect);
      kx::test::Click(d, "IncludeBtn");
      Control<QPushButton>(d, "btnOK")->click();
    });
    QCOMPARE(Headers(), (QStringList{"Tag", "Sex"}));
    QFile ini(Path("Kinvex.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("[DISPLAYCOLS]\r\nTag\r\nSex\r\n"));
  }

  // A colour code edited and confirmed is the program's at once; one
  // edited and cancelled is not, and no file is written.
  void colorCodesAndCancel() {
    for (const bool confirm : {false, true}) {
      Preferences([confirm](QWidget& d) {
        Show(d, TPrefs::ColorCodes);
        kx::test::WhenShows<kx::ui::TfrmColorCode>([](kx::ui::TfrmColorCode& code) {
          kx::test::Type(code, "edtName", "Ancestors");
          Control<QPushButton>(code, "btnOK")->click();
        });
        kx::test::Click(d, "pnlClrBtn1");
        Control<QPushButton>(d, confirm ? "btnOK" : "btnCancel")->click();
      });
      QCOMPARE(w->Session().Browse().ColorCodes[1].Name.str(),
               std::string(confirm ? "Ancestors" : "1"));
      QCOMPARE(QFile::exists(Path("Kinvex.ini")), confirm);
    }
  }
};

QTEST_MAIN(TestPrefsWindow)
#include "tst_prefswindow.moc"
