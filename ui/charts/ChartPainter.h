#pragma once
// Paints a laid-out chart (trees/charts/ChartLayout.h) with a QPainter in
// chart units: the window, the PDF and PNG exports and the printer all
// paint through here, so they show the same picture; the caller sets the
// transform from chart units to its device.
//
// Drawing rules shared with the SVG writer: the lines of a box where
// BoxLineAnchor puts them (4 units in from the left, one every
// BoxTextSize * 1.2 units), clipped to the box; a ChartText is
// drawn on its baseline at Anchor, turned by Angle (degrees clockwise) and
// aligned by Align. Repeated people have a dashed outline.
//
// The highlights (the current person, the tagged) belong to the window:
// exports leave them out. Holds pointers into the colour-code table, which
// must outlive it. User-interface thread (fonts).

#include <QColor>
#include <QFont>

#include <vector>

#include "trees/charts/ChartLayout.h"

class QPainter;
class QPainterPath;

namespace kx {
struct JColorCode;
}

namespace kx::ui {

struct ChartStyle {
  ChartColouring Colouring = ChartColouring::None;
  // The colour codes of the file (index 0 = none); needed by ColourCode.
  const std::vector<JColorCode>* Codes = nullptr;
  // Screen only: drawn with a thick outline.
  const JInd* Current = nullptr;
  // Screen only: the tagged people get a mark.
  bool MarkTagged = false;
};

class ChartPainter {
public:
  explicit ChartPainter(ChartStyle style) : style_(style) {}

  void Paint(QPainter& painter, const ChartLayout& layout) const;

  // The fill of a person's box or sector, and the colour of its text.
  QColor FillOf(const JInd* person, int generation) const;
  QColor TextColourOf(const JInd* person) const;

  // The ring segment of a sector; a full ring or a disc when it goes round.
  static QPainterPath SectorPath(const ChartSector& sector);

private:
  void PaintSector(QPainter& painter, const ChartSector& sector) const;
  void PaintBox(QPainter& painter, const ChartBox& box, double textSize) const;
  void PaintText(QPainter& painter, const ChartText& text) const;
  void PaintCurrent(QPainter& painter, const ChartLayout& layout) const;
  void PaintMarks(QPainter& painter, const JInd* person, const QPointF& markAt) const;

  ChartStyle style_;
};

} // namespace kx::ui
