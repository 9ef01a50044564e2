// The statistics window over the invented family of
// tests/data/relfinder/family.ged: ten people (four men, four women, one
// with SEX U, one without a SEX line), three families, five roots, one
// note, one source, births in 1820 and 1875.

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "services/base/DebugLog.h"
#include "services/base/Settings.h"
#include "services/stats/StatsDetailText.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/OpenedCopy.h"
#include "ui/tools/TInfoForm.h"
#include "ui/widgets/QtFrontEnd.h"
#include "ui/widgets/QtText.h"

using kx::test::Click;
using kx::test::Control;
using kx::ui::TInfoForm;

namespace {

// Runs script once on the statistics window when it is the active modal
// window; the script records what it sees and closes the window.
QPointer<QTimer> WhenInfoFormShows(std::function<void(TInfoForm&)> script) {
  return kx::test::WhenShows<TInfoForm>(std::move(script));
}

// This process's resident size in KiB, as /proc tells it.
long long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long long value = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> value) return value;
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

struct OpenFamily : kx::test::OpenedCopy<kx::test::HeadlessQtFrontEnd> {
  OpenFamily() : OpenedCopy(KINVEX_TEST_DATA "/relfinder/family.ged") {}
  void Mark(const char* id, bool kx::JInd::*mark) {
    session.GetModel().Individuals.ItemOf(id)->*mark = true;
  }
};

// The lines the window shows for the fixture with one person tagged, one
// watched and two in the results, and tree lists of 7 and 3 entries; the
// memory figure stands as "%1".
const char* const kExpectedLines[] = {
    "File name   :\tfamily.ged",
    "Created by  :\t",
    "        on  :\t",
    "GEDCOM      :\t5.5.1",
    "",
    "Individuals :\t10",
    "   Males    :\t4",
    "   Females  :\t4",
    "   Unknown  :\t1",
    "Families    :\t3",
    "Roots       :\t5",
    "Notes       :\t1",
    "Sources     :\t1",
    "",
    "Tags set    :\t1",
    "Watches set :\t1",
    "Srch Results:\t2",
    "",
    "Low Year    :\t1820",
    "High Year   :\t1875",
    "",
    "Tree Count  :\t7",
    "Tree Depth  :\t0",
    "Tree 2 Count:\t3",
    "Tree 2 Depth:\t0",
    "Current Memory Usage:\t",
    "%1",
    "",
    "See Surname Distribution and Find Roots for additional statistics.",
    ""};

} // namespace

class TestInfoForm : public QObject {
  Q_OBJECT
  std::unique_ptr<OpenFamily> f;

  void waitForStatistics() { QTRY_VERIFY_WITH_TIMEOUT(f->session.Stats().StatsReady, 10000); }

private slots:
  void init() {
    QLocale::setDefault(QLocale::c());
    f = std::make_unique<OpenFamily>();
  }
  void cleanup() {
    f.reset();
    QLocale::setDefault(QLocale::c());
  }

  void showsTheFiguresAndCopiesThem() {
    waitForStatistics();
    f->Mark("I3", &kx::JInd::Tagged);
    f->Mark("I4", &kx::JInd::Watched);
    f->Mark("I6", &kx::JInd::InResults);
    f->Mark("I8", &kx::JInd::InResults);
    QGuiApplication::clipboard()->clear();
    QString title, heading, detail, ok, copy, copied;
    WhenInfoFormShows([&](TInfoForm& form) {
      title = form.windowTitle();
      heading = Control<QLabel>(form, "txtHeading")->text();
      detail = Control<QLabel>(form, "txtDetail")->text();
      ok = Control<QPushButton>(form, "btnOK")->text();
      copy = Control<QPushButton>(form, "btnCopy")->text();
      Click(form, "btnCopy");
      copied = QGuiApplication::clipboard()->text();
      Click(form, "btnOK");
    });
    const long long resident = ResidentKiB();
    QVERIFY(kx::ui::ShowStatistics(nullptr, f->session, 7, 3));

    QCOMPARE(title, QString("Kinvex"));
    QCOMPARE(heading, QString("Statistics"));
    QCOMPARE(ok, QString("&OK"));
    QCOMPARE(copy, QString("&Copy"));
    const QStringList lines = detail.split('\n');
    QCOMPARE(lines.size(), int(std::size(kExpectedLines)));
    const QRegularExpression memory("^([0-9]{1,3}(,[0-9]{3})*)(\\.[0-9])? K$");
    for (int i = 0; i < lines.size(); ++i) {
      if (QString(kExpectedLines[i]) == "%1") {
        const auto match = memory.match(lines[i]);
        QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
        const long long shownKiB = match.captured(1).remove(',').toLongLong();
        QVERIFY2(std::abs(shownKiB - resident) < 64 * 1024, qPrintable(lines[i]));
      } else {
        QCOMPARE(lines[i], QString(kExpectedLines[i]));
      }
    }
    QString crlf = detail;
    crlf.replace('\n', "\r\n");
    QCOMPARE(copied, "Statistics\r\n\r\n" + crlf);
  }

  void numbersFollowTheUsersLocale() {
    waitForStatistics();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString detail;
    WhenInfoFormShows([&](TInfoForm& form) {
      detail = Control<QLabel>(form, "txtDetail")->text();
      Click(form, "btnOK");
    });
    QVERIFY(kx::ui::ShowStatistics(nullptr, f->session, 12345, 0));
    QVERIFY2(detail.contains("Tree Count  :\t12.345\n"), qPrintable(detail));
    QVERIFY2(detail.contains(QRegularExpression("\n[0-9]{1,3}(\\.[0-9]{3})+(,[0-9])? K\n")),
             qPrintable(detail));
  }

  void numberFormatComesFromTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<char>("decimal");
    QTest::newRow("C") << QLocale::c() << "," << '.';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "." << ',';
    // Grouped with a narrow or plain no-break space, which a file's
    // encoding may not hold: some blank stands in.
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << " " << ',';
  }
  void numberFormatComesFromTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, thousands);
    QFETCH(char, decimal);
    QLocale::setDefault(locale);
    const kx::NumberFormat format = kx::ui::UserNumberFormat();
    QCOMPARE(format.Decimal, decimal);
    const QString shown = kx::ui::ToQString(std::string(1, format.Thousands));
    if (thousands == " ")
      QVERIFY2(shown.size() == 1 && shown.at(0).isSpace(), qPrintable(shown));
    else
      QCOMPARE(shown, thousands);
  }

  void nothingUntilTheStatisticsAreReady() {
    // The thread's end reaches the window through its event loop, which has
    // not run since the open.
    QVERIFY(!f->session.Stats().StatsReady);
    bool shown = false;
    QPointer<QTimer> watch = WhenInfoFormShows([&](TInfoForm& form) {
      shown = true;
      form.reject();
    });
    QVERIFY(!kx::ui::ShowStatistics(nullptr, f->session, 1, 1));
    waitForStatistics();
    QVERIFY(f->session.CloseGedcomFile());
    QVERIFY(!kx::ui::ShowStatistics(nullptr, f->session, 1, 1));
    QTest::qWait(50);
    delete watch;
    QVERIFY(!shown);
    QCOMPARE(f->session.Stats().Stats.TreeCount, 0.0f);
  }
};

QTEST_MAIN(TestInfoForm)
#include "tst_infoform.moc"
