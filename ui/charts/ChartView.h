#pragma once
// The chart on screen: paints a laid-out chart through ChartPainter, zooms
// with the wheel (no key needed) and with pinch gestures, pans by dragging
// and fits the chart to the widget. A click on a person reports him
// (personClicked), a double click too (personDoubleClicked); a press that
// moved the chart is a drag, not a click.
//
// Shows the layout it is given without owning it: the caller keeps it
// alive while shown (SetLayout again or with nullptr before it goes).
// User-interface thread.

#include <QPointF>
#include <QWidget>

#include "ui/charts/ChartPainter.h"

namespace kx::ui {

class ChartView : public QWidget {
  Q_OBJECT
public:
  explicit ChartView(QWidget* parent = nullptr);

  // Shows layout fitted to the widget.
  void SetLayout(const ChartLayout* layout);
  void SetStyle(const ChartStyle& style);

  // Screen pixels per chart unit.
  double Scale() const noexcept { return scale_; }
  // Zooms by factor about a point of the widget (its centre by default).
  void ZoomBy(double factor);
  void ZoomBy(double factor, QPointF about);
  void Fit();
  // Where a chart point is on the widget, and back.
  QPointF ToWidget(ChartPoint point) const;
  ChartPoint ToChart(QPointF point) const;

  static constexpr double kMinScale = 0.02;
  static constexpr double kMaxScale = 20;

signals:
  void personClicked(const kx::JInd* person);
  void personDoubleClicked(const kx::JInd* person);
  void scaleChanged(double scale);

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QSize sizeHint() const override { return {800, 560}; }

private:
  bool Empty() const;

  const ChartLayout* layout_ = nullptr;
  ChartStyle style_;
  double scale_ = 1;
  QPointF offset_; // where chart point (0, 0) is on the widget
  QPointF pressAt_;
  QPointF offsetAtPress_;
  bool pressed_ = false;
  bool dragged_ = false;
  // Fitted until the user zooms or pans, so a resize fits again.
  bool fitted_ = true;
};

} // namespace kx::ui
