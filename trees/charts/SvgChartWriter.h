#pragma once
// Writes a laid-out chart as a standalone SVG 1.1 document (UTF-8, texts
// escaped for XML, control characters left out), the same picture the
// window draws:
//   - viewBox is the layout's Bounds, width and height its size in points;
//   - lines as polyline, under everything else;
//   - boxes as rect, their lines as text placed by BoxLineAnchor and
//     clipped to the box (a clipPath per box);
//   - sectors as path: two arcs joined by straight edges (a whole ring or
//     disc as two half arcs);
//   - Texts as text about their anchor, turned by rotate(Angle);
//   - a Repeated box or sector with a dashed outline.
// The file's bytes become UTF-8 through FileTextToUtf8, the one decoder
// of the file's character sets. Pure functions; any thread.

#include "gedcom/FileCharacterSet.h"
#include "trees/charts/ChartLayout.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kx {

struct ChartSvgStyle {
  // The fill of a box or sector as 0xRRGGBB; unset: white. The window
  // passes its colouring (colour code, sex or generation) so that its
  // export looks as it shows.
  std::function<std::uint32_t(const JInd* person, int generation)> Fill;
};

std::string ChartSvg(const ChartLayout& layout, FileCharacterSet set);
std::string ChartSvg(const ChartLayout& layout, FileCharacterSet set, const ChartSvgStyle& style);

// Text for XML character data and attribute values: "&", "<", ">", '"' and
// "'" as entities; characters XML 1.0 does not allow (controls, U+FFFE,
// U+FFFF) left out. The text must be UTF-8 already.
std::string XmlEscape(std::string_view utf8);

} // namespace kx
