/*
 * Keeps its own copy of a BarChart and, on every paint event, paints it through PaintBarChart
 * across the whole widget.
 */
#include "ui/charts/BarChartView.h"

#include <QPainter>

namespace kx::ui {

BarChartView::BarChartView(BarChart chart, QWidget* parent)
    : QWidget(parent), chart_(std::move(chart)) {
  setMinimumSize(360, 240);
}

void BarChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBarChart(painter, QRectF(rect()), chart_);
}

} // namespace kx::ui
