/*
 * Serialises a ChartLayout to SVG in painting order: a white background, all lines in one group,
 * then sectors, then boxes with their clipped line texts, then free texts, so later elements cover
 * earlier ones. Every number passes through Num. SvgOut sends every text through FileTextToUtf8
 * and XmlEscape and holds the optional fill callback. Sector outlines become path data built from
 * arcs around each sector's centre.
 */
#include "trees/charts/SvgChartWriter.h"

#include "gedcom/FileTextUnicode.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kx {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kStroke = "#404040";
constexpr const char* kLineStroke = "#808080";
constexpr const char* kDash = "4 3";

// Fixed, at most two decimals, no trailing zeros, never "-0": the same
// bytes on every machine, so golden files compare.
std::string Num(double value) {
  // Rounding to hundredths first means to_chars with precision 2 has nothing further to round. For
  // example, 2.5 becomes "2.50", then "2.5", and 7 becomes "7.00", then "7".
  double rounded = std::round(value * 100) / 100;
  // A small negative such as -0.004 rounds to -0, which would print as "-0"; comparing it equal to
  // 0 replaces it with +0.
  if (rounded == 0) rounded = 0;
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  std::string text(buffer, result.ptr);
  // The fixed format always writes two decimals, so trimming stops at the point at worst, and the
  // point goes only when both decimals were zero.
  while (text.back() == '0')
    text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string Colour(std::uint32_t rgb) {
  char buffer[8];
  // Only the low 24 bits print, as six lowercase hex digits; 8 bytes hold '#', the digits and the
  // terminator.
  std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buffer;
}

class SvgOut {
public:
  SvgOut(FileCharacterSet set, const ChartSvgStyle& style) : set_(set), style_(style) {}

  std::string Fill(const JInd* person, int generation) const {
    // Without a callback every fill is white, the same as the background.
    return style_.Fill ? Colour(style_.Fill(person, generation)) : "#ffffff";
  }

  std::string Text(std::string_view fileBytes) const {
    return XmlEscape(FileTextToUtf8(fileBytes, set_));
  }

  void TextElement(std::string& out, ChartPoint at, double size, ChartAnchor align, double angle,
                   std::string_view fileBytes) const {
    out += "<text x=\"" + Num(at.X) + "\" y=\"" + Num(at.Y) + "\" font-size=\"" + Num(size) + '"';
    if (align == ChartAnchor::Middle) out += " text-anchor=\"middle\"";
    if (align == ChartAnchor::End) out += " text-anchor=\"end\"";
    // The angle is compared after formatting, so an angle that rounds to 0 (such as 0.004) adds no
    // transform.
    if (Num(angle) != "0")
      out += " transform=\"rotate(" + Num(angle) + ' ' + Num(at.X) + ' ' + Num(at.Y) + ")\"";
    out += '>';
    out += Text(fileBytes);
    out += "</text>\n";
  }

private:
  FileCharacterSet set_;
  const ChartSvgStyle& style_;
};

// Because SVG's y axis points down, growing angles turn clockwise on screen and 270 degrees is
// straight up from the centre.
ChartPoint OnCircle(const ChartSector& s, double radius, double degrees) {
  const double a = degrees * kPi / 180;
  return {s.Centre.X + radius * std::cos(a), s.Centre.Y + radius * std::sin(a)};
}

std::string Point(ChartPoint p) {
  return Num(p.X) + ' ' + Num(p.Y);
}

// An arc of the circle from one angle to another, in the direction of
// growing angles when sweep is set; split in two when it is a whole
// circle, which one SVG arc cannot draw.
void Arc(std::string& d, const ChartSector& s, double radius, double from, double to) {
  // A full circle starts and ends at the same point, which an SVG arc draws as nothing. It is
  // therefore split at the middle angle, so 90 to 450 becomes 90 to 270 and 270 to 450.
  const double span = std::fabs(to - from);
  if (span >= 359.99) {
    const double half = (from + to) / 2;
    Arc(d, s, radius, from, half);
    Arc(d, s, radius, half, to);
    return;
  }
  // Sweep 1 follows growing angles, and the large-arc flag is set past 180 degrees. Only the end
  // point is written, because the path's current point is the start.
  const char* sweep = to > from ? "1" : "0";
  d += " A " + Num(radius) + ' ' + Num(radius) + " 0 " + (span > 180 ? "1 " : "0 ") + sweep + ' ' +
       Point(OnCircle(s, radius, to));
}

std::string SectorPath(const ChartSector& s) {
  // The outer arc runs from StartAngle to EndAngle and the inner arc runs back, so each outline is
  // one loop.
  std::string d = "M " + Point(OnCircle(s, s.OuterRadius, s.StartAngle));
  Arc(d, s, s.OuterRadius, s.StartAngle, s.EndAngle);
  const bool whole = s.EndAngle - s.StartAngle >= 359.99;
  // Without an inner radius the shape is a wedge closed at the centre, and a whole disc needs no
  // centre point.
  if (s.InnerRadius <= 0) {
    if (!whole) d += " L " + Point(s.Centre);
  } else if (whole) {
    // A whole ring becomes two closed subpaths wound in opposite directions, so SVG's default
    // nonzero fill leaves the hole empty.
    d += " Z M " + Point(OnCircle(s, s.InnerRadius, s.EndAngle));
    Arc(d, s, s.InnerRadius, s.EndAngle, s.StartAngle);
  } else {
    d += " L " + Point(OnCircle(s, s.InnerRadius, s.EndAngle));
    Arc(d, s, s.InnerRadius, s.EndAngle, s.StartAngle);
  }
  d += " Z";
  return d;
}

std::string Outline(bool repeated) {
  return std::string(" stroke=\"") + kStroke + "\" stroke-width=\"0.75\"" +
         (repeated ? std::string(" stroke-dasharray=\"") + kDash + '"' : std::string());
}

} // namespace

std::string XmlEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    const auto byte = static_cast<unsigned char>(c);
    // U+FFFE and U+FFFF share their first two UTF-8 bytes, and masking the third with 0xFE matches
    // both, so all three bytes are skipped.
    if (byte == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xBE) {
      i += 2; // U+FFFE, U+FFFF
      continue;
    }
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&apos;";
      break;
    default:
      // Bytes of 0x80 and above belong to multibyte UTF-8 and pass through; below 0x20, only tab,
      // newline and carriage return stay.
      if (byte >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
    }
  }
  return out;
}

std::string ChartSvg(const ChartLayout& layout, FileCharacterSet set) {
  return ChartSvg(layout, set, ChartSvgStyle{});
}

std::string ChartSvg(const ChartLayout& layout, FileCharacterSet set, const ChartSvgStyle& style) {
  const SvgOut svg(set, style);
  const ChartRect& b = layout.Bounds;
  std::string out;
  out.reserve(256 + layout.Boxes.size() * 400 + layout.Sectors.size() * 300 +
              layout.Texts.size() * 120);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The viewBox equals Bounds and the size is given in points, so one layout unit is one point.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Num(b.Width) +
         "pt\" height=\"" + Num(b.Height) + "pt\" viewBox=\"" + Num(b.X) + ' ' + Num(b.Y) + ' ' +
         Num(b.Width) + ' ' + Num(b.Height) + "\" font-family=\"sans-serif\">\n";
  out += "<rect x=\"" + Num(b.X) + "\" y=\"" + Num(b.Y) + "\" width=\"" + Num(b.Width) +
         "\" height=\"" + Num(b.Height) + "\" fill=\"#ffffff\"/>\n";
  if (!layout.Lines.empty()) {
    out += std::string("<g fill=\"none\" stroke=\"") + kLineStroke + "\" stroke-width=\"1\">\n";
    for (const ChartLine& line : layout.Lines) {
      out += "<polyline points=\"";
      for (std::size_t i = 0; i < line.Points.size(); ++i) {
        if (i > 0) out += ' ';
        out += Num(line.Points[i].X) + ',' + Num(line.Points[i].Y);
      }
      out += "\"/>\n";
    }
    out += "</g>\n";
  }
  for (const ChartSector& s : layout.Sectors)
    out += "<path d=\"" + SectorPath(s) + "\" fill=\"" + svg.Fill(s.Person, s.Generation) + '"' +
           Outline(s.Repeated) + "/>\n";
  for (std::size_t i = 0; i < layout.Boxes.size(); ++i) {
    const ChartBox& box = layout.Boxes[i];
    const ChartRect& r = box.Box;
    const std::string rect = "x=\"" + Num(r.X) + "\" y=\"" + Num(r.Y) + "\" width=\"" +
                             Num(r.Width) + "\" height=\"" + Num(r.Height) + '"';
    out += "<rect " + rect + " fill=\"" + svg.Fill(box.Person, box.Generation) + '"' +
           Outline(box.Repeated) + "/>\n";
    if (box.Lines.empty()) continue;
    // The clip id is "b" plus the box index, unique in the document, and it cuts long lines at the
    // box edge.
    const std::string clip = "b" + std::to_string(i);
    out += "<clipPath id=\"" + clip + "\"><rect " + rect + "/></clipPath>\n";
    out += "<g clip-path=\"url(#" + clip + ")\">\n";
    // Box lines all use BoxTextSize, are anchored at their start and are never rotated.
    for (std::size_t line = 0; line < box.Lines.size(); ++line)
      svg.TextElement(out, BoxLineAnchor(box, line, layout.BoxTextSize), layout.BoxTextSize,
                      ChartAnchor::Start, 0, box.Lines[line]);
    out += "</g>\n";
  }
  // Free texts come last, so they draw over sectors and boxes.
  for (const ChartText& text : layout.Texts)
    svg.TextElement(out, text.Anchor, text.Size, text.Align, text.Angle, text.Text);
  out += "</svg>\n";
  return out;
}

} // namespace kx
