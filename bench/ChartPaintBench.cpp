// kinvex-chart-paint-bench: a chart laid out and painted as the chart window
// paints it (ChartPainter, fitted into a 1600 x 1000 picture, colour by
// generation, the root highlighted), on families made in memory, so only
// the chart's own work is timed: a ten-generation fan (1,023 sectors), a
// ten-generation pedigree and a descendant chart of 10,000 people. Prints
// the medians of the layout and of the painting.
//
//   kinvex-chart-paint-bench [RUNS]     (QT_QPA_PLATFORM=offscreen without a display)

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "tests/trees/charts/ChartFamilies.h"
#include "trees/charts/ChartLayouts.h"
#include "ui/charts/ChartPainter.h"

namespace {

using kx::bench::Clock;
using kx::bench::Median;
using kx::bench::Ms;
using kx::test::AddDescendants;
using kx::test::FamilyBuilder;

void Run(const char* name, const kx::Model& model, kx::ChartKind kind, const kx::JInd& root,
         int generations, int runs) {
  kx::ChartRequest request;
  request.Kind = kind;
  request.Root = &root;
  request.Generations = generations;
  kx::ui::ChartStyle style;
  style.Colouring = kx::ChartColouring::Generation;
  style.Current = &root;
  style.MarkTagged = true;
  const kx::ui::ChartPainter painter(style);
  QImage picture(1600, 1000, QImage::Format_ARGB32_Premultiplied);
  std::vector<double> layoutMs, paintMs;
  std::size_t shapes = 0;
  for (int r = 0; r < runs; ++r) {
    const auto start = Clock::now();
    const kx::ChartLayout layout = kx::LayOutChart(model, request);
    const auto laid = Clock::now();
    picture.fill(Qt::white);
    {
      QPainter p(&picture);
      p.setRenderHint(QPainter::Antialiasing);
      const double scale =
          std::min(picture.width() / layout.Bounds.Width, picture.height() / layout.Bounds.Height);
      p.scale(scale, scale);
      p.translate(-layout.Bounds.X, -layout.Bounds.Y);
      painter.Paint(p, layout);
    }
    const auto painted = Clock::now();
    layoutMs.push_back(Ms(laid - start));
    paintMs.push_back(Ms(painted - laid));
    shapes = layout.Boxes.size() + layout.Sectors.size();
  }
  std::printf("%-40s %8zu %9.2f %9.2f %9.2f\n", name, shapes, Median(layoutMs), Median(paintMs),
              Median(layoutMs) + Median(paintMs));
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  FamilyBuilder ancestry;
  kx::test::AddFullAncestry(ancestry, 10);
  FamilyBuilder descendants;
  AddDescendants(descendants, 10000);
  std::printf("%-40s %8s %9s %9s %9s\n", "chart painted (medians of runs)", "shapes", "layout_ms",
              "paint_ms", "total_ms");
  Run("fan, 10 generations", ancestry.model, kx::ChartKind::AncestorFan, ancestry.Get("A1"), 10,
      runs);
  Run("pedigree, 10 generations", ancestry.model, kx::ChartKind::Pedigree, ancestry.Get("A1"), 10,
      runs);
  Run("descendant chart, 10,000 descendants", descendants.model, kx::ChartKind::Descendant,
      descendants.Get("D0"), 40, runs);
  return 0;
}
