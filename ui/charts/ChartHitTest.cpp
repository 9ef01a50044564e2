/*
 * Finds the person under a point by testing the boxes, then the ring sectors, each from last drawn
 * to first. Shapes without a person are skipped.
 */
#include "ui/charts/ChartHitTest.h"

#include <cmath>
#include <numbers>

namespace kx::ui {
namespace {

bool InBox(const ChartRect& box, ChartPoint point) {
  return point.X >= box.X && point.X <= box.X + box.Width && point.Y >= box.Y &&
         point.Y <= box.Y + box.Height;
}

bool InSector(const ChartSector& sector, ChartPoint point) {
  const double dx = point.X - sector.Centre.X;
  const double dy = point.Y - sector.Centre.Y;
  const double radius = std::hypot(dx, dy);
  if (radius < sector.InnerRadius || radius > sector.OuterRadius) return false;
  // A sweep of a full turn or more holds every angle, so only the radius decides.
  if (sector.EndAngle - sector.StartAngle >= 360) return true;
  // Clockwise from +x as y grows down, brought to the turn that starts at
  // StartAngle.
  double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
  // The angle is brought into StartAngle..StartAngle+360: with start 300 and atan2 giving -30, the
  // result is 300 + ((-330 mod 360) + 360) mod 360 = 330.
  angle = sector.StartAngle + std::fmod(std::fmod(angle - sector.StartAngle, 360) + 360, 360);
  return angle <= sector.EndAngle;
}

} // namespace

const JInd* PersonAt(const ChartLayout& layout, ChartPoint point) {
  for (auto box = layout.Boxes.rbegin(); box != layout.Boxes.rend(); ++box)
    if (box->Person && InBox(box->Box, point)) return box->Person;
  for (auto sector = layout.Sectors.rbegin(); sector != layout.Sectors.rend(); ++sector)
    if (sector->Person && InSector(*sector, point)) return sector->Person;
  return nullptr;
}

} // namespace kx::ui
