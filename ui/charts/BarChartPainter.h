#pragma once
// A bar chart drawn with a plain QPainter, for the statistics pictures: a
// title, one or two series of bars (side by side) over labelled categories,
// upright or lying (long labels such as surnames read better beside lying
// bars), value gridlines and a legend for two series. The same painting
// serves the screen, PNG and SVG. User-interface thread (fonts).

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QRectF;

namespace kx::ui {

struct BarSeries {
  QString Name;
  QColor Colour;
  std::vector<double> Values; // one per label
};

struct BarChart {
  QString Title;
  QStringList Labels;
  std::vector<BarSeries> Series;
  bool Lying = false;
  // Shown in place of the bars when there is nothing to draw.
  QString Empty;
  // Under the bars (what was left out, what the labels mean).
  QString Footnote;
};

void PaintBarChart(QPainter& painter, const QRectF& area, const BarChart& chart);

// A round step for gridlines: 1, 2 or 5 times a power of ten, giving about
// `lines` lines up to max.
double GridStep(double max, int lines);

} // namespace kx::ui
