/*
 * Paints the panel pictures with QPainter on a 16-by-16 grid. PanelPixmap scales the painter to
 * the requested size, and Draw sends each PanelPicture to a drawing helper; paired off and on
 * pictures share one helper and a flag. PanelIcon bundles several sizes into a QIcon, so no image
 * files are needed.
 */
#include "ui/widgets/PanelIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace kx::ui {
namespace {

// Shared colours: the arrow fill, one per sex for the tags and the family-tree dots, and a grey
// for the neutral states.
const QColor kArrow(0x2a, 0x5d, 0x9f);
const QColor kMale(0x2f, 0x6f, 0xd0);
const QColor kFemale(0xd0, 0x4a, 0x8c);
const QColor kOther(0x3d, 0x9a, 0x5b);
const QColor kNeutral(0x9a, 0x9a, 0x9a);

// All drawing is on a 16 x 16 grid, scaled to the pixmap size.
void Triangle(QPainter& p, bool left, qreal x) {
  // The triangle is 7 units wide and 10 high, spanning x to x+7; left puts the tip at x, otherwise
  // at x+7.
  QPolygonF shape;
  if (left)
    shape << QPointF(x + 7, 3) << QPointF(x + 7, 13) << QPointF(x, 8);
  else
    shape << QPointF(x, 3) << QPointF(x, 13) << QPointF(x + 7, 8);
  p.setPen(QPen(kArrow.darker(130), 0.8));
  p.setBrush(kArrow);
  p.drawPolygon(shape);
}

void Bar(QPainter& p, qreal x) {
  p.setPen(Qt::NoPen);
  p.setBrush(kArrow);
  p.drawRect(QRectF(x, 3, 2, 10));
}

void DrawTag(QPainter& p, const QColor& color, bool on) {
  QPainterPath tag;
  tag.moveTo(1.5, 6);
  tag.lineTo(6, 1.5);
  tag.lineTo(14.5, 1.5);
  tag.lineTo(14.5, 10.5);
  tag.lineTo(6, 10.5);
  tag.closeSubpath();
  QTransform turn;
  // Applied right to left: the tag's own centre (8,6) moves to the origin, turns by -30 degrees,
  // and lands on the grid centre (8,8).
  turn.translate(8, 8).rotate(-30).translate(-8, -6);
  tag = turn.map(tag);
  QPainterPath hole;
  // The hole is placed with the same transform so it stays on the turned tag; subtracting it cuts
  // a real opening instead of painting over the fill.
  hole.addEllipse(turn.map(QPointF(5, 6)), 1.3, 1.3);
  p.setPen(QPen(on ? color.darker(140) : kNeutral.darker(130), 1));
  // Off: a light grey tag with a grey outline; on: filled with the sex colour and edged in a
  // darker shade of it.
  p.setBrush(on ? color : QColor(0xf2, 0xf2, 0xf2));
  p.drawPath(tag.subtracted(hole));
  if (!on) {
    // The neutral tag still tells the sex by a small dot.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(turn.map(QPointF(11, 6)), 1.6, 1.6);
  }
}

void DrawEye(QPainter& p, bool on) {
  QPainterPath eye;
  eye.moveTo(1, 8);
  // Two quadratic curves from (1,8) to (15,8), one bowing up and one down, make the almond
  // outline.
  eye.quadTo(8, 0.5, 15, 8);
  eye.quadTo(8, 15.5, 1, 8);
  p.setPen(QPen(on ? QColor(0x8a, 0x3a, 0x00) : kNeutral.darker(130), 1));
  p.setBrush(on ? QColor(0xff, 0xe0, 0xa0) : QColor(0xf2, 0xf2, 0xf2));
  p.drawPath(eye);
  p.setPen(Qt::NoPen);
  p.setBrush(on ? QColor(0xd9, 0x5f, 0x0e) : kNeutral);
  p.drawEllipse(QPointF(8, 8), 3, 3);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(8, 8), 1.3, 1.3);
}

void DrawBookmark(QPainter& p, bool on) {
  QPolygonF ribbon;
  ribbon << QPointF(3.5, 1) << QPointF(12.5, 1) << QPointF(12.5, 15) << QPointF(8, 11)
         << QPointF(3.5, 15);
  p.setPen(QPen(on ? QColor(0x8b, 0x10, 0x10) : kNeutral.darker(130), 1));
  p.setBrush(on ? QColor(0xd3, 0x2f, 0x2f) : QColor(0xf2, 0xf2, 0xf2));
  p.drawPolygon(ribbon);
}

void DrawTabMark(QPainter& p) {
  p.setPen(QPen(QColor(0x1e, 0x7a, 0x34), 1));
  p.setBrush(QColor(0x3c, 0xb3, 0x5a));
  p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
  p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF() << QPointF(5.2, 8.2) << QPointF(7.2, 10.2) << QPointF(10.8, 5.8));
}

void DrawRings(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xc8, 0x9b, 0x1c), 1.8));
  p.drawEllipse(QPointF(5.8, 8.5), 4, 4);
  p.setPen(QPen(QColor(0xa8, 0x7c, 0x0c), 1.8));
  p.drawEllipse(QPointF(10.2, 7.5), 4, 4);
}

void DrawShade(QPainter& p, bool up) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x55, 0x55, 0x55));
  // The bar sits at the top for RollUp and at the bottom for RollDown, and the arrow below or
  // above it points toward it.
  p.drawRect(QRectF(3, up ? 3 : 11, 10, 2));
  QPolygonF arrow;
  if (up)
    arrow << QPointF(4, 12) << QPointF(12, 12) << QPointF(8, 7);
  else
    arrow << QPointF(4, 4) << QPointF(12, 4) << QPointF(8, 9);
  p.drawPolygon(arrow);
}

// A small family tree: three generations of linked people.
void DrawProgram(QPainter& p) {
  p.setBrush(QColor(0xe8, 0xf1, 0xe4));
  p.setPen(QPen(QColor(0x5b, 0x87, 0x4c), 0.5));
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
  p.setPen(QPen(QColor(0x6b, 0x4f, 0x2a), 0.6));
  p.drawLine(QPointF(8, 4), QPointF(8, 8));
  p.drawLine(QPointF(4, 8), QPointF(12, 8));
  p.drawLine(QPointF(4, 8), QPointF(4, 11.5));
  p.drawLine(QPointF(12, 8), QPointF(12, 11.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kMale);
  p.drawEllipse(QPointF(8, 3.6), 1.8, 1.8);
  p.drawEllipse(QPointF(4, 12), 1.8, 1.8);
  p.setBrush(kFemale);
  p.drawEllipse(QPointF(12, 12), 1.8, 1.8);
}

void Draw(QPainter& p, PanelPicture picture) {
  switch (picture) {
  case PanelPicture::First:
    // First: a bar at x 3 to 5 and a left triangle from 6 to 13; Last mirrors it with the triangle
    // at 3 to 10 and the bar at 11 to 13.
    Bar(p, 3);
    Triangle(p, true, 6);
    break;
  case PanelPicture::Previous:
    // Previous and Next alone sit at 4.5, centring the 7-unit triangle on the 16-unit grid.
    Triangle(p, true, 4.5);
    break;
  case PanelPicture::Next:
    Triangle(p, false, 4.5);
    break;
  case PanelPicture::Last:
    Triangle(p, false, 3);
    Bar(p, 11);
    break;
  case PanelPicture::TabMark:
    DrawTabMark(p);
    break;
  case PanelPicture::MultSpouse:
    DrawRings(p);
    break;
  case PanelPicture::TagMale:
  case PanelPicture::TagMaleOn:
    DrawTag(p, kMale, picture == PanelPicture::TagMaleOn);
    break;
  case PanelPicture::TagFemale:
  case PanelPicture::TagFemaleOn:
    DrawTag(p, kFemale, picture == PanelPicture::TagFemaleOn);
    break;
  case PanelPicture::TagOther:
  case PanelPicture::TagOtherOn:
    DrawTag(p, kOther, picture == PanelPicture::TagOtherOn);
    break;
  case PanelPicture::Watch:
  case PanelPicture::WatchOn:
    DrawEye(p, picture == PanelPicture::WatchOn);
    break;
  case PanelPicture::Bookmark:
  case PanelPicture::BookmarkOn:
    DrawBookmark(p, picture == PanelPicture::BookmarkOn);
    break;
  case PanelPicture::RollUp:
  case PanelPicture::RollDown:
    DrawShade(p, picture == PanelPicture::RollUp);
    break;
  case PanelPicture::Program:
    DrawProgram(p);
    break;
  }
}

} // namespace

QPixmap PanelPixmap(PanelPicture picture, int size) {
  QPixmap pixmap(size, size);
  // Transparent, so the panel's background shows around the shape.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // At size 24 the scale is 1.5, so the grid point (8,8) lands on pixel (12,12).
  painter.scale(size / 16.0, size / 16.0);
  Draw(painter, picture);
  return pixmap;
}

QIcon PanelIcon(PanelPicture picture) {
  QIcon icon;
  // Renders at 16, 24 and 32 pixels; QIcon picks the closest size when one is asked for.
  for (int size : {16, 24, 32})
    icon.addPixmap(PanelPixmap(picture, size));
  return icon;
}

} // namespace kx::ui
