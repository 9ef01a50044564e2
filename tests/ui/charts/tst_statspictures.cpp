// The statistics pictures over tests/data/ui/family.ged: one tab each, the
// counts of the core on them, and each saved as PNG and as SVG.

#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "services/stats/StatsSeries.h"
#include "tests/ui/support/LoadedFamily.h"
#include "ui/charts/BarChartPainter.h"
#include "ui/charts/StatsPictures.h"
#include "ui/tools/TInfoForm.h"

using kx::StatsSeries;
using kx::ui::StatsPictures;

class TestStatsPictures : public QObject {
  Q_OBJECT
private slots:
  void eachPictureSavesAsPngAndSvg() {
    kx::test::LoadedFamily family;
    const StatsSeries series = StatsSeries::Count(family.pipeline.GetModel(), nullptr);
    // The GEDCOM path is the file no picture may be saved over.
    StatsPictures pictures(series, family.frontEnd, KINVEX_TEST_DATA "/ui/family.ged");
    auto* tabs = pictures.findChild<QTabWidget*>("tabStatsPictures");
    QVERIFY(tabs);
    // One tab for each of the four pictures named below.
    QCOMPARE(tabs->count(), 4);
    for (const char* name : {"picBirthsDeaths", "picAgeAtDeath", "picSurnames", "picGenerations"})
      QVERIFY2(pictures.findChild<QWidget*>(name), name);
    QTemporaryDir dir;
    for (int i = 0; i < pictures.Count(); ++i) {
      const QString png = dir.filePath(QString("picture%1.png").arg(i));
      const QString svg = dir.filePath(QString("picture%1.svg").arg(i));
      // The same picture is saved twice; the file name's extension picks the format.
      QVERIFY(pictures.SavePicture(i, png.toStdString()));
      QVERIFY(pictures.SavePicture(i, svg.toStdString()));
      const QImage image(png);
      // A PNG is saved at twice the picture's width and height.
      QCOMPARE(image.size(), QSize(StatsPictures::kWidth * 2, StatsPictures::kHeight * 2));
      QFile file(svg);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      QVERIFY(bytes.startsWith("<?xml"));
      QVERIFY(bytes.contains("<svg"));
    }
    // Never over the open file.
    QVERIFY(!pictures.SavePicture(0, KINVEX_TEST_DATA "/ui/family.ged"));
    QVERIFY(family.frontEnd.messages.back().find("open GEDCOM file") != std::string::npos);
  }

  void picturesShowTheCoreCountsAndSayWhenThereIsNoTree() {
    kx::test::LoadedFamily family;
    const StatsSeries series = StatsSeries::Count(family.pipeline.GetModel(), nullptr);
    // The charts come in tab order: births and deaths, age at death, surnames, generations.
    const std::vector<kx::ui::BarChart> charts = kx::ui::StatsCharts(series);
    QCOMPARE(charts.size(), std::size_t(4));
    // Walker is the family's most frequent surname.
    QCOMPARE(charts[2].Labels.first(), QString("Walker"));
    // The first surname bar is as tall as the series' top surname count.
    QCOMPARE(charts[2].Series.front().Values.front(), double(series.Surnames.front().Count));
    // Births and deaths are two series on one chart.
    QCOMPARE(charts[0].Series.size(), std::size_t(2));
    // The oldest ages are grouped under one last label.
    QCOMPARE(charts[1].Labels.last(), QString("110+"));
    QVERIFY(charts[3].Labels.isEmpty());
    // With no generations there are no bars, only the text saying why.
    QVERIFY(charts[3].Empty.contains("Tree 1 is empty"));
  }

  // Every row agrees with rounding max / 5 up to 1, 2 or 5 times a power of ten: 0.6 gives 1, 9.4
  // gives 10, 17.6 gives 20 and 4691.2 gives 5000.
  void gridStepsAreRound_data() {
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::newRow("small") << 3.0 << 1.0;
    QTest::newRow("tens") << 47.0 << 10.0;
    QTest::newRow("twenties") << 88.0 << 20.0;
    QTest::newRow("thousands") << 23456.0 << 5000.0;
  }
  void gridStepsAreRound() {
    QFETCH(double, max);
    QFETCH(double, step);
    QCOMPARE(kx::ui::GridStep(max, 5), step);
  }

  void statisticsWindowHasThePictures() {
    kx::test::LoadedFamily family;
    // The form starts from the statistics text alone; AddPictures adds the pictures panel to it.
    kx::ui::TInfoForm form("Individuals :\t11\r\n");
    form.AddPictures(StatsSeries::Count(family.pipeline.GetModel(), nullptr), family.frontEnd,
                     KINVEX_TEST_DATA "/ui/family.ged");
    QVERIFY(form.findChild<StatsPictures*>("pnlStatsPictures"));
  }
};

QTEST_MAIN(TestStatsPictures)
#include "tst_statspictures.moc"
