/*
 * Shows a chart layout through a mapping from chart to widget, widget = chart × scale_ + offset_.
 * The layout pointer must stay valid while it is set. Fit centres the bounds and is redone on each
 * resize until a zoom or drag; wheel, pinch and native zoom all go through ZoomBy. A left press
 * released within the drag distance counts as a click and is hit-tested to emit a person.
 */
#include "ui/charts/ChartView.h"

#include <QApplication>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "ui/charts/ChartHitTest.h"

namespace kx::ui {
namespace {

constexpr double kFitMargin = 12;
// One notch of a wheel (120 eighths of a degree) zooms by about 20 %.
constexpr double kWheelBase = 1.0015;

} // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pbxChart"));
  setAttribute(Qt::WA_AcceptTouchEvents);
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, 150);
  grabGesture(Qt::PinchGesture);
  setCursor(Qt::OpenHandCursor);
}

void ChartView::SetLayout(const ChartLayout* layout) {
  layout_ = layout;
  // A new layout always refits, dropping any zoom and pan.
  Fit();
}

void ChartView::SetStyle(const ChartStyle& style) {
  style_ = style;
  update();
}

bool ChartView::Empty() const {
  return !layout_ || (layout_->Boxes.empty() && layout_->Sectors.empty() &&
                      layout_->Texts.empty() && layout_->Lines.empty());
}

QPointF ChartView::ToWidget(ChartPoint point) const {
  return QPointF(point.X * scale_, point.Y * scale_) + offset_;
}

ChartPoint ChartView::ToChart(QPointF point) const {
  const QPointF chart = (point - offset_) / scale_;
  return {chart.x(), chart.y()};
}

void ChartView::Fit() {
  fitted_ = true;
  // With nothing to draw or a flat bound, the mapping is the identity, so no division by zero
  // occurs.
  if (Empty() || layout_->Bounds.Width <= 0 || layout_->Bounds.Height <= 0) {
    scale_ = 1;
    offset_ = {};
  } else {
    const ChartRect& bounds = layout_->Bounds;
    const double width = std::max(1.0, this->width() - 2 * kFitMargin);
    const double height = std::max(1.0, this->height() - 2 * kFitMargin);
    // Example: bounds of 1000×500 in a 624×424 widget leave 600×400, so the scale is min(0.6, 0.8)
    // = 0.6, then clamped.
    scale_ =
        std::clamp(std::min(width / bounds.Width, height / bounds.Height), kMinScale, kMaxScale);
    const QPointF middle(bounds.X + bounds.Width / 2, bounds.Y + bounds.Height / 2);
    offset_ = QPointF(this->width() / 2.0, this->height() / 2.0) - middle * scale_;
  }
  update();
  emit scaleChanged(scale_);
}

void ChartView::ZoomBy(double factor) {
  ZoomBy(factor, QPointF(width() / 2.0, height() / 2.0));
}

void ChartView::ZoomBy(double factor, QPointF about) {
  const double scale = std::clamp(scale_ * factor, kMinScale, kMaxScale);
  // At a clamp limit nothing changes and no signal is sent.
  if (scale == scale_) return;
  // The chart point under `about` stays there.
  offset_ = about - (about - offset_) * (scale / scale_);
  scale_ = scale;
  fitted_ = false;
  update();
  emit scaleChanged(scale_);
}

bool ChartView::event(QEvent* event) {
  if (event->type() == QEvent::Gesture) {
    auto* gestures = static_cast<QGestureEvent*>(event);
    // The pinch's factor for this step is applied about its centre, mapped from screen to widget
    // coordinates.
    if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
      if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
        ZoomBy(pinch->scaleFactor(), mapFromGlobal(pinch->centerPoint().toPoint()));
      gestures->accept(pinch);
      return true;
    }
  }
  if (event->type() == QEvent::NativeGesture) {
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() == Qt::ZoomNativeGesture) {
      // The zoom value is a change around zero, so 1 + value is the factor.
      ZoomBy(1 + gesture->value(), gesture->position());
      return true;
    }
  }
  return QWidget::event(event);
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (Empty()) {
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(rect(), Qt::AlignCenter, tr("Nothing to draw for this person."));
    return;
  }
  // Translating before scaling makes points map exactly as ToWidget computes.
  painter.translate(offset_);
  painter.scale(scale_, scale_);
  ChartPainter(style_).Paint(painter, *layout_);
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only a fitted view follows the widget's size; a zoomed or dragged view keeps its mapping.
  if (fitted_) Fit();
}

void ChartView::wheelEvent(QWheelEvent* event) {
  // Wheels report eighths of a degree; when they report none, the pixel delta, doubled, stands in.
  // Negative steps give a power below 1, which zooms out.
  const double steps =
      event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y() * 2.0;
  if (steps == 0) return;
  ZoomBy(std::pow(kWheelBase, steps), event->position());
  event->accept();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  dragged_ = false;
  pressAt_ = event->position();
  // Pans are measured from the press, so offsetAtPress_ plus the whole move gives the new offset.
  offsetAtPress_ = offset_;
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const QPointF moved = event->position() - pressAt_;
  // Until the move reaches the system drag distance, it may still be a click.
  if (!dragged_ && moved.manhattanLength() < QApplication::startDragDistance()) return;
  if (!dragged_) setCursor(Qt::ClosedHandCursor);
  dragged_ = true;
  fitted_ = false;
  offset_ = offsetAtPress_ + moved;
  update();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
  pressed_ = false;
  setCursor(Qt::OpenHandCursor);
  // A drag or an empty view ends here; otherwise the release is a click on the person under it.
  if (dragged_ || Empty()) return;
  if (const JInd* person = PersonAt(*layout_, ToChart(event->position())))
    emit personClicked(person);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only left double clicks on a view with something drawn are hit-tested and reported.
  if (event->button() != Qt::LeftButton || Empty()) return;
  if (const JInd* person = PersonAt(*layout_, ToChart(event->position())))
    emit personDoubleClicked(person);
}

} // namespace kx::ui
