#pragma once
// A laid-out chart as the bytes of a file: SVG (the core's writer), PDF on
// one page scaled to fit or tiled at full size on A4 or Letter pages, PNG
// at a chosen width; and on a printer, on one page. The painted formats
// go through ChartPainter, so they match the window. Pure functions of
// their arguments; user-interface thread (fonts).

#include <QByteArray>
#include <QPageSize>

#include <string>

#include "ui/charts/ChartPainter.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace kx::ui {

struct PdfPages {
  QPageSize::PageSizeId Paper = QPageSize::A4;
  // Tiled: one chart unit is one point, spread over as many pages as it
  // needs; else the whole chart scaled onto one page.
  bool Tiled = false;
};

// Pages a tiled chart may take; a bigger chart is made smaller to fit.
inline constexpr int kMaxTiles = 400;
// PNG widths the export takes, and its bound on pixels (memory).
inline constexpr int kMinPngWidth = 16;
inline constexpr int kMaxPngWidth = 16000;
inline constexpr long long kMaxPngPixels = 80'000'000;

// The UTF-8 SVG document, from the text in the open file's encoding.
std::string ChartSvgText(const ChartLayout& layout);

QByteArray ChartPdf(const ChartLayout& layout, const ChartStyle& style, PdfPages pages,
                    int* pageCount = nullptr);

// The height a PNG of this width gets (the chart's aspect), at least 1.
int PngHeightFor(const ChartLayout& layout, int width);
// Empty when the size is out of bounds or the image cannot be made.
QByteArray ChartPng(const ChartLayout& layout, const ChartStyle& style, int width);

// The chart on the device's current page, scaled to fit its paint area.
void PaintOnePage(QPainter& painter, const QRectF& page, const ChartLayout& layout,
                  const ChartStyle& style);

} // namespace kx::ui
