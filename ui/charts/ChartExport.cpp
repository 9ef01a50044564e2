/*
 * Turns a chart layout into SVG, PDF or PNG bytes. Each painted format frames the layout's bounds
 * with a margin and paints through ChartPainter. PaintOnePage scales the frame to fit a rectangle.
 * A tiled PDF first picks the orientation whose tiling shrinks the chart least, then PaintTiles
 * shifts the painter by one page per tile. PNG sizes out of bounds give empty bytes.
 */
#include "ui/charts/ChartExport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

#include "trees/charts/SvgChartWriter.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

constexpr double kMargin = 10; // chart units around the chart
constexpr int kPdfResolution = 300;

// Grows the bounds by kMargin on every side and keeps each extent at least 1, so callers may
// divide by it; bounds 0,0,200×100 give -10,-10,220×120.
QRectF Framed(const ChartLayout& layout) {
  const ChartRect& b = layout.Bounds;
  return QRectF(b.X - kMargin, b.Y - kMargin, std::max(1.0, b.Width + 2 * kMargin),
                std::max(1.0, b.Height + 2 * kMargin));
}

// Any encoding other than UTF-8 or ANSEL is written as Windows-1252.
FileCharacterSet SetOfFile() {
  switch (CurrentFileEncoding()) {
  case FileEncoding::Utf8:
    return FileCharacterSet::Utf8;
  case FileEncoding::Ansel:
    return FileCharacterSet::Ansel;
  case FileEncoding::Windows1252:
    break;
  }
  return FileCharacterSet::Windows1252;
}

struct Tiling {
  int Columns = 1;
  int Rows = 1;
  double Scale = 1; // below 1 when the chart had to shrink to kMaxTiles
};

// Shrinks the scale by 0.8 until columns times rows, counted in long long, is within kMaxTiles; a
// 1000×800 chart on 500×700 pages needs 2×2 tiles at scale 1.
Tiling TilesFor(const QRectF& chart, const QSizeF& page) {
  Tiling tiling;
  for (;;) {
    tiling.Columns =
        std::max(1, static_cast<int>(std::ceil(chart.width() * tiling.Scale / page.width())));
    tiling.Rows =
        std::max(1, static_cast<int>(std::ceil(chart.height() * tiling.Scale / page.height())));
    if (static_cast<long long>(tiling.Columns) * tiling.Rows <= kMaxTiles) return tiling;
    tiling.Scale *= 0.8;
  }
}

void PaintTiles(QPdfWriter& writer, QPainter& painter, const ChartLayout& layout,
                const ChartStyle& style, const Tiling& tiling, int* pageCount) {
  const QRectF chart = Framed(layout);
  const QRectF page = writer.pageLayout().paintRectPixels(kPdfResolution);
  const double toDevice = kPdfResolution / 72.0;
  // The paint area is in pixels at 300 per inch; dividing by 300/72 gives the tile's size in
  // points.
  const QSizeF tile = page.size() / toDevice; // points
  int pages = 0;
  for (int row = 0; row < tiling.Rows; ++row) {
    for (int column = 0; column < tiling.Columns; ++column) {
      // The first tile uses the page the writer already has open; each later tile starts a new
      // one.
      if (pages++ > 0) writer.newPage();
      painter.save();
      painter.setClipRect(QRectF(QPointF(0, 0), page.size()));
      // Chart points are moved to the frame's corner, scaled, shifted back by this tile's place in
      // points, then turned into device pixels.
      painter.scale(toDevice, toDevice);
      painter.translate(-column * tile.width(), -row * tile.height());
      painter.scale(tiling.Scale, tiling.Scale);
      painter.translate(-chart.topLeft());
      ChartPainter(style).Paint(painter, layout);
      painter.restore();
    }
  }
  if (pageCount) *pageCount = pages;
}

} // namespace

std::string ChartSvgText(const ChartLayout& layout) {
  return ChartSvg(layout, SetOfFile());
}

void PaintOnePage(QPainter& painter, const QRectF& page, const ChartLayout& layout,
                  const ChartStyle& style) {
  const QRectF chart = Framed(layout);
  // The smaller ratio makes the whole frame fit; the chart's centre then maps to the page's
  // centre.
  const double scale = std::min(page.width() / chart.width(), page.height() / chart.height());
  painter.save();
  painter.translate(page.center());
  painter.scale(scale, scale);
  painter.translate(-chart.center());
  ChartPainter(style).Paint(painter, layout);
  painter.restore();
}

QByteArray ChartPdf(const ChartLayout& layout, const ChartStyle& style, PdfPages pages,
                    int* pageCount) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kPdfResolution);
  writer.setCreator(QStringLiteral("Kinvex"));
  const QRectF chart = Framed(layout);
  const QPageSize paper(pages.Paper);
  const QMarginsF margins(10, 10, 10, 10);
  QPageLayout::Orientation orientation =
      chart.width() > chart.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
  Tiling tiling;
  if (pages.Tiled) {
    // The orientation that needs fewer pages.
    const auto tiles = [&](QPageLayout::Orientation way) {
      const QPageLayout probe(paper, way, margins, QPageLayout::Millimeter);
      return TilesFor(chart, probe.paintRect(QPageLayout::Point).size());
    };
    const Tiling portrait = tiles(QPageLayout::Portrait);
    const Tiling landscape = tiles(QPageLayout::Landscape);
    // Landscape wins if it shrinks the chart less, or if it needs fewer pages at equal scale;
    // otherwise portrait is used.
    const bool wide = landscape.Scale > portrait.Scale ||
                      (landscape.Scale == portrait.Scale &&
                       landscape.Columns * landscape.Rows < portrait.Columns * portrait.Rows);
    orientation = wide ? QPageLayout::Landscape : QPageLayout::Portrait;
    tiling = wide ? landscape : portrait;
  }
  writer.setPageLayout(QPageLayout(paper, orientation, margins, QPageLayout::Millimeter));
  QPainter painter(&writer);
  if (pages.Tiled) {
    PaintTiles(writer, painter, layout, style, tiling, pageCount);
  } else {
    PaintOnePage(painter,
                 QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(kPdfResolution).size()),
                 layout, style);
    if (pageCount) *pageCount = 1;
  }
  // Ending the painter finishes the PDF in the buffer before the bytes are returned.
  painter.end();
  return bytes;
}

int PngHeightFor(const ChartLayout& layout, int width) {
  const QRectF chart = Framed(layout);
  // Example: width 800 and a 220×120 frame give round(436.4) = 436.
  return std::max(1, static_cast<int>(std::lround(width * chart.height() / chart.width())));
}

QByteArray ChartPng(const ChartLayout& layout, const ChartStyle& style, int width) {
  if (width < kMinPngWidth || width > kMaxPngWidth) return {};
  const int height = PngHeightFor(layout, width);
  // Multiplied in long long, so 16000 × 6000 = 96 million cannot overflow, and it is refused.
  if (static_cast<long long>(width) * height > kMaxPngPixels) return {};
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintOnePage(painter, QRectF(0, 0, width, height), layout, style);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

} // namespace kx::ui
