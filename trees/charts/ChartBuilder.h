#pragma once
// ChartBuilder: what every chart layout shares while it fills a
// ChartLayout: the lines each person shows, one box size for the whole
// chart, boxes and lines added in order, and at the end the note on what
// was left out and the bounds around everything. The layouts decide only
// where things go. One per layout run; owns the layout until Finish.

#include "trees/charts/ChartBoxText.h"
#include "trees/charts/ChartLayout.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kx {

class ChartWalk;

// The space between things, in chart units.
struct ChartSpacing {
  static constexpr double GenerationGap = 40; // between columns of a pedigree
  static constexpr double RowGap = 36;        // between rows of a descendant chart
  static constexpr double SiblingGap = 14;    // between neighbours in a row
  static constexpr double SpouseGap = 12;     // between a person and a spouse
  static constexpr double Margin = 12;        // around the whole chart
  static constexpr double MinBoxWidth = 90;
  static constexpr double MaxBoxWidth = 220;
  // A letter is about this many text heights wide (sans-serif, mixed case).
  static constexpr double LetterWidth = 0.56;
};

class ChartBuilder {
public:
  explicit ChartBuilder(const ChartRequest& request);

  // The lines of each node of walk, and the box size grown to hold the
  // longest and the most lines of them (boxes of a chart are all equal).
  std::vector<std::vector<std::string>> LinesOf(const ChartWalk& walk);
  void FitBox(const std::vector<std::vector<std::string>>& lines);
  void FitBox(const std::vector<std::string>& lines);
  double BoxWidth() const noexcept { return boxWidth_; }
  double BoxHeight() const noexcept { return boxHeight_; }
  const ChartBoxText& Text() const noexcept { return text_; }
  double TextSize() const noexcept { return layout_.BoxTextSize; }

  // Adds a box of the chart's size with its top-left corner at (x, y);
  // returns its index in Boxes.
  int AddBox(double x, double y, const JInd& person, int generation, bool repeated, int from,
             std::vector<std::string> lines);
  void AddLine(std::vector<ChartPoint> points);
  ChartLayout& Layout() noexcept { return layout_; }

  void AddLeftOut(std::size_t people) noexcept { layout_.LeftOut += people; }
  // Sets Note (and its text under the chart) and Bounds; the layout is
  // then complete.
  ChartLayout Finish();

private:
  ChartLayout layout_;
  ChartBoxText text_;
  double boxWidth_ = ChartSpacing::MinBoxWidth;
  double boxHeight_ = 0;
};

// "1 person was left out of this chart." or "1,234 people were left out
// of this chart."; empty for none.
std::string ChartLeftOutNote(std::size_t people);

} // namespace kx
