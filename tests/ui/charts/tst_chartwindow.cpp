// The chart window over tests/data/ui/family.ged, on layouts made by hand
// (tests/ui/support/HandChartLayouts.h): the controls reach the layout's request,
// the wheel and the buttons zoom, a click makes a person current and a
// double click makes him the root, the exports write what they say, and
// the main window opens the window from its menu and the person pop-up.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPointingDevice>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "services/base/Settings.h"
#include "tests/ui/support/HandChartLayouts.h"
#include "tests/ui/support/LoadedFamily.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/charts/ChartExport.h"
#include "ui/charts/ChartHitTest.h"
#include "ui/charts/ChartPainter.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/ChartWindow.h"
#include "ui/main/MainMenus.h"
#include "ui/panel/PersonPopupMenu.h"

using kx::ChartKind;
using kx::ChartLayout;
using kx::ChartRequest;
using kx::ui::ChartView;
using kx::ui::ChartWindow;

namespace {

// The window on the loaded family with the hand-made layouts; remembers
// the requests it was laid out for.
struct ChartOnFamily {
  // The family's session is told a file is open before the window gets any layout. LayOut is
  // replaced before the GEDCOM path is set, so from here on each layout the window asks for goes
  // through the hand-made layouts and is recorded in requests.
  ChartOnFamily() : window(family.session) {
    family.session.FileOpened();
    // The lambda captures this, so a ChartOnFamily must stay where it was built: a copy's window
    // would still record into the first object's requests.
    window.LayOut = [this](const kx::Model&, const ChartRequest& request) {
      requests.push_back(request);
      return kx::test::HandLayout(request);
    };
    // The path the export menu compares file names against, so that an export never writes over
    // the open GEDCOM file.
    window.SetGedcomPath(KINVEX_TEST_DATA "/ui/family.ged");
    // A fixed size, so the fitted scale and the box positions the tests click on do not depend on
    // the screen.
    window.resize(900, 640);
  }
  // findChild gives nullptr when no child has that type and name, so the tests check the result
  // before they use it.
  template <class T> T* Control(const char* name) { return window.findChild<T*>(name); }
  // back() on an empty vector is undefined: call this only after the window has asked for at least
  // one layout.
  const ChartRequest& Last() const { return requests.back(); }
  // Where a person's box is on the view.
  QPoint BoxOf(const kx::JInd& person) const {
    // Finds the box by the person's address, takes its centre in chart units and maps that through
    // the view's current zoom and pan. For example, a box at X 0, Y 60, 100 wide and 40 high has
    // its centre at chart point (50, 80). The result is (-1, -1) when the current layout has no
    // box for the person.
    for (const kx::ChartBox& box : window.Layout().Boxes)
      if (box.Person == &person)
        return window.View()
            .ToWidget({box.Box.X + box.Box.Width / 2, box.Box.Y + box.Box.Height / 2})
            .toPoint();
    return {-1, -1};
  }

  // Declared before window, so it is built first; the window's constructor takes its session.
  kx::test::LoadedFamily family;
  ChartWindow window;
  // Every request the window made, oldest first; Last() is the newest.
  std::vector<ChartRequest> requests;
};

// Gives an empty array when the file cannot be opened, so a check on the bytes fails instead of
// crashing.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts "/Type /Page" only when a newline, space, slash or '>' follows it, so "/Type /Pages" (the
// page tree node) is not taken for a page.
int PdfPages(const QByteArray& pdf) {
  return static_cast<int>(
      pdf.count(QByteArrayLiteral("/Type /Page\n")) + pdf.count(QByteArrayLiteral("/Type /Page ")) +
      pdf.count(QByteArrayLiteral("/Type /Page/")) + pdf.count(QByteArrayLiteral("/Type /Page>")));
}

} // namespace

class TestChartWindow : public QObject {
  Q_OBJECT
private slots:
  // These object names are the ones the other tests find the controls by.
  void controlsHaveTheirNamesRangesAndDefaults() {
    ChartOnFamily chart;
    QCOMPARE(chart.window.objectName(), QString("TfrmChart"));
    auto* kind = chart.Control<QComboBox>("cbChartKind");
    QVERIFY(kind);
    QStringList kinds;
    for (int i = 0; i < kind->count(); ++i)
      kinds << kind->itemText(i);
    // The order matters: controlsReachTheLayoutRequest_data pairs each index with a kind, so index
    // 2 is the ancestor fan.
    QCOMPARE(kinds, QStringList({"Pedigree", "Descendants", "Fan", "Descendant fan", "Hourglass"}));
    auto* colour = chart.Control<QComboBox>("cbChartColour");
    QVERIFY(colour);
    QCOMPARE(colour->count(), 4);
    auto* generations = chart.Control<QSpinBox>("spnGenerations");
    QVERIFY(generations);
    // The range 2 to 12 is also what clamps a stored generation count; see
    // choicesComeBackInTheNextWindow, where -4 comes back as 2.
    QCOMPARE(generations->minimum(), 2);
    QCOMPARE(generations->maximum(), 12);
    QCOMPARE(generations->value(), 5);
    for (const char* name :
         {"chkShowName", "chkShowYears", "chkShowPlaces", "chkShowId", "chkFullCircle"})
      QVERIFY2(chart.Control<QCheckBox>(name), name);
    for (const char* name : {"btnFit", "btnZoomIn", "btnZoomOut", "btnExport", "btnPrint"})
      QVERIFY2(chart.Control<QToolButton>(name), name);
    QVERIFY(chart.Control<QLabel>("txtChartNote"));
  }

  // The next chart window (this run or the next, through the settings)
  // starts with the choices of the last one; nonsense in the file gives the
  // defaults.
  void choicesComeBackInTheNextWindow() {
    ChartOnFamily chart;
    chart.Control<QComboBox>("cbChartKind")->setCurrentIndex(2);
    chart.Control<QSpinBox>("spnGenerations")->setValue(8);
    chart.Control<QCheckBox>("chkShowPlaces")->setChecked(true);
    chart.Control<QCheckBox>("chkShowYears")->setChecked(false);
    chart.Control<QCheckBox>("chkFullCircle")->setChecked(true);
    chart.Control<QComboBox>("cbChartColour")->setCurrentIndex(3);
    kx::Settings& settings = chart.family.session.GetSettings();
    // There is one digit per shown part, in the order Name, Years, Places, Id. With Name on by
    // default, Years off, Places on and Id off, the string is "1010". The check comes before any
    // window closes, so each choice is saved as soon as it changes.
    QCOMPARE(settings.GetText("ChartShow"), std::string("1010"));
    // A second window on the same session reads the saved choices while it is being built.
    ChartWindow next(chart.family.session);
    QCOMPARE(next.findChild<QComboBox*>("cbChartKind")->currentIndex(), 2);
    QCOMPARE(next.findChild<QSpinBox*>("spnGenerations")->value(), 8);
    QVERIFY(next.findChild<QCheckBox*>("chkShowPlaces")->isChecked());
    QVERIFY(!next.findChild<QCheckBox*>("chkShowYears")->isChecked());
    QVERIFY(next.findChild<QCheckBox*>("chkFullCircle")->isChecked());
    QCOMPARE(next.findChild<QComboBox*>("cbChartColour")->currentIndex(), 3);

    // Each value is out of range: there is no kind 99, "1x" has a letter and too few digits, and
    // -4 generations is below the minimum.
    settings.SetInt("ChartKind", 99);
    settings.SetSetting("ChartShow", "1x");
    settings.SetInt("ChartGenerations", -4);
    ChartWindow odd(chart.family.session);
    QCOMPARE(odd.findChild<QComboBox*>("cbChartKind")->currentIndex(), 0);
    // -4 ends at 2, the spin box's minimum, not at the default of 5.
    QCOMPARE(odd.findChild<QSpinBox*>("spnGenerations")->value(), 2);
    QVERIFY(odd.findChild<QCheckBox*>("chkShowName")->isChecked());
  }

  // kindIndex is the combo box position, kind the ChartKind the request must carry, and
  // fullCircleEnabled whether the full circle box can be used.
  void controlsReachTheLayoutRequest_data() {
    QTest::addColumn<int>("kindIndex");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fullCircleEnabled");
    QTest::newRow("pedigree") << 0 << int(ChartKind::Pedigree) << false;
    QTest::newRow("descendants") << 1 << int(ChartKind::Descendant) << false;
    QTest::newRow("fan") << 2 << int(ChartKind::AncestorFan) << true;
    QTest::newRow("descendant fan") << 3 << int(ChartKind::DescendantFan) << true;
    QTest::newRow("hourglass") << 4 << int(ChartKind::Hourglass) << false;
  }
  void controlsReachTheLayoutRequest() {
    QFETCH(int, kindIndex);
    QFETCH(int, kind);
    QFETCH(bool, fullCircleEnabled);
    ChartOnFamily chart;
    // I1 in family.ged; ShowFor makes him the chart's root.
    kx::JInd& henry = chart.family.Person("I1");
    chart.window.ShowFor(&henry);
    chart.Control<QComboBox>("cbChartKind")->setCurrentIndex(kindIndex);
    chart.Control<QSpinBox>("spnGenerations")->setValue(3);
    chart.Control<QCheckBox>("chkShowPlaces")->setChecked(true);
    chart.Control<QCheckBox>("chkShowYears")->setChecked(false);
    auto* fullCircle = chart.Control<QCheckBox>("chkFullCircle");
    QCOMPARE(fullCircle->isEnabled(), fullCircleEnabled);
    // It is checked even when disabled, so the rows for charts that are not fans show that the
    // window leaves FullCircle off for those kinds.
    fullCircle->setChecked(true);
    // The newest request reflects every change made above.
    const ChartRequest& request = chart.Last();
    QCOMPARE(int(request.Kind), kind);
    QCOMPARE(request.Root, &henry);
    QCOMPARE(request.Generations, 3);
    QVERIFY(request.Show.Name && !request.Show.Years && request.Show.Places && !request.Show.Id);
    // Only fans go round.
    QCOMPARE(request.FullCircle, fullCircleEnabled);
    // HandLayout builds from the request, so the layout's kind echoes the request's kind.
    QCOMPARE(chart.window.Layout().Kind, ChartKind(kind));
    // The note label shows the text carried with the layout.
    QCOMPARE(chart.Control<QLabel>("txtChartNote")->text(),
             QString("Drawn by hand for the tests."));
  }

  void wheelPinchAndButtonsZoomAndFitComesBack() {
    ChartOnFamily chart;
    chart.window.ShowFor(&chart.family.Person("I1"));
    ChartView& view = chart.window.View();
    // The scale ShowFor fitted the chart to; btnFit must restore exactly this value.
    const double fitted = view.Scale();
    const QPointF at(view.width() / 3.0, view.height() / 3.0);
    const kx::ChartPoint under = view.ToChart(at);
    // An angle delta of 120 is one wheel notch up.
    QWheelEvent up(at, view.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &up);
    // One notch zooms in by more than 10%.
    QVERIFY(view.Scale() > fitted * 1.1);
    // The point under the wheel stays under it.
    QVERIFY(QLineF(view.ToWidget(under), at).length() < 0.5);
    // Two notches down, starting above the fitted scale, must end below it.
    QWheelEvent down(at, view.mapToGlobal(at), {}, {0, -240}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &down);
    QVERIFY(view.Scale() < fitted);
    // A touchpad's pinch arrives as a native zoom gesture.
    const double beforePinch = view.Scale();
    // A gesture value of 0.5 multiplies the scale by 1 + 0.5, as the next check requires.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              at, at, view.mapToGlobal(at), 0.5, {});
    QApplication::sendEvent(&view, &pinch);
    QVERIFY(qFuzzyCompare(view.Scale(), beforePinch * 1.5));
    const double before = view.Scale();
    // One step in multiplies the scale by 1.25.
    chart.Control<QToolButton>("btnZoomIn")->click();
    QVERIFY(qFuzzyCompare(view.Scale(), before * 1.25));
    // Two steps out after one step in must end below the scale the step in started from.
    chart.Control<QToolButton>("btnZoomOut")->click();
    chart.Control<QToolButton>("btnZoomOut")->click();
    QVERIFY(view.Scale() < before);
    chart.Control<QToolButton>("btnFit")->click();
    QVERIFY(qFuzzyCompare(view.Scale(), fitted));
    // Bounded both ways, however far the wheel turns.
    for (int i = 0; i < 200; ++i)
      view.ZoomBy(2);
    // Compared exactly, so the zoom clamps to the constant itself rather than stopping near it.
    QCOMPARE(view.Scale(), ChartView::kMaxScale);
  }

  void clickMakesCurrentDoubleClickMakesRootDragDoesNeither() {
    ChartOnFamily chart;
    // Shown so the mouse events reach a visible view with its real geometry.
    chart.window.show();
    kx::JInd& henry = chart.family.Person("I1");
    kx::JInd& thomas = chart.family.Person("I2");
    // Henry starts as the current person, so the switch to Thomas is what the click did.
    chart.family.session.ShowPerson(&henry, kx::WindowTarget::Main);
    chart.window.ShowFor(&henry);
    QWidget& view = chart.window.View();

    // A single click on Thomas's box makes him current in the session but keeps Henry as the
    // chart's root.
    QTest::mouseClick(&view, Qt::LeftButton, {}, chart.BoxOf(thomas));
    QCOMPARE(chart.family.session.CurrentPerson(), &thomas);
    QCOMPARE(chart.window.Root(), &henry);

    // Henry is made current again, so the drag that follows can be seen to change nothing.
    chart.family.session.ShowPerson(&henry, kx::WindowTarget::Main);
    const QPoint from = chart.BoxOf(thomas);
    // The press lands on Thomas's box but the mouse moves before the release, so the chart pans
    // instead of taking it as a click.
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, from + QPoint(40, 30));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, from + QPoint(40, 30));
    QCOMPARE(chart.family.session.CurrentPerson(), &henry);
    // The pan moved the box by exactly the mouse's offset of (40, 30).
    QCOMPARE(chart.BoxOf(thomas), from + QPoint(40, 30));

    // BoxOf is asked again here because the pan above moved the box.
    QTest::mouseDClick(&view, Qt::LeftButton, {}, chart.BoxOf(thomas));
    QCOMPARE(chart.window.Root(), &thomas);
    QCOMPARE(chart.Last().Root, &thomas);
    // The new layout's first box is the root's.
    QCOMPARE(chart.window.Layout().Boxes.front().Person, &thomas);
  }

  // Angles are in degrees. A sector from 350 to 370 crosses 0: angle 5 hits as 365, 355 hits
  // directly, and 20 (380) misses. -90 to 0 covers the same ground as 270 to 360, so 300 hits.
  // Radius 10 lies inside the inner radius of 30 and 90 lies beyond the outer radius of 80.
  void hitTestFindsBoxesAndSectorsAcrossTheTurn_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("hit");
    QTest::newRow("upper half, top") << 180.0 << 360.0 << 270.0 << 50.0 << true;
    QTest::newRow("upper half, below") << 180.0 << 360.0 << 90.0 << 50.0 << false;
    QTest::newRow("across 0, after") << 350.0 << 370.0 << 5.0 << 50.0 << true;
    QTest::newRow("across 0, before") << 350.0 << 370.0 << 355.0 << 50.0 << true;
    QTest::newRow("across 0, outside") << 350.0 << 370.0 << 20.0 << 50.0 << false;
    QTest::newRow("negative start") << -90.0 << 0.0 << 300.0 << 50.0 << true;
    QTest::newRow("inside the hole") << 180.0 << 360.0 << 270.0 << 10.0 << false;
    QTest::newRow("beyond the ring") << 180.0 << 360.0 << 270.0 << 90.0 << false;
    QTest::newRow("full ring") << 0.0 << 360.0 << 123.0 << 50.0 << true;
  }
  void hitTestFindsBoxesAndSectorsAcrossTheTurn() {
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, angle);
    QFETCH(double, radius);
    QFETCH(bool, hit);
    kx::JInd person;
    ChartLayout layout;
    kx::ChartSector sector;
    sector.Centre = {100, 100};
    sector.InnerRadius = 30;
    sector.OuterRadius = 80;
    sector.StartAngle = start;
    sector.EndAngle = end;
    sector.Person = &person;
    layout.Sectors.push_back(sector);
    const double radians = qDegreesToRadians(angle);
    // Y grows with sin in widget coordinates, so angle 270 at radius 50 is (100, 50), straight
    // above the centre, inside the upper half that runs from 180 to 360.
    const kx::ChartPoint point{100 + radius * std::cos(radians), 100 + radius * std::sin(radians)};
    QCOMPARE(kx::ui::PersonAt(layout, point) == &person, hit);
  }

  void paintsTheHighlightsOnScreenOnlyAndRepeatedDashed() {
    kx::JInd current, tagged;
    tagged.Tagged = true;
    ChartLayout layout;
    layout.Boxes.push_back({{0, 0, 100, 40}, &current, 0, false, false, {"Current"}});
    layout.Boxes.push_back({{0, 60, 100, 40}, &tagged, 1, true, false, {"Tagged"}});
    layout.Bounds = {0, 0, 100, 100};
    const auto paint = [&](const kx::ui::ChartStyle& style) {
      QImage image(110, 110, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      // The shift keeps lines drawn on the box edges inside the image; every pixel check below
      // adds 5 for it.
      painter.translate(5, 5);
      kx::ui::ChartPainter(style).Paint(painter, layout);
      return image;
    };
    // The screen style names the current person and marks tagged ones, while the export below uses
    // a default style, so it draws neither highlight.
    kx::ui::ChartStyle screen;
    screen.Current = &current;
    screen.MarkTagged = true;
    const QImage shown = paint(screen);
    const QImage exported = paint({});
    // The thick outline of the current person: well inside the box edge.
    const QColor edge = shown.pixelColor(5 + 50, 5 + 1);
    QVERIFY2(edge.red() > 150 && edge.blue() < 100, qPrintable(edge.name()));
    QCOMPARE(exported.pixelColor(5 + 50, 5 + 1), QColor(Qt::white));
    // The tag mark at the top right of the tagged box.
    const QColor mark = shown.pixelColor(5 + 94, 5 + 66);
    QVERIFY2(mark.red() > 150 && mark.green() < 80, qPrintable(mark.name()));
    QCOMPARE(exported.pixelColor(5 + 94, 5 + 66), QColor(Qt::white));
    // The repeated box's outline has gaps.
    int gaps = 0;
    // Walks the top edge of the second box, at y 60, in the export. A solid line would leave no
    // white there; more than 10 white pixels means the line is dashed even without the screen
    // highlights.
    for (int x = 10; x < 90; ++x)
      gaps += exported.pixelColor(5 + x, 5 + 60) == QColor(Qt::white);
    QVERIFY(gaps > 10);
  }

  // A zoomed-out chart on screen leaves out texts too small to read (they
  // would cost most of its painting); a PDF keeps them, to be zoomed later.
  void textsTooSmallToReadAreLeftOutOnScreenOnly() {
    ChartLayout layout;
    layout.Texts.push_back({{50, 50}, 30, 10, kx::ChartAnchor::Middle, "Wilhelmina", nullptr});
    layout.Bounds = {0, 0, 100, 100};
    const auto inked = [&](double scale) {
      // The image shrinks with the scale: 100 x 100 at 1.0 and 20 x 20 at 0.2.
      QImage image(static_cast<int>(100 * scale), static_cast<int>(100 * scale),
                   QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.scale(scale, scale);
      kx::ui::ChartPainter({}).Paint(painter, layout);
      painter.end();
      int dark = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          dark += qGray(image.pixel(x, y)) < 128;
      return dark;
    };
    QVERIFY(inked(1.0) > 0);
    // At a fifth of the size the text is left out altogether, leaving no dark pixel.
    QCOMPARE(inked(0.2), 0);
    QTemporaryDir dir;
    const auto pdfSize = [&](const ChartLayout& drawn, const QString& name) {
      const QString pdf = dir.filePath(name);
      {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        // Draws the text at a hundredth of its size, far smaller than the 0.2 that the screen left
        // blank.
        painter.scale(0.01, 0.01);
        kx::ui::ChartPainter({}).Paint(painter, drawn);
      }
      return QFileInfo(pdf).size();
    };
    // The text's glyphs (embedded or drawn) make the PDF larger than an
    // empty one.
    ChartLayout empty;
    empty.Bounds = layout.Bounds;
    // The margin of 200 bytes keeps small differences in the PDF's framing from passing for the
    // text.
    QVERIFY(pdfSize(layout, "tiny.pdf") > pdfSize(empty, "empty.pdf") + 200);
  }

  void fillsFollowTheColouring() {
    kx::JInd man, woman;
    man.Sex = 'M';
    woman.Sex = 'F';
    woman.ColorCode = 2;
    // Seven codes, of which only code 2 has a colour; "clRed" must come out as pure red.
    std::vector<kx::JColorCode> codes(7);
    codes[2].BackColor = "clRed";
    kx::ui::ChartStyle style;
    style.Codes = &codes;
    // The default colouring fills every box white.
    QCOMPARE(kx::ui::ChartPainter(style).FillOf(&man, 0), QColor(Qt::white));
    style.Colouring = kx::ChartColouring::Sex;
    QVERIFY(kx::ui::ChartPainter(style).FillOf(&man, 0).blue() >
            kx::ui::ChartPainter(style).FillOf(&man, 0).red());
    QVERIFY(kx::ui::ChartPainter(style).FillOf(&woman, 0).red() >
            kx::ui::ChartPainter(style).FillOf(&woman, 0).green());
    style.Colouring = kx::ChartColouring::ColourCode;
    QCOMPARE(kx::ui::ChartPainter(style).FillOf(&woman, 0), QColor(255, 0, 0));
    // The man has no colour code set here, so he stays white under colour codes.
    QCOMPARE(kx::ui::ChartPainter(style).FillOf(&man, 0), QColor(Qt::white));
    style.Colouring = kx::ChartColouring::Generation;
    QVERIFY(kx::ui::ChartPainter(style).FillOf(&man, 1) !=
            kx::ui::ChartPainter(style).FillOf(&man, 2));
    // Generation -1 gets the same fill as generation 1, and sex does not matter: the fill goes by
    // the size of the generation number, not its sign.
    QCOMPARE(kx::ui::ChartPainter(style).FillOf(&man, -1),
             kx::ui::ChartPainter(style).FillOf(&woman, 1));
  }

  void exportsWriteSvgPdfAndPng() {
    ChartOnFamily chart;
    chart.window.ShowFor(&chart.family.Person("I1"));
    QTemporaryDir dir;
    const QString svg = dir.filePath("chart.svg");
    QVERIFY(chart.window.ExportSvg(svg.toStdString()));
    const QByteArray svgBytes = FileBytes(svg);
    // An SVG file may start with an XML declaration or go straight to the svg element.
    QVERIFY(svgBytes.startsWith("<?xml") || svgBytes.startsWith("<svg"));

    const QString pdf = dir.filePath("chart.pdf");
    // With false the chart goes on one page, which the page count checks.
    QVERIFY(chart.window.ExportPdf(pdf.toStdString(), {QPageSize::A4, false}));
    const QByteArray pdfBytes = FileBytes(pdf);
    QVERIFY(pdfBytes.startsWith("%PDF"));
    QCOMPARE(PdfPages(pdfBytes), 1);

    const QString png = dir.filePath("chart.png");
    QVERIFY(chart.window.ExportPng(png.toStdString(), 640));
    const QImage image(png);
    QCOMPARE(image.width(), 640);
    // PngHeightFor gives the height the export uses for a width, so the file is checked against it
    // rather than against a fixed number.
    QCOMPARE(image.height(), kx::ui::PngHeightFor(chart.window.Layout(), 640));
    QVERIFY(image.height() > 1);
  }

  void tiledPdfTakesAsManyPagesAsTheChartNeeds() {
    ChartLayout wide;
    wide.Bounds = {0, 0, 3000, 500};
    wide.Boxes.push_back({{0, 0, 3000, 500}, nullptr, 0, false, false, {}});
    int pages = 0;
    const QByteArray pdf = kx::ui::ChartPdf(wide, {}, {QPageSize::A4, true}, &pages);
    // 3020 x 520 points on landscape A4 (about 785 x 538 inside the margins).
    QCOMPARE(pages, 4);
    QCOMPARE(PdfPages(pdf), 4);
    ChartLayout huge;
    huge.Bounds = {0, 0, 1e6, 1e6};
    kx::ui::ChartPdf(huge, {}, {QPageSize::Letter, true}, &pages);
    // The page count is capped at kMaxTiles however large the chart is.
    QVERIFY(pages <= kx::ui::kMaxTiles);
    // A PNG at the maximum width of a chart this tall is refused and comes back empty.
    QVERIFY(kx::ui::ChartPng(huge, {}, kx::ui::kMaxPngWidth).isEmpty());
  }

  void exportMenuAsksForTheFileAndNeverReplacesTheGedcomFile() {
    ChartOnFamily chart;
    chart.window.ShowFor(&chart.family.Person("I1"));
    QTemporaryDir dir;
    const QString gedcom = dir.filePath("family.ged");
    QVERIFY(QFile::copy(KINVEX_TEST_DATA "/ui/family.ged", gedcom));
    chart.window.SetGedcomPath(gedcom.toStdString());
    auto& frontEnd = chart.family.frontEnd;
    const auto trigger = [&](const char* name) {
      auto* action = chart.window.findChild<QAction*>(name);
      QVERIFY2(action, name);
      action->trigger();
    };

    // The front end answers each prompt from inputs in order; here the file name asked for is the
    // open GEDCOM copy itself.
    frontEnd.inputs = {gedcom.toStdString()};
    trigger("pmiChartSvg");
    QVERIFY(frontEnd.messages.back().find("would overwrite the open GEDCOM file") !=
            std::string::npos);
    // The refused export left the copy identical to the test data it came from.
    QCOMPARE(FileBytes(gedcom), FileBytes(KINVEX_TEST_DATA "/ui/family.ged"));

    const QString png = dir.filePath("chart.png");
    // The file name first, then the width in pixels.
    frontEnd.inputs = {png.toStdString(), std::string("300")};
    trigger("pmiChartPng");
    QCOMPARE(QImage(png).width(), 300);

    // An existing file is replaced only after OK.
    frontEnd.inputs = {png.toStdString(), std::string("200")};
    // The file exists now, so the window asks before replacing it; Cancel keeps the 300-pixel
    // image.
    frontEnd.answers = {kx::Answer::Cancel};
    trigger("pmiChartPng");
    QCOMPARE(QImage(png).width(), 300);

    // A width that is not a number gets a message, not an image.
    frontEnd.inputs = {png.toStdString(), std::string("wide")};
    trigger("pmiChartPng");
    QVERIFY(frontEnd.messages.back().find("Please give a width") != std::string::npos);

    const QString pdf = dir.filePath("chart.pdf");
    frontEnd.inputs = {pdf.toStdString()};
    trigger("pmiChartPdfTiledLetter");
    QVERIFY(PdfPages(FileBytes(pdf)) >= 1);

    // A folder in the way: the failure is told, not hidden.
    QVERIFY(QDir(dir.path()).mkdir("taken.svg"));
    frontEnd.inputs = {dir.filePath("taken.svg").toStdString()};
    frontEnd.answers = {kx::Answer::Ok};
    trigger("pmiChartSvg");
    QVERIFY(frontEnd.messages.back().find("could not be written") != std::string::npos);
  }

  void printsOnOnePage() {
    ChartOnFamily chart;
    chart.window.ShowFor(&chart.family.Person("I1"));
    QTemporaryDir dir;
    // Printing to a PDF file lets the page count be read back.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    chart.window.Print(printer);
    QCOMPARE(PdfPages(FileBytes(dir.filePath("printed.pdf"))), 1);
  }

  void mainWindowOpensTheChartFromTheMenuAndThePopup() {
    kx::test::WindowOnCopy copy;
    QVERIFY(copy.OpenCopy(KINVEX_TEST_DATA "/ui/family.ged"));
    kx::ui::TmainKXform& w = *copy.w;
    // Finds the action by its object name; it must also sit in the View menu.
    QAction* item = kx::ui::MenuItem(w, "mnCharts");
    QVERIFY(item);
    QCOMPARE(item->text(), QString("&Charts..."));
    QVERIFY(kx::ui::Menu(w, "mnView")->actions().contains(item));
    item->trigger();
    auto* chart = w.findChild<ChartWindow*>("TfrmChart");
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    // The menu opens the chart on the person current in the main window's browse.
    QCOMPARE(chart->Root(), w.Session().Browse().CurrentPerson());

    auto* popup = w.findChild<kx::ui::PersonPopupMenu*>("pmuPerson");
    QVERIFY(popup);
    QVERIFY(popup->findChild<QAction*>("mnPopupChart"));
    // I11 is not the current person, so the root change below comes from the pop-up.
    kx::JInd* mary = w.Session().GetModel().Individuals.ItemOf("I11");
    // The pop-up's chart command moves the open chart window to the chosen person.
    QVERIFY(popup->OnPersonCommand(kx::ui::PersonCommand::Chart, *mary));
    QCOMPARE(chart->Root(), mary);
    // Escape closes it, as it closes the other tool windows.
    QTest::keyClick(chart, Qt::Key_Escape);
    QVERIFY(!chart->isVisible());
    // Finish must succeed after the chart window was used and closed.
    QVERIFY(copy.Finish());
  }

  void closingTheFileEmptiesTheChart() {
    kx::test::WindowOnCopy copy;
    QVERIFY(copy.OpenCopy(KINVEX_TEST_DATA "/ui/family.ged"));
    // Opens the chart on the current person, so it has a root to lose.
    kx::ui::MenuItem(*copy.w, "mnCharts")->trigger();
    auto* chart = copy.w->findChild<ChartWindow*>("TfrmChart");
    QVERIFY(chart && chart->Root());
    // Closing the file clears both the root and the layout's boxes.
    QVERIFY(copy.CloseFile());
    QVERIFY(!chart->Root());
    QVERIFY(chart->Layout().Boxes.empty());
    // Destroys the main window here; the chart, found as its child, goes with it, so chart must
    // not be used after this line.
    copy.w.reset();
  }
};

QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
