#pragma once
// The pictures of the statistics window: births and deaths per decade, ages
// at death, the twenty most frequent surnames and the people per generation
// of tree 1, one tab each, from the core's counts (StatsSeries). "&Save
// Picture..." writes the picture shown as PNG or SVG, by the type chosen.
//
// A child of the statistics window; the front end outlives it. User-
// interface thread.

#include <QByteArray>
#include <QWidget>

#include <string>
#include <vector>

#include "ui/charts/BarChartPainter.h"

class QTabWidget;

namespace kx {
class FrontEnd;
class StatsSeries;
} // namespace kx

namespace kx::ui {

// The four pictures of series, in the order of the tabs.
std::vector<BarChart> StatsCharts(const StatsSeries& series);

class StatsPictures : public QWidget {
  Q_OBJECT
public:
  // gedcomPath: the open file, which a picture never replaces.
  StatsPictures(const StatsSeries& series, FrontEnd& frontEnd, std::string gedcomPath,
                QWidget* parent = nullptr);

  int Count() const noexcept { return static_cast<int>(charts_.size()); }
  const BarChart& Chart(int index) const { return charts_[static_cast<std::size_t>(index)]; }
  // Writes picture index to path: SVG for a ".svg" name, else PNG. False
  // (and a message) when refused or failed.
  bool SavePicture(int index, const std::string& path);

  // The picture's size in the files, in logical pixels (PNG at twice it).
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 440;
  static QByteArray PngOf(const BarChart& chart);
  static QByteArray SvgOf(const BarChart& chart);

private:
  void SaveClicked();

  std::vector<BarChart> charts_;
  FrontEnd& frontEnd_;
  std::string gedcomPath_;
  QTabWidget* tabs_ = nullptr;
};

} // namespace kx::ui
