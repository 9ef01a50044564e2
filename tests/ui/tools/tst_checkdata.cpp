// "Check the Data..." in the main window: the dialog takes its rules from
// the settings and keeps the user's change there; its problems fill the
// results view as a list of their own, and Cancel runs nothing.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include "gedcom/session/FileSession.h"
#include "search/find/ResultsState.h"
#include "services/base/Settings.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/tools/TfrmCheckData.h"

using kx::test::Control;
using kx::test::WhenShows;
using kx::ui::MenuItem;
using kx::ui::TfrmCheckData;
using kx::ui::TmainKXform;

class TestCheckData : public QObject {
  Q_OBJECT

private slots:
  void checksWithTheRulesChosenAndListsTheProblems() {
    kx::test::WindowOnCopy copy;
    QVERIFY(copy.OpenCopy(KINVEX_TEST_DATA "/checks/mistakes.ged"));
    TmainKXform& w = *copy.w;
    // The statistics find the loop of the file first and say so.
    bool told = false;
    WhenShows<QMessageBox>([&told](QMessageBox& box) {
      told = box.text().startsWith("Probable Data Loop");
      box.accept();
    });
    QTRY_VERIFY_WITH_TIMEOUT(told, 30000);
    int shown = -1;
    WhenShows<TfrmCheckData>([&shown](TfrmCheckData& d) {
      shown = Control<QSpinBox>(d, "edtChkOldAtDeath")->value();
      Control<QSpinBox>(d, "edtChkOldAtDeath")->setValue(100);
      Control<QCheckBox>(d, "cbChkInvalidDate")->setChecked(false);
      Control<QAbstractButton>(d, "btnOK")->click();
    });
    MenuItem(w, "mnToolsCheck")->trigger();
    QCOMPARE(shown, 110);
    QCOMPARE(w.GetSettings().GetSetting("ChkOldAtDeath"), std::string("100"));
    QCOMPARE(w.GetSettings().GetSetting("ChkInvalidDateOn"), std::string("0"));
    QCOMPARE(w.Session().Results().Kind(), kx::ResultKind::CHECK);
    auto* list = w.findChild<QTableView*>("lvResults");
    QStringList oldAtDeath;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      QVERIFY(list->model()->index(row, 4).data().toString() != "Date that cannot be read");
      if (list->model()->index(row, 4).data().toString() == "Died old")
        oldAtDeath << list->model()->index(row, 3).data().toString();
    }
    QCOMPARE(oldAtDeath, (QStringList{"I23", "I24"}));

    // Cancel: the list stays as it was, the settings too.
    const int rows = list->model()->rowCount();
    WhenShows<TfrmCheckData>([&shown](TfrmCheckData& d) {
      shown = Control<QSpinBox>(d, "edtChkOldAtDeath")->value();
      Control<QSpinBox>(d, "edtChkOldAtDeath")->setValue(90);
      Control<QAbstractButton>(d, "btnCancel")->click();
    });
    MenuItem(w, "mnToolsCheck")->trigger();
    QCOMPARE(shown, 100);
    QCOMPARE(list->model()->rowCount(), rows);
    QCOMPARE(w.GetSettings().GetSetting("ChkOldAtDeath"), std::string("100"));
    QVERIFY(copy.Finish());
  }
};

QTEST_MAIN(TestCheckData)
#include "tst_checkdata.moc"
