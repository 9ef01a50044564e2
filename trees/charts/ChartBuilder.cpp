/*
 * Collects a chart's geometry while a layout places things: one box size for all boxes, grown by
 * FitBox, then boxes and lines appended in call order. Each box copies the size current at AddBox,
 * so all fitting comes first. Finish measures boxes, ring sectors and lines, puts the left-out
 * note below them, sets padded bounds and moves the layout out, so it runs once and last.
 */
#include "trees/charts/ChartBuilder.h"

#include "trees/charts/ChartWalk.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kx {

namespace {

// Minimums start at the largest double and maximums at the lowest, so the extent stays empty until
// the first Add.
class Extent {
public:
  void Add(double x, double y) {
    minX_ = std::min(minX_, x);
    minY_ = std::min(minY_, y);
    maxX_ = std::max(maxX_, x);
    maxY_ = std::max(maxY_, y);
  }
  bool Empty() const { return minX_ > maxX_; }
  ChartRect Rect(double margin) const {
    if (Empty()) return {};
    // Points (0,0) and (100,50) with margin 12 give a rectangle at (-12,-12), 124 by 74.
    return {minX_ - margin, minY_ - margin, maxX_ - minX_ + 2 * margin, maxY_ - minY_ + 2 * margin};
  }
  double MinX() const { return minX_; }
  double MaxY() const { return maxY_; }

private:
  double minX_ = std::numeric_limits<double>::max();
  double minY_ = std::numeric_limits<double>::max();
  double maxX_ = std::numeric_limits<double>::lowest();
  double maxY_ = std::numeric_limits<double>::lowest();
};

constexpr double kPi = 3.14159265358979323846;

// Samples the sector at both radii, at each end angle and at each multiple of 90 from the start up
// to the end. A half disc from 180 to 360 adds 180, 270 (its top, as y grows downwards) and 360.
void AddSector(Extent& extent, const ChartSector& sector) {
  const auto addAt = [&](double degrees) {
    const double a = degrees * kPi / 180;
    for (double r : {sector.InnerRadius, sector.OuterRadius})
      extent.Add(sector.Centre.X + r * std::cos(a), sector.Centre.Y + r * std::sin(a));
  };
  addAt(sector.StartAngle);
  addAt(sector.EndAngle);
  // The arc bulges furthest where it crosses an axis.
  for (double axis = std::ceil(sector.StartAngle / 90) * 90; axis < sector.EndAngle; axis += 90)
    addAt(axis);
}

} // namespace

ChartBuilder::ChartBuilder(const ChartRequest& request) : text_(request.Show, request.Surnames) {
  layout_.Kind = request.Kind;
  layout_.Root = request.Root;
  layout_.Generations = std::clamp(request.Generations, 1, kChartMaxGenerations);
  // One line high at the default text size 10, that is 17 units; FitBox only grows it.
  boxHeight_ = ChartBoxHeight(1, layout_.BoxTextSize);
}

std::vector<std::vector<std::string>> ChartBuilder::LinesOf(const ChartWalk& walk) {
  std::vector<std::vector<std::string>> lines;
  lines.reserve(walk.Nodes().size());
  for (const ChartNode& node : walk.Nodes())
    lines.push_back(text_.Lines(*node.Person));
  FitBox(lines);
  return lines;
}

void ChartBuilder::FitBox(const std::vector<std::vector<std::string>>& lines) {
  for (const auto& box : lines)
    FitBox(box);
}

void ChartBuilder::FitBox(const std::vector<std::string>& lines) {
  const double size = layout_.BoxTextSize;
  const double wide =
      static_cast<double>(ChartBoxText::LongestLine(lines)) * ChartSpacing::LetterWidth * size +
      2 * kChartBoxPadding;
  // Never shrinks and never passes MaxBoxWidth: a 20-letter line at size 10 asks for 20 x 0.56 x
  // 10 + 8 = 120.
  boxWidth_ = std::clamp(wide, boxWidth_, ChartSpacing::MaxBoxWidth);
  boxHeight_ = std::max(boxHeight_, ChartBoxHeight(lines.size(), size));
}

int ChartBuilder::AddBox(double x, double y, const JInd& person, int generation, bool repeated,
                         int from, std::vector<std::string> lines) {
  ChartBox box;
  box.Box = {x, y, boxWidth_, boxHeight_};
  box.Person = &person;
  box.Generation = generation;
  box.Repeated = repeated;
  box.From = from;
  box.Lines = std::move(lines);
  layout_.Boxes.push_back(std::move(box));
  return static_cast<int>(layout_.Boxes.size()) - 1;
}

void ChartBuilder::AddLine(std::vector<ChartPoint> points) {
  layout_.Lines.push_back(ChartLine{std::move(points)});
}

ChartLayout ChartBuilder::Finish() {
  Extent extent;
  for (const ChartBox& box : layout_.Boxes) {
    extent.Add(box.Box.X, box.Box.Y);
    extent.Add(box.Box.X + box.Box.Width, box.Box.Y + box.Box.Height);
  }
  for (const ChartSector& sector : layout_.Sectors)
    AddSector(extent, sector);
  for (const ChartLine& line : layout_.Lines)
    for (const ChartPoint& p : line.Points)
      extent.Add(p.X, p.Y);
  // Texts of people lie inside their boxes and sectors.
  layout_.Note = ChartLeftOutNote(layout_.LeftOut);
  if (!layout_.Note.empty()) {
    const double size = layout_.BoxTextSize;
    ChartText note;
    // The baseline is two text sizes below the lowest point, at the left edge; it is at (0, 2 x
    // size) when nothing else was drawn.
    note.Anchor = {extent.Empty() ? 0 : extent.MinX(),
                   (extent.Empty() ? 0 : extent.MaxY()) + 2 * size};
    note.Size = size;
    note.Align = ChartAnchor::Start;
    note.Text = layout_.Note;
    extent.Add(note.Anchor.X, note.Anchor.Y + 0.3 * size);
    extent.Add(note.Anchor.X +
                   static_cast<double>(note.Text.size()) * ChartSpacing::LetterWidth * size,
               note.Anchor.Y - size);
    layout_.Texts.push_back(std::move(note));
  }
  layout_.Bounds = extent.Rect(ChartSpacing::Margin);
  return std::move(layout_);
}

std::string ChartLeftOutNote(std::size_t people) {
  if (people == 0) return {};
  std::string digits = std::to_string(people);
  // A comma goes every three digits from the right: 1234567 gets commas at 4, then 1, giving
  // 1,234,567.
  for (std::size_t at = digits.size(); at > 3;) {
    at -= 3;
    digits.insert(at, ",");
  }
  return people == 1 ? "1 person was left out of this chart."
                     : digits + " people were left out of this chart.";
}

} // namespace kx
