// Opens a GEDCOM file in the real main window (offscreen) and shows the
// descendant tree of ROOT in tree 1 as a user would, then runs the whole-
// tree commands; each step is repainted before its clock stops. Reports the
// step times and the longest time the window went without handling events
// while showing the tree.
//
//   kinvex-tree-bench FILE ROOT [DEEP-ID]
//
// prints: nodes root_ms root_pause_ms expand_all_ms select_all_ms hilite_ms
//         collapse_all_ms
// (hilite: "Hilite in Tree" of DEEP-ID, by default the file's last person,
// which opens every level above him.)

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench/BenchWindow.h"
#include "bench/PauseMeter.h"
#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/treeview/TreeViewPane.h"
#include "ui/treeview/TreeViews.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: kinvex-tree-bench FILE ROOT [DEEP-ID]\n");
    return 2;
  }
  kx::bench::BenchWindow bench;
  kx::ui::TmainKXform& window = bench.Window();
  window.resize(1200, 800);
  window.show();
  QCoreApplication::processEvents();
  if (!window.OpenGedcomFile(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "kinvex-tree-bench: the file did not open\n");
    return 1;
  }
  // The statistics thread's end may bring a message (a whole-file tree has
  // generations big enough to look like a data loop to it): answered at
  // once, so that the measurements below run alone. A long message comes in
  // a scrolling dialog of its own, not a QMessageBox.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
      std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
    else
      std::fprintf(stderr, "message: (a long message, answered)\n");
    dialog->accept();
  });
  answer.start(50);
  window.Session().WaitForBackgroundThreads();
  // The threads' ends reach the window as posted calls.
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(60);
  }
  answer.stop();
  auto& people = window.Session().GetModel().Individuals;
  const std::string deep = argc > 3 ? argv[3] : people.Strings(people.Count() - 1).str();
  auto* tree = window.findChild<QTreeView*>("tvTree");
  kx::ui::TreeViews& trees = window.Trees();

  // Each step ends with the view painted and the events handled.
  auto timed = [&](const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    tree->viewport()->repaint();
    QCoreApplication::processEvents();
    return clock.elapsed();
  };

  kx::bench::PauseMeter pauses;
  QCoreApplication::processEvents();
  pauses.Start();
  const qint64 rootMs = timed([&] { trees.MakeTreeRoot(argv[2]); });
  const qint64 longestGap = pauses.Stop();

  const qint64 expandMs = timed([&] { kx::ui::MenuItem(window, "mnExpandTree")->trigger(); });
  const qint64 selectMs = timed([&] { trees.Tree1().SelectAll(); });
  trees.Tree1().DeselectAll();
  kx::ui::MenuItem(window, "mnCollapseTree")->trigger();
  QCoreApplication::processEvents();
  const qint64 hiliteMs = timed([&] { trees.HiliteInTree(deep); });
  const qint64 collapseMs = timed([&] { kx::ui::MenuItem(window, "mnCollapseTree")->trigger(); });

  std::printf("%d %lld %lld %lld %lld %lld %lld\n", trees.Tree1Count(),
              static_cast<long long>(rootMs), static_cast<long long>(longestGap),
              static_cast<long long>(expandMs), static_cast<long long>(selectMs),
              static_cast<long long>(hiliteMs), static_cast<long long>(collapseMs));
  window.Session().CloseGedcomFile();
  return 0;
}
