/*
 * Turns the counts in a StatsSeries into four bar charts (decades, ages at death, surnames and
 * generations) and shows each one in a tab of BarChartView. The current tab can be saved as PNG or
 * SVG through PictureFile's checks and writer. The tab names, captions and file words in kTabs are
 * matched to the charts by index, so their order must follow StatsCharts.
 */
#include "ui/charts/StatsPictures.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "services/base/FrontEnd.h"
#include "services/stats/StatsSeries.h"
#include "ui/charts/BarChartView.h"
#include "ui/charts/PictureFile.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// Births and deaths get colours of their own; every single-series chart shares kBars.
const QColor kBirths(0x4a, 0x86, 0xc5);
const QColor kDeaths(0x8c, 0x8c, 0x8c);
const QColor kBars(0x5b, 0x9b, 0x6b);

struct Tab {
  const char* name;
  const char* caption;
  const char* file;
};
// Tab i gets charts_[i], and SaveClicked takes its file word from kTabs[i], so this order must
// match StatsCharts.
constexpr Tab kTabs[] = {{"picBirthsDeaths", "Births and deaths", "births_deaths"},
                         {"picAgeAtDeath", "Age at death", "age_at_death"},
                         {"picSurnames", "Surnames", "surnames"},
                         {"picGenerations", "Generations", "generations"}};

BarChart DecadesChart(const StatsSeries& series) {
  BarChart chart;
  chart.Title = QStringLiteral("Births and deaths per decade");
  BarSeries births{QStringLiteral("Births"), kBirths, {}};
  BarSeries deaths{QStringLiteral("Deaths"), kDeaths, {}};
  for (const DecadeCount& decade : series.Decades) {
    // For example, a Decade of 1850 is labelled "1850s".
    chart.Labels << QStringLiteral("%1s").arg(decade.Decade);
    births.Values.push_back(static_cast<double>(decade.Births));
    deaths.Values.push_back(static_cast<double>(decade.Deaths));
  }
  chart.Series = {births, deaths};
  chart.Empty = QStringLiteral("Nobody in this file has a year of birth or death.");
  // The footnote appears only when some years fell outside the counted span.
  if (series.YearsLeftOut > 0)
    chart.Footnote = QStringLiteral("%1 years before %2 or after %3 are left out.")
                         .arg(series.YearsLeftOut)
                         .arg(StatsSeries::kFirstYear)
                         .arg(StatsSeries::kLastYear);
  return chart;
}

BarChart AgesChart(const StatsSeries& series) {
  BarChart chart;
  chart.Title = QStringLiteral("Age at death");
  BarSeries people{QStringLiteral("People"), kBars, {}};
  for (int band = 0; band < StatsSeries::kAgeBands; ++band) {
    // Each band is labelled by its lower bound. The last band gets a plus sign because it takes
    // every older age.
    chart.Labels << (band + 1 < StatsSeries::kAgeBands ? QString::number(band * 10)
                                                       : QStringLiteral("%1+").arg(band * 10));
    people.Values.push_back(
        static_cast<double>(series.AgesAtDeath[static_cast<std::size_t>(band)]));
  }
  chart.Series = {people};
  chart.Empty = QStringLiteral("Nobody in this file has both a year of birth and of death.");
  chart.Footnote = QStringLiteral(
      "Years of age in bands of ten (0 is 0 to 9), from the years of birth and death.");
  return chart;
}

BarChart SurnamesChart(const StatsSeries& series) {
  BarChart chart;
  chart.Title = QStringLiteral("The %1 most frequent surnames").arg(StatsSeries::kSurnameCount);
  chart.Lying = true;
  BarSeries people{QStringLiteral("People"), kBars, {}};
  for (const NamedCount& name : series.Surnames) {
    chart.Labels << ToQString(name.Name);
    people.Values.push_back(static_cast<double>(name.Count));
  }
  chart.Series = {people};
  chart.Empty = QStringLiteral("Nobody in this file has a surname.");
  return chart;
}

BarChart GenerationsChart(const StatsSeries& series) {
  BarChart chart;
  chart.Title = QStringLiteral("People per generation of tree 1");
  BarSeries people{QStringLiteral("People"), kBars, {}};
  for (std::size_t level = 0; level < series.PerGeneration.size(); ++level) {
    // Generations are numbered from 1, matching the footnote's "Generation 1 is the root".
    chart.Labels << QString::number(level + 1);
    people.Values.push_back(static_cast<double>(series.PerGeneration[level]));
  }
  chart.Series = {people};
  chart.Empty =
      QStringLiteral("Tree 1 is empty: make someone the root of tree 1 to count its generations.");
  // The footnote is added only when tree 1 was built.
  if (series.TreeBuilt) chart.Footnote = QStringLiteral("Generation 1 is the root of tree 1.");
  return chart;
}

} // namespace

std::vector<BarChart> StatsCharts(const StatsSeries& series) {
  // The order here sets the tab order and the kTabs index of each chart.
  return {DecadesChart(series), AgesChart(series), SurnamesChart(series), GenerationsChart(series)};
}

StatsPictures::StatsPictures(const StatsSeries& series, FrontEnd& frontEnd, std::string gedcomPath,
                             QWidget* parent)
    : QWidget(parent), charts_(StatsCharts(series)), frontEnd_(frontEnd),
      gedcomPath_(std::move(gedcomPath)) {
  setObjectName(QStringLiteral("pnlStatsPictures"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tabStatsPictures"));
  // kTabs is indexed by the same i, so it needs an entry for each chart.
  for (std::size_t i = 0; i < charts_.size(); ++i) {
    auto* view = new BarChartView(charts_[i], tabs_);
    view->setObjectName(QString::fromLatin1(kTabs[i].name));
    tabs_->addTab(view, QString::fromLatin1(kTabs[i].caption));
  }
  column->addWidget(tabs_, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* save = new QPushButton(QStringLiteral("&Save Picture..."), this);
  save->setObjectName(QStringLiteral("btnSavePicture"));
  // The button is not auto-default, so pressing Enter in an enclosing dialog does not save a
  // picture.
  save->setAutoDefault(false);
  row->addWidget(save);
  column->addLayout(row);
  connect(save, &QPushButton::clicked, this, &StatsPictures::SaveClicked);
}

QByteArray StatsPictures::PngOf(const BarChart& chart) {
  // The image has twice the pixels, with a device pixel ratio of 2. Painting in kWidth by kHeight
  // logical units therefore gives a picture at double resolution.
  QImage image(kWidth * 2, kHeight * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintBarChart(painter, QRectF(0, 0, kWidth, kHeight), chart);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray StatsPictures::SvgOf(const BarChart& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(kWidth, kHeight));
  // The size and the view box use the same logical units as the PNG, so both formats lay the chart
  // out alike.
  generator.setViewBox(QRect(0, 0, kWidth, kHeight));
  generator.setTitle(chart.Title);
  {
    QPainter painter(&generator);
    PaintBarChart(painter, QRectF(0, 0, kWidth, kHeight), chart);
  }
  return bytes;
}

bool StatsPictures::SavePicture(int index, const std::string& path) {
  // An index outside the tabs writes nothing and returns false.
  if (index < 0 || index >= Count()) return false;
  if (!MayWritePicture(frontEnd_, gedcomPath_, path)) return false;
  // Only ".svg" or ".SVG" selects SVG; any other extension, including ".Svg", gets PNG bytes.
  const bool svg = std::filesystem::path(path).extension() == ".svg" ||
                   std::filesystem::path(path).extension() == ".SVG";
  const BarChart& chart = Chart(index);
  return WritePicture(frontEnd_, path, svg ? SvgOf(chart) : PngOf(chart));
}

void StatsPictures::SaveClicked() {
  const int index = tabs_->currentIndex();
  namespace fs = std::filesystem;
  const fs::path gedcom(gedcomPath_);
  // The suggestion is PNG, the first type in the filter; stem_word.png is placed next to the
  // GEDCOM file.
  const std::string name =
      gedcom.stem().string() + "_" + kTabs[static_cast<std::size_t>(index)].file + ".png";
  const std::optional<std::string> path = ChoosePictureFile(
      frontEnd_, "Save Picture", "PNG picture|*.png|SVG picture|*.svg",
      (gedcom.has_parent_path() ? gedcom.parent_path() / name : fs::path(name)).string());
  if (path) SavePicture(index, *path);
}

} // namespace kx::ui
