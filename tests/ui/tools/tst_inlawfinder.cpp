// "In-Law Finder" in the main window: the message, the results view with
// the blood relatives of the spouse, the "not married" message, and the
// spouse choice dialog driven by name.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "browse/BrowseSession.h"
#include "gedcom/session/FileSession.h"
#include "search/find/ResultsState.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/tools/TfrmSpouseSelect.h"

using kx::ui::MenuItem;
using kx::ui::TfrmSpouseSelect;
using kx::ui::TmainKXform;

class TestInLawFinder : public QObject {
  Q_OBJECT

  // Runs answer on the next modal dialog once it is shown.
  template <class Dialog, class Answer> void OnNextDialog(Answer answer) {
    QTimer::singleShot(0, [answer] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      answer(*dialog);
    });
  }

private slots:
  void listsTheInLawsInTheMessageAndTheResults() {
    kx::test::WindowOnCopy copy;
    QVERIFY(copy.OpenCopy(KINVEX_TEST_DATA "/cli/inlaws.ged"));
    TmainKXform& w = *copy.w;
    w.Session().Browse().GoToPersonID("H", kx::WindowTarget::Main);

    QString message;
    OnNextDialog<QMessageBox>([&](QMessageBox& box) {
      message = box.text();
      box.button(QMessageBox::Ok)->click();
    });
    MenuItem(w, "mnToolsInLaw")->trigger();
    // The message box shows the CR LF line breaks as lines.
    QCOMPARE(message, QString("FIL: Sam Ward\nMIL: May Ward\nSIB: Bob Ward\nSibSp: Bea Cole\n"
                              "SibCh: Cal Ward\nA/U: Uma Ward\nA/U: Ulf Dahl\nCsn: Una Dahl"));
    QCOMPARE(w.Session().Results().Kind(), kx::ResultKind::INLAW);
    auto* list = w.findChild<QTableView*>("lvResults");
    QStringList ids;
    for (int row = 0; row < list->model()->rowCount(); ++row)
      ids << list->model()->index(row, 3).data().toString();
    ids.sort();
    QCOMPARE(ids, (QStringList{"SB", "SF", "SM", "U"}));

    // Cal is not married: the message, and the results stay.
    w.Session().Browse().GoToPersonID("BC", kx::WindowTarget::Main);
    OnNextDialog<QMessageBox>([&](QMessageBox& box) {
      message = box.text();
      box.button(QMessageBox::Ok)->click();
    });
    MenuItem(w, "mnToolsInLaw")->trigger();
    QCOMPARE(message, QString("This individual was not married, and therefore has no in-laws."));
    QCOMPARE(list->model()->rowCount(), 4);
    QVERIFY(copy.Finish());
  }

  void spouseChoiceReturnsTheCheckedSpouseOnlyOnOk() {
    TfrmSpouseSelect dialog;
    OnNextDialog<TfrmSpouseSelect>([](TfrmSpouseSelect& d) {
      QCOMPARE(d.windowTitle(), QString("Kinvex"));
      QVERIFY(d.findChild<QRadioButton*>("rbSpouse0")->isChecked());
      d.findChild<QRadioButton*>("rbSpouse1")->click();
      d.findChild<QPushButton*>("btnOK")->click();
    });
    QCOMPARE(dialog.Choose({"Ann Lee [#I1]", "Bea Cole [#I2]"}), 1);
    OnNextDialog<TfrmSpouseSelect>([](TfrmSpouseSelect& d) {
      d.findChild<QRadioButton*>("rbSpouse1")->click();
      d.findChild<QPushButton*>("btnCancel")->click();
    });
    QCOMPARE(dialog.Choose({"Ann Lee [#I1]", "Bea Cole [#I2]"}), -1);
  }
};

QTEST_MAIN(TestInLawFinder)
#include "tst_inlawfinder.moc"
