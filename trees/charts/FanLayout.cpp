#include "trees/charts/FanLayout.h"

#include "trees/charts/ChartBuilder.h"
#include "trees/charts/ChartWalk.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRootRadius = 70;
constexpr double kInnerRing = 70; // generations 1 to 3
constexpr double kOuterRing = 130;
constexpr double kSmallestText = 0.5;

std::size_t At(int i) {
  return static_cast<std::size_t>(i);
}

double Radians(double degrees) {
  return degrees * kPi / 180;
}

// Degrees in [0, 360).
double Normal(double degrees) {
  const double d = std::fmod(degrees, 360);
  return d < 0 ? d + 360 : d;
}

// Lines centred on centre, turned by angle (clockwise degrees), stacked
// so that the first is on top as the text reads.
void AddLines(ChartLayout& layout, const std::vector<std::string>& lines, ChartPoint centre,
              double angle, double size, const JInd* person, int sector) {
  const double a = Radians(angle);
  const ChartPoint up{std::sin(a), -std::cos(a)};
  const double count = static_cast<double>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double lift =
        ((count - 1) / 2 - static_cast<double>(i)) * kChartLineSpacing * size - 0.35 * size;
    ChartText text;
    text.Anchor = {centre.X + up.X * lift, centre.Y + up.Y * lift};
    text.Angle = angle;
    text.Size = size;
    text.Align = ChartAnchor::Middle;
    text.Text = lines[i];
    text.Person = person;
    text.Sector = sector;
    layout.Texts.push_back(std::move(text));
  }
}

void AddSectorText(ChartLayout& layout, const ChartSector& s, const std::vector<std::string>& lines,
                   double largest, int index) {
  const double letters = std::max<double>(1, static_cast<double>(ChartBoxText::LongestLine(lines)));
  const double count = static_cast<double>(std::max<std::size_t>(lines.size(), 1));
  const double stack = count * kChartLineSpacing + 0.2;
  if (s.InnerRadius == 0) {
    // The root: level text in the disc (or above the centre of a half disc).
    const bool half = s.EndAngle - s.StartAngle < 359;
    const double room = half ? s.OuterRadius * 1.6 : s.OuterRadius * 1.8;
    const double size = std::min({largest, room / (letters * ChartSpacing::LetterWidth),
                                  (half ? s.OuterRadius * 0.8 : s.OuterRadius * 1.4) / stack});
    const ChartPoint centre{s.Centre.X, s.Centre.Y - (half ? s.OuterRadius * 0.45 : 0)};
    AddLines(layout, lines, centre, 0, std::max(size, kSmallestText), s.Person, index);
    return;
  }
  const double mid = (s.StartAngle + s.EndAngle) / 2;
  const double width = s.OuterRadius - s.InnerRadius;
  const double spread = Radians(s.EndAngle - s.StartAngle);
  const double middle = (s.InnerRadius + s.OuterRadius) / 2;
  const double padded = width - 6;
  // Along the arc: lines stacked across the ring, as long as the arc.
  const double alongArc = std::min(
      {largest, padded / stack, middle * spread * 0.9 / (letters * ChartSpacing::LetterWidth)});
  // Along the radius: lines side by side within the arc at the inner edge.
  const double alongRadius = std::min(
      {largest, padded / (letters * ChartSpacing::LetterWidth), s.InnerRadius * spread / stack});
  const ChartPoint centre{s.Centre.X + middle * std::cos(Radians(mid)),
                          s.Centre.Y + middle * std::sin(Radians(mid))};
  double angle = 0, size = 0;
  if (alongArc >= alongRadius) {
    angle = Normal(mid + 90);
    size = alongArc;
  } else {
    angle = Normal(mid);
    size = alongRadius;
  }
  // Never upside down: text that would read leftwards is turned round.
  if (angle > 90 && angle < 270) angle = Normal(angle + 180);
  AddLines(layout, lines, centre, angle, std::max(size, kSmallestText), s.Person, index);
}

} // namespace

double FanLayout::InnerRadius(int generation) {
  if (generation <= 0) return 0;
  const int inner = std::min(generation - 1, 3);
  return kRootRadius + inner * kInnerRing + (generation - 1 - inner) * kOuterRing;
}

double FanLayout::OuterRadius(int generation) {
  return InnerRadius(generation + 1);
}

ChartLayout FanLayout::LayOut(const ChartRequest& request) {
  ChartBuilder builder(request);
  const bool ancestors = request.Kind == ChartKind::AncestorFan;
  ChartWalk walk(ancestors ? ChartDirection::Ancestors : ChartDirection::Descendants,
                 request.Generations, request.MaxPeople);
  walk.Run(*request.Root);
  const std::vector<ChartNode>& nodes = walk.Nodes();
  const double start = request.FullCircle ? 90 : 180;
  const double span = request.FullCircle ? 360 : 180;

  // Descendant fan: each person's share is the number of outermost
  // descendants below them (nodes come parents first, so children are
  // summed from the back).
  std::vector<double> weight(nodes.size(), 1);
  if (!ancestors) {
    for (std::size_t i = nodes.size(); i-- > 0;) {
      if (nodes[i].NextCount == 0) continue;
      double sum = 0;
      for (int k = 0; k < nodes[i].NextCount; ++k)
        sum += weight[At(nodes[i].FirstNext + k)];
      weight[i] = sum;
    }
  }

  ChartLayout& layout = builder.Layout();
  layout.Sectors.reserve(nodes.size());
  const auto lines = builder.LinesOf(walk);
  std::vector<double> next(nodes.size(), 0); // descendant fan: where the next child starts
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const ChartNode& node = nodes[i];
    ChartSector sector;
    sector.Person = node.Person;
    sector.Generation = node.Generation;
    sector.Repeated = node.Repeated;
    sector.From = node.From;
    sector.InnerRadius = InnerRadius(node.Generation);
    sector.OuterRadius = OuterRadius(node.Generation);
    if (node.From < 0) {
      sector.StartAngle = start;
      sector.EndAngle = start + span;
    } else {
      const ChartSector& from = layout.Sectors[At(node.From)];
      const double fromSpan = from.EndAngle - from.StartAngle;
      if (ancestors) {
        sector.StartAngle = from.StartAngle + fromSpan / 2 * node.Side;
        sector.EndAngle = sector.StartAngle + fromSpan / 2;
      } else {
        // Children follow one another from the parent's start angle.
        double& cursor = next[At(node.From)];
        if (static_cast<int>(i) == nodes[At(node.From)].FirstNext) cursor = from.StartAngle;
        sector.StartAngle = cursor;
        cursor += weight[i] * fromSpan / weight[At(node.From)];
        sector.EndAngle = cursor;
      }
    }
    layout.Sectors.push_back(sector);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i)
    AddSectorText(layout, layout.Sectors[i], lines[i], layout.BoxTextSize, static_cast<int>(i));
  builder.AddLeftOut(walk.LeftOut());
  return builder.Finish();
}

} // namespace kx
