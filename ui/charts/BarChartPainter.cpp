/*
 * Paints a bar chart into a rectangle: a title, an optional footnote, a legend when there are at
 * least two series, and either upright or lying bars over gridlines. PaintBarChart divides the
 * space and picks a grid step of 1, 2 or 5 times a power of ten. It then rounds the largest value
 * up to a whole number of steps and hands the plot rectangle to PaintUpright or PaintLying, which
 * scale every value by that rounded top. With no labels, no series or no positive value, the
 * chart's Empty text is printed instead. The painter's state is saved and restored around all of
 * it.
 */
#include "ui/charts/BarChartPainter.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kx::ui {
namespace {

const QColor kAxis(0x66, 0x66, 0x66);
const QColor kGrid(0xdd, 0xdd, 0xdd);

// Starting from 0 means empty or all-negative data gives 0, which PaintBarChart treats as an empty
// chart.
double MaxValue(const BarChart& chart) {
  double max = 0;
  for (const BarSeries& series : chart.Series)
    for (double value : series.Values)
      max = std::max(max, value);
  return max;
}

QString Number(double value) {
  // Rounded to a whole number and grouped by the current locale; for example, 1234.6 gives 1,235
  // in an English locale.
  return QLocale().toString(static_cast<qlonglong>(std::llround(value)));
}

// Every n-th label, so that labels of `size` fit in `room` each.
int LabelStride(double room, double size) {
  // For example, with room 30 and size 70, ceil(2.33) gives 3, so every third label is drawn; with
  // no room, every label is drawn.
  return room <= 0 ? 1 : std::max(1, static_cast<int>(std::ceil(size / room)));
}

void PaintLegend(QPainter& painter, const QRectF& area, const BarChart& chart, double line) {
  if (chart.Series.size() < 2) return;
  // Entries are laid out from the right edge toward the left, walking the series backwards so they
  // read in order. Each entry takes the name's width plus 1.6 lines, and its swatch is 0.8 line
  // square.
  double x = area.right();
  const QFontMetricsF metrics(painter.font());
  for (auto series = chart.Series.rbegin(); series != chart.Series.rend(); ++series) {
    x -= metrics.horizontalAdvance(series->Name) + line * 1.6;
    painter.fillRect(QRectF(x, area.top() + line * 0.2, line * 0.8, line * 0.8), series->Colour);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x + line, area.top() + line * 0.9), series->Name);
  }
}

void PaintUpright(QPainter& painter, const QRectF& plot, const BarChart& chart, double max,
                  double step) {
  const QFontMetricsF metrics(painter.font());
  const auto count = static_cast<double>(chart.Labels.size());
  // Each label gets one band, and the bars share 80% of it, leaving 10% on each side. For example,
  // a band of 50 with 2 series gives bars 20 wide that start 5 and 25 into the band.
  const double band = plot.width() / count;
  const double seriesCount = static_cast<double>(chart.Series.size());
  const double barWidth = band * 0.8 / seriesCount;
  // Half a step of slack keeps rounding in the repeated addition from dropping the top gridline.
  for (double value = 0; value <= max + step / 2; value += step) {
    const double y = plot.bottom() - value / max * plot.height();
    painter.setPen(kGrid);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(kAxis);
    const QString text = Number(value);
    painter.drawText(
        QPointF(plot.left() - metrics.horizontalAdvance(text) - 4, y + metrics.ascent() / 2 - 1),
        text);
  }
  for (std::size_t s = 0; s < chart.Series.size(); ++s) {
    const BarSeries& series = chart.Series[s];
    // Values beyond the number of labels are not drawn.
    for (std::size_t i = 0; i < series.Values.size() && i < static_cast<std::size_t>(count); ++i) {
      const double height = series.Values[i] / max * plot.height();
      const double x =
          plot.left() + band * (static_cast<double>(i) + 0.1) + barWidth * static_cast<double>(s);
      painter.fillRect(QRectF(x, plot.bottom() - height, barWidth, height), series.Colour);
      // The figure over its bar, where there is room for it.
      const QString figure = Number(series.Values[i]);
      // The figure is drawn only when it is at least 2 narrower than its bar.
      if (metrics.horizontalAdvance(figure) + 2 <= barWidth) {
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + (barWidth - metrics.horizontalAdvance(figure)) / 2,
                                 plot.bottom() - height - 3),
                         figure);
      }
    }
  }
  double widest = 0;
  for (const QString& label : chart.Labels)
    widest = std::max(widest, metrics.horizontalAdvance(label));
  // A label needs its width plus 6 inside one band, or intermediate labels are skipped.
  const int stride = LabelStride(band, widest + 6);
  painter.setPen(Qt::black);
  for (qsizetype i = 0; i < chart.Labels.size(); i += stride) {
    const double middle = plot.left() + band * (static_cast<double>(i) + 0.5);
    const double width = metrics.horizontalAdvance(chart.Labels[i]);
    painter.drawText(QPointF(middle - width / 2, plot.bottom() + metrics.ascent() + 3),
                     chart.Labels[i]);
  }
  painter.setPen(kAxis);
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void PaintLying(QPainter& painter, const QRectF& plot, const BarChart& chart, double max,
                double step) {
  const QFontMetricsF metrics(painter.font());
  const auto count = static_cast<double>(chart.Labels.size());
  const double band = plot.height() / count;
  // The bars fill 75% of each band, starting one eighth of the band in.
  const double barHeight = band * 0.75 / static_cast<double>(chart.Series.size());
  for (double value = 0; value <= max + step / 2; value += step) {
    const double x = plot.left() + value / max * plot.width();
    painter.setPen(kGrid);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(kAxis);
    const QString text = Number(value);
    painter.drawText(
        QPointF(x - metrics.horizontalAdvance(text) / 2, plot.bottom() + metrics.ascent() + 3),
        text);
  }
  for (std::size_t s = 0; s < chart.Series.size(); ++s) {
    const BarSeries& series = chart.Series[s];
    for (std::size_t i = 0; i < series.Values.size() && i < static_cast<std::size_t>(count); ++i) {
      const double y =
          plot.top() + band * (static_cast<double>(i) + 0.125) + barHeight * static_cast<double>(s);
      const double width = series.Values[i] / max * plot.width();
      painter.fillRect(QRectF(plot.left(), y, width, barHeight), series.Colour);
      painter.setPen(Qt::black);
      painter.drawText(
          QPointF(plot.left() + width + 4, y + barHeight / 2 + metrics.ascent() / 2 - 1),
          Number(series.Values[i]));
    }
  }
  // Each label needs one text height of band, or labels are skipped.
  const int stride = LabelStride(band, metrics.height());
  painter.setPen(Qt::black);
  for (qsizetype i = 0; i < chart.Labels.size(); i += stride) {
    // A label is elided to fit the room left of the plot, less 8.
    const QString label = metrics.elidedText(chart.Labels[i], Qt::ElideRight, plot.left() - 8);
    const double middle = plot.top() + band * (static_cast<double>(i) + 0.5);
    painter.drawText(QPointF(plot.left() - metrics.horizontalAdvance(label) - 6,
                             middle + metrics.ascent() / 2 - 1),
                     label);
  }
  painter.setPen(kAxis);
  painter.drawLine(plot.topLeft(), plot.bottomLeft());
}

} // namespace

double GridStep(double max, int lines) {
  // Zero or negative input gives a step of 1.
  if (max <= 0 || lines <= 0) return 1;
  const double rough = max / lines;
  // For example, max 730 with 5 lines gives a rough step of 146 and a power of 100; factor 1 gives
  // 100, which is too small, and factor 2 gives 200, so the step is 200. The step is never below
  // 1.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= rough) return std::max(1.0, factor * power);
  return std::max(1.0, 10 * power);
}

void PaintBarChart(QPainter& painter, const QRectF& area, const BarChart& chart) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(area, Qt::white);
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const double line = metrics.height();
  QFont titleFont = font;
  titleFont.setPixelSize(15);
  titleFont.setBold(true);
  painter.setFont(titleFont);
  painter.setPen(Qt::black);
  // The content sits 10 in from the sides and 8 from the top and bottom.
  const QRectF inner = area.adjusted(10, 8, -10, -8);
  painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), line * 1.6),
                   Qt::AlignLeft | Qt::AlignVCenter, chart.Title);
  painter.setFont(font);
  // The title takes a band of 1.9 lines above the body.
  QRectF body = inner.adjusted(0, line * 1.9, 0, 0);
  if (!chart.Footnote.isEmpty()) {
    painter.setPen(kAxis);
    painter.drawText(QRectF(body.left(), body.bottom() - line, body.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, chart.Footnote);
    // The footnote line plus a gap takes 1.3 lines off the bottom.
    body.setBottom(body.bottom() - line * 1.3);
  }
  const double max = MaxValue(chart);
  if (chart.Labels.isEmpty() || chart.Series.empty() || max <= 0) {
    painter.setPen(kAxis);
    painter.drawText(body, Qt::AlignCenter | Qt::TextWordWrap, chart.Empty);
    painter.restore();
    return;
  }
  PaintLegend(painter, QRectF(body.left(), body.top(), body.width(), line), chart, line);
  const double step = GridStep(max, 5);
  // For example, max 730 with step 200 gives a top of 800, so the scale and gridlines run to 800.
  const double top = std::ceil(max / step) * step;
  if (chart.Lying) {
    double widest = 0;
    for (const QString& label : chart.Labels)
      widest = std::max(widest, metrics.horizontalAdvance(label));
    // The label column takes at most 35% of the width.
    const double labels = std::min(widest + 10, body.width() * 0.35);
    // The right margin leaves room for the figure printed after the longest bar.
    const double numbers = metrics.horizontalAdvance(Number(max)) + 10;
    // The plot leaves 1.3 lines at the top for the legend and 1.4 at the bottom for the scale
    // numbers.
    const QRectF plot = body.adjusted(labels, line * 1.3, -numbers, -line * 1.4);
    PaintLying(painter, plot, chart, top, step);
  } else {
    // The left margin holds the widest scale number, the one for top.
    const double numbers = metrics.horizontalAdvance(Number(top)) + 10;
    const QRectF plot = body.adjusted(numbers, line * 1.3, -4, -line * 1.5);
    PaintUpright(painter, plot, chart, top, step);
  }
  painter.restore();
}

} // namespace kx::ui
