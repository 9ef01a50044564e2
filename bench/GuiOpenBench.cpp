// Opens a GEDCOM file in the real main window (offscreen) and reports what a
// user feels: how long until the first person shows, the longest time the
// window went without handling events during the load, and how long a step
// to the next person takes once the file is open; then the results view
// with everybody in it (the name list): how long the list takes to show,
// the slowest of a hundred page-downs through it, and the jump to its end.
//
//   kinvex-gui-bench FILE
//
// prints: open_s max_pause_ms step_ms rows list_ms page_max_ms end_ms

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "bench/BenchWindow.h"
#include "bench/PauseMeter.h"
#include "gedcom/session/FileSession.h"
#include "search/find/ResultsState.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kinvex-gui-bench FILE\n");
    return 2;
  }
  kx::bench::BenchWindow bench;
  kx::ui::TmainKXform& window = bench.Window();
  window.show();
  QCoreApplication::processEvents();

  kx::bench::PauseMeter pauses;
  pauses.Start();

  QElapsedTimer open;
  open.start();
  const bool opened = window.OpenGedcomFile(QString::fromLocal8Bit(argv[1]));
  const qint64 openMs = open.elapsed();
  const qint64 longestGap = pauses.Stop();
  if (!opened) {
    std::fprintf(stderr, "kinvex-gui-bench: the file did not open\n");
    return 1;
  }

  // Where the longest pause lay among the open's steps, for whoever looks
  // into it (standard error; the figures line stays as it is).
  std::fprintf(stderr, "longest pause: %lld ms, ended at %lld ms\n",
               static_cast<long long>(longestGap), static_cast<long long>(pauses.LongestEnd()));
  for (const kx::PhaseClock::Mark& mark : window.Session().Pipeline().Phases.Marks())
    std::fprintf(stderr, "phase %s: %.1f ms\n", mark.Name.c_str(), mark.Milliseconds);

  constexpr int steps = 200;
  QElapsedTimer browse;
  browse.start();
  auto& main = window.Session().Browse().Main();
  for (int i = 0; i < steps; ++i) {
    main.Next();
    QCoreApplication::processEvents();
  }
  const double stepMs = static_cast<double>(browse.elapsed()) / steps;

  auto* list = window.findChild<QTableView*>("lvResults");
  QElapsedTimer results;
  results.start();
  kx::ui::MenuItem(window, "mnNameList")->trigger();
  list->viewport()->repaint();
  QCoreApplication::processEvents();
  const qint64 listMs = results.elapsed();
  QScrollBar* bar = list->verticalScrollBar();
  qint64 pageMax = 0;
  for (int i = 0; i < 100; ++i) {
    results.restart();
    bar->setValue(bar->value() + bar->pageStep());
    list->viewport()->repaint();
    QCoreApplication::processEvents();
    pageMax = std::max(pageMax, results.elapsed());
  }
  results.restart();
  list->scrollToBottom();
  list->viewport()->repaint();
  QCoreApplication::processEvents();
  const qint64 endMs = results.elapsed();

  std::printf("%.2f %lld %.2f %d %lld %lld %lld\n", openMs / 1000.0,
              static_cast<long long>(longestGap), stepMs, window.Session().Results().RowCount(),
              static_cast<long long>(listMs), static_cast<long long>(pageMax),
              static_cast<long long>(endMs));
  window.Session().CloseGedcomFile();
  return 0;
}
