#pragma once
// The geometry of one chart: boxes, ring sectors, lines and texts in chart
// units (one unit is one point at 100 %; y grows downwards, as on screen and
// in SVG). Laying out only computes it; the window paints it with QPainter
// and SvgChartWriter writes it as SVG, so both show the same picture.
//
// Value type: owns its texts; `Person` points into the Model the chart was
// laid out from and is valid only while that file stays open.
//
// Texts keep the file's bytes (its character set says how to read them); the
// window converts them as it converts every text of the file, the SVG writer
// to UTF-8.

#include "model/JInd.h"
#include "model/SurnameForDisplay.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kx {

enum class ChartKind : std::uint8_t { Pedigree, Descendant, AncestorFan, DescendantFan, Hourglass };

// What each box (or sector) shows, one line each, in this order.
struct ChartFields {
  bool Name = true;
  bool Years = true;
  bool Places = false;
  bool Id = false;
};

enum class ChartColouring : std::uint8_t { None, ColourCode, Sex, Generation };

struct ChartPoint {
  double X = 0;
  double Y = 0;
};

struct ChartRect {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
};

// One person in a box-shaped chart. Generation 0 is the root; ancestors count
// up (1 = parents), descendants down (-1 = children) in the hourglass.
// Repeated: the person was already drawn in this generation (a collapsed
// pedigree) or is their own ancestor (a loop); the box is drawn with a mark
// and its line is not followed further.
struct ChartBox {
  ChartRect Box;
  const JInd* Person = nullptr;
  int Generation = 0;
  bool Repeated = false;
  bool Spouse = false; // drawn beside the person of a descendant chart
  std::vector<std::string> Lines;
  // The index in Boxes of the box this one was reached from: the child in
  // a pedigree (and the ancestor half of an hourglass), the parent in a
  // descendant chart, the person a spouse is drawn beside; -1 for the root.
  int From = -1;
};

// Where the lines of a box go, the same in the window and in SVG: line i
// (from 0) starts kChartBoxPadding right of the box's left edge, its
// baseline (i + 1) x kChartLineSpacing x BoxTextSize below the box's top,
// left-aligned; lines are clipped to the box. A box of n lines is
// n x kChartLineSpacing x BoxTextSize + kChartBoxFoot x BoxTextSize high,
// so that the last line's descenders stay inside.
inline constexpr double kChartBoxPadding = 4;
inline constexpr double kChartLineSpacing = 1.2;
inline constexpr double kChartBoxFoot = 0.5;

inline ChartPoint BoxLineAnchor(const ChartBox& box, std::size_t line, double boxTextSize) {
  return {box.Box.X + kChartBoxPadding,
          box.Box.Y + static_cast<double>(line + 1) * kChartLineSpacing * boxTextSize};
}

inline double ChartBoxHeight(std::size_t lines, double boxTextSize) {
  const double shown = static_cast<double>(lines == 0 ? 1 : lines);
  return (shown * kChartLineSpacing + kChartBoxFoot) * boxTextSize;
}

// One person of a fan chart: the ring between two radii and two angles
// around Centre. Angles in degrees, clockwise from the positive x axis (as y
// grows downwards), StartAngle < EndAngle.
struct ChartSector {
  ChartPoint Centre;
  double InnerRadius = 0;
  double OuterRadius = 0;
  double StartAngle = 0;
  double EndAngle = 0;
  const JInd* Person = nullptr;
  int Generation = 0;
  bool Repeated = false;
  // The index in Sectors of the sector this one was reached from (the
  // child in an ancestor fan, the parent in a descendant fan); -1 for the
  // root.
  int From = -1;
};

// A polyline between boxes (parents to child, spouse to spouse).
struct ChartLine {
  std::vector<ChartPoint> Points;
};

enum class ChartAnchor : std::uint8_t { Start, Middle, End };

// One line of text; Angle in degrees, clockwise, about Anchor. Size is the
// font height in chart units. Texts of boxes are in ChartBox::Lines and
// placed by the painter inside the box; Texts holds the rest (fan chart
// texts, notes on the chart).
struct ChartText {
  ChartPoint Anchor;
  double Angle = 0;
  double Size = 10;
  ChartAnchor Align = ChartAnchor::Middle;
  std::string Text;
  const JInd* Person = nullptr; // the person the text belongs to, if any
  int Sector = -1;              // the index in Sectors of the text's sector, if any
};

struct ChartLayout {
  ChartKind Kind = ChartKind::Pedigree;
  const JInd* Root = nullptr;
  int Generations = 0;
  std::vector<ChartBox> Boxes;
  std::vector<ChartSector> Sectors;
  std::vector<ChartLine> Lines;
  std::vector<ChartText> Texts;
  ChartRect Bounds;        // everything above lies inside
  double BoxTextSize = 10; // font height of box lines
  std::size_t LeftOut = 0; // people not drawn because the chart reached its bound
  // What the chart left out, or empty; shown under the chart. The layout
  // also places it as the last entry of Texts (Person nullptr), below
  // everything else and inside Bounds, so painting Texts shows it.
  std::string Note;
};

// A chart to lay out: its kind, its root, how many generations (the root's
// counts as one) and what each person shows. MaxPeople bounds the chart;
// past it the layout stops and says how many it left out.
struct ChartRequest {
  ChartKind Kind = ChartKind::Pedigree;
  const JInd* Root = nullptr;
  int Generations = 4;
  ChartFields Show;
  bool FullCircle = false; // fan charts: 360 degrees instead of 180
  std::size_t MaxPeople = 20000;
  // How surnames are printed in the boxes (the caller's setting).
  SurnameCase Surnames = SurnameCase::AsWritten;
};

// The most generations a chart follows, whatever the request asks: a
// ten-generation fan is already a wall; this only bounds the walk.
inline constexpr int kChartMaxGenerations = 200;

} // namespace kx
