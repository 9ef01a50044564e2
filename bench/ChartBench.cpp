// kinvex-chart-bench: the chart layouts and the SVG writer on invented
// families made in memory (no file to load, so only the chart's own work is
// timed). Prints one line per chart: people drawn, boxes or sectors, the
// median layout and SVG times of several runs, and the SVG's size:
//   - a ten-generation ancestor fan with every ancestor (1,023 sectors);
//   - a ten-generation pedigree of the same person (1,023 boxes);
//   - a descendant chart of 10,000 descendants with their spouses;
//   - the 41-generation collapsed pedigree (a brother and sister married
//     in every generation: 2^41 - 1 paths through 82 people), as pedigree,
//     fan, hourglass and descendant chart.
//
//   kinvex-chart-bench [RUNS]

#include "bench/BenchClock.h"
#include "gedcom/FileCharacterSet.h"
#include "tests/trees/charts/ChartFamilies.h"
#include "trees/charts/ChartLayouts.h"
#include "trees/charts/SvgChartWriter.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
  std::vector<double> layoutMs, svgMs;
  std::size_t shapes = 0, bytes = 0, leftOut = 0;
  for (int r = 0; r < runs; ++r) {
    const auto start = Clock::now();
    const kx::ChartLayout layout = kx::LayOutChart(model, request);
    const auto laid = Clock::now();
    const std::string svg = kx::ChartSvg(layout, kx::FileCharacterSet::Windows1252);
    const auto written = Clock::now();
    layoutMs.push_back(Ms(laid - start));
    svgMs.push_back(Ms(written - laid));
    shapes = layout.Boxes.size() + layout.Sectors.size();
    bytes = svg.size();
    leftOut = layout.LeftOut;
  }
  std::printf("%-44s %8zu %9.2f %9.2f %9.2f %9zu %8zu\n", name, shapes, Median(layoutMs),
              Median(svgMs), Median(layoutMs) + Median(svgMs), bytes / 1024, leftOut);
}

} // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  FamilyBuilder ancestry;
  kx::test::AddFullAncestry(ancestry, 10);
  FamilyBuilder descendants;
  AddDescendants(descendants, 10000);
  FamilyBuilder collapsed;
  kx::test::AddCollapsedPedigree(collapsed, 41);

  std::printf("%-44s %8s %9s %9s %9s %9s %8s\n", "chart (medians of runs)", "shapes", "layout_ms",
              "svg_ms", "total_ms", "svg_KiB", "left_out");
  Run("fan, 10 generations", ancestry.model, kx::ChartKind::AncestorFan, ancestry.Get("A1"), 10,
      runs);
  Run("pedigree, 10 generations", ancestry.model, kx::ChartKind::Pedigree, ancestry.Get("A1"), 10,
      runs);
  Run("descendant chart, 10,000 descendants", descendants.model, kx::ChartKind::Descendant,
      descendants.Get("D0"), 40, runs);
  Run("descendant fan, 10,000 descendants", descendants.model, kx::ChartKind::DescendantFan,
      descendants.Get("D0"), 40, runs);
  Run("collapsed 41: pedigree of B1", collapsed.model, kx::ChartKind::Pedigree, collapsed.Get("B1"),
      41, runs);
  Run("collapsed 41: fan of B1", collapsed.model, kx::ChartKind::AncestorFan, collapsed.Get("B1"),
      41, runs);
  Run("collapsed 41: hourglass of B20", collapsed.model, kx::ChartKind::Hourglass,
      collapsed.Get("B20"), 41, runs);
  Run("collapsed 41: descendants of B41", collapsed.model, kx::ChartKind::Descendant,
      collapsed.Get("B41"), 41, runs);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}
