#include "ui/charts/ChartPainter.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>

#include "markers/ColorCodes.h"
#include "model/JColorCode.h"
#include "model/JInd.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// Fonts are made at this pixel size and scaled to the text's size, so that
// sizes below one pixel (a zoomed-out chart) keep their proportions.
constexpr double kReferenceSize = 100;
// Device pixels below which a text's letters cannot be told apart.
constexpr double kSmallestReadable = 3;
constexpr double kOutline = 1;
constexpr double kCurrentOutline = 3.5;

const QColor kLineColour(0x55, 0x55, 0x55);
const QColor kOutlineColour(0x33, 0x33, 0x33);
const QColor kCurrentColour(0xd9, 0x6c, 0x00);
const QColor kTagColour(0xc0, 0x10, 0x30);

// Light fills that keep black text readable, one per generation.
constexpr std::array<QRgb, 8> kGenerationFills = {0xfde9c9, 0xe2f0cb, 0xd4e9f7, 0xeadcf5,
                                                  0xfbe0e0, 0xd9f2ee, 0xf5f0c8, 0xe6e6e6};

QColor FromRgb(const Rgb& rgb) {
  return {rgb.Red, rgb.Green, rgb.Blue};
}

QPointF OnCircle(const ChartPoint& centre, double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {centre.X + radius * std::cos(radians), centre.Y + radius * std::sin(radians)};
}

QFont ReferenceFont() {
  QFont font;
  font.setPixelSize(static_cast<int>(kReferenceSize));
  return font;
}

// Draws text with its baseline's start at the origin of the painter's
// current transform, size units high, no wider than maxWidth (0: any).
void DrawScaledText(QPainter& painter, const QString& text, double size, double maxWidth,
                    ChartAnchor align, const QFont& font) {
  // On screen and in pictures, text too small to read is left out: a
  // zoomed-out chart of a thousand people would otherwise spend most of its
  // painting on glyphs of a pixel, each at an angle of its own. PDF and
  // printers (and SVG) keep every text, as they are zoomed after the fact.
  if (const QPaintEngine* engine = painter.paintEngine();
      engine && engine->type() == QPaintEngine::Raster) {
    const double deviceScale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    if (size * deviceScale < kSmallestReadable) return;
  }
  const double scale = size / kReferenceSize;
  const QFontMetricsF metrics(font, painter.device());
  QString shown = text;
  if (maxWidth > 0) shown = metrics.elidedText(text, Qt::ElideRight, maxWidth / scale);
  const double width = metrics.horizontalAdvance(shown);
  double x = 0;
  if (align == ChartAnchor::Middle) x = -width / 2;
  if (align == ChartAnchor::End) x = -width;
  painter.save();
  painter.scale(scale, scale);
  painter.setFont(font);
  painter.drawText(QPointF(x, 0), shown);
  painter.restore();
}

} // namespace

QColor ChartPainter::FillOf(const JInd* person, int generation) const {
  const QColor plain(Qt::white);
  switch (style_.Colouring) {
  case ChartColouring::None:
    return plain;
  case ChartColouring::ColourCode: {
    if (!person || !style_.Codes) return plain;
    const ColorCodeStyle code = StyleOfCode(person->ColorCode, *style_.Codes);
    return code.Back ? FromRgb(*code.Back) : plain;
  }
  case ChartColouring::Sex:
    if (!person) return plain;
    if (person->Sex == 'M') return {0xd6, 0xe6, 0xfa};
    if (person->Sex == 'F') return {0xfa, 0xdc, 0xe8};
    return {0xee, 0xee, 0xee};
  case ChartColouring::Generation:
    return QColor(
        kGenerationFills[static_cast<std::size_t>(std::abs(generation)) % kGenerationFills.size()]);
  }
  return plain;
}

QColor ChartPainter::TextColourOf(const JInd* person) const {
  if (style_.Colouring == ChartColouring::ColourCode && person && style_.Codes) {
    const ColorCodeStyle code = StyleOfCode(person->ColorCode, *style_.Codes);
    if (code.Font) return FromRgb(*code.Font);
  }
  return Qt::black;
}

QPainterPath ChartPainter::SectorPath(const ChartSector& sector) {
  QPainterPath path;
  const QPointF centre(sector.Centre.X, sector.Centre.Y);
  const auto square = [&](double radius) {
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  };
  const double sweep = sector.EndAngle - sector.StartAngle;
  if (sweep >= 360) {
    path.addEllipse(square(sector.OuterRadius));
    if (sector.InnerRadius > 0) path.addEllipse(square(sector.InnerRadius));
    return path; // odd-even fill leaves the hole
  }
  // Qt counts angles anticlockwise as seen on screen; the layout clockwise.
  path.moveTo(OnCircle(sector.Centre, sector.OuterRadius, sector.StartAngle));
  path.arcTo(square(sector.OuterRadius), -sector.StartAngle, -sweep);
  if (sector.InnerRadius > 0) {
    path.lineTo(OnCircle(sector.Centre, sector.InnerRadius, sector.EndAngle));
    path.arcTo(square(sector.InnerRadius), -sector.EndAngle, sweep);
  } else {
    path.lineTo(centre);
  }
  path.closeSubpath();
  return path;
}

void ChartPainter::Paint(QPainter& painter, const ChartLayout& layout) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QPen linePen(kLineColour, kOutline);
  linePen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(linePen);
  painter.setBrush(Qt::NoBrush);
  for (const ChartLine& line : layout.Lines) {
    QPolygonF points;
    for (const ChartPoint& point : line.Points)
      points << QPointF(point.X, point.Y);
    painter.drawPolyline(points);
  }
  for (const ChartSector& sector : layout.Sectors)
    PaintSector(painter, sector);
  for (const ChartBox& box : layout.Boxes)
    PaintBox(painter, box, layout.BoxTextSize);
  for (const ChartText& text : layout.Texts)
    PaintText(painter, text);
  PaintCurrent(painter, layout);
  painter.restore();
}

// Last, so that no neighbour's outline covers part of it.
void ChartPainter::PaintCurrent(QPainter& painter, const ChartLayout& layout) const {
  if (!style_.Current) return;
  painter.setPen(QPen(kCurrentColour, kCurrentOutline, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  for (const ChartSector& sector : layout.Sectors)
    if (sector.Person == style_.Current) painter.drawPath(SectorPath(sector));
  for (const ChartBox& box : layout.Boxes)
    if (box.Person == style_.Current)
      painter.drawRect(QRectF(box.Box.X, box.Box.Y, box.Box.Width, box.Box.Height));
}

void ChartPainter::PaintSector(QPainter& painter, const ChartSector& sector) const {
  QPen pen(kOutlineColour, kOutline);
  if (sector.Repeated) pen.setStyle(Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(FillOf(sector.Person, sector.Generation));
  painter.drawPath(SectorPath(sector));
  const double middle = (sector.StartAngle + sector.EndAngle) / 2;
  const double inset = std::min(8.0, (sector.OuterRadius - sector.InnerRadius) / 4);
  PaintMarks(painter, sector.Person, OnCircle(sector.Centre, sector.OuterRadius - inset, middle));
}

void ChartPainter::PaintBox(QPainter& painter, const ChartBox& box, double textSize) const {
  const QRectF rect(box.Box.X, box.Box.Y, box.Box.Width, box.Box.Height);
  QPen pen(kOutlineColour, kOutline);
  if (box.Repeated) pen.setStyle(Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(FillOf(box.Person, box.Generation));
  painter.drawRect(rect);

  QFont font = ReferenceFont();
  if (style_.Colouring == ChartColouring::ColourCode && box.Person && style_.Codes)
    font.setBold(StyleOfCode(box.Person->ColorCode, *style_.Codes).Bold);
  painter.setPen(TextColourOf(box.Person));
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  for (std::size_t i = 0; i < box.Lines.size(); ++i) {
    // The SVG writer places the lines by the same rule, so both pictures agree.
    const ChartPoint at = BoxLineAnchor(box, i, textSize);
    if (at.Y > rect.bottom() + textSize) break;
    painter.save();
    painter.translate(at.X, at.Y);
    DrawScaledText(painter, ToQString(box.Lines[i]), textSize, rect.width() - 2 * kChartBoxPadding,
                   ChartAnchor::Start, font);
    painter.restore();
  }
  painter.restore();
  PaintMarks(painter, box.Person, rect.topRight() + QPointF(-6, 6));
}

void ChartPainter::PaintText(QPainter& painter, const ChartText& text) const {
  painter.save();
  painter.setPen(TextColourOf(text.Person));
  painter.translate(text.Anchor.X, text.Anchor.Y);
  painter.rotate(text.Angle);
  DrawScaledText(painter, ToQString(text.Text), text.Size, 0, text.Align, ReferenceFont());
  painter.restore();
}

void ChartPainter::PaintMarks(QPainter& painter, const JInd* person, const QPointF& markAt) const {
  if (!style_.MarkTagged || !person || !person->Tagged) return;
  painter.save();
  painter.setPen(QPen(Qt::white, 0.8));
  painter.setBrush(kTagColour);
  painter.drawEllipse(markAt, 3.5, 3.5);
  painter.restore();
}

} // namespace kx::ui
