#pragma once
// One statistics picture on screen: paints its BarChart to fill the widget.
// User-interface thread.

#include <QWidget>

#include "ui/charts/BarChartPainter.h"

namespace kx::ui {

class BarChartView : public QWidget {
  Q_OBJECT
public:
  BarChartView(BarChart chart, QWidget* parent = nullptr);

  const BarChart& Chart() const noexcept { return chart_; }

protected:
  void paintEvent(QPaintEvent* event) override;
  QSize sizeHint() const override { return {640, 400}; }

private:
  BarChart chart_;
};

} // namespace kx::ui
