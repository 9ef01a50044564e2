#include "ui/main/MainLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/treeview/TreeTypeBox.h"

namespace kx::ui {

namespace {

template <class T> T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QWidget* BuildTreePane(QWidget* parent) {
  auto* pane = Named(new QWidget(parent), "pnlTree");
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(2, 2, 2, 2);

  auto* type = BuildTreeTypeBox(
      pane, {"gbxTreeType", "radTreeDesc", "radTreePed", "txtTree1Levels", "txtTree1LevelsLabel"});
  layout->addWidget(type);

  // TreeViewPane sets the view up over its tree.
  auto* tree = Named(new QTreeView(pane), "tvTree");
  layout->addWidget(tree, 1);
  return pane;
}

// The results view (ResultsView) puts its filter row and list into this
// pane; the layout is there so it can.
QWidget* BuildResultsPane(QWidget* parent) {
  auto* pane = Named(new QWidget(parent), "pnlResults");
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return pane;
}

} // namespace

MainLayout BuildMainLayout(QMainWindow& window) {
  MainLayout l;
  auto* central = Named(new QWidget(&window), "pnlClient");
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);

  l.hSplit = Named(new QSplitter(Qt::Vertical, central), "hSplitter");
  l.vSplit = Named(new QSplitter(Qt::Horizontal, l.hSplit), "vSplitter");
  l.lowerSplit = Named(new QSplitter(Qt::Horizontal, l.hSplit), "lowerSplitter");
  for (QSplitter* splitter : {l.hSplit, l.vSplit, l.lowerSplit})
    splitter->setChildrenCollapsible(false);

  auto* left = Named(new QWidget(l.vSplit), "pnlLeft");
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(2, 2, 2, 2);
  l.txtStatus = Named(new QLabel(left), "txtStatus");
  l.txtStatus->setFrameShape(QFrame::Panel);
  l.txtStatus->setFrameShadow(QFrame::Sunken);
  l.txtStatus->setAutoFillBackground(true);
  QFont bold = l.txtStatus->font();
  bold.setBold(true);
  l.txtStatus->setFont(bold);
  l.txtStatus->setMinimumHeight(l.txtStatus->fontMetrics().height() + 6);
  leftLayout->addWidget(l.txtStatus);
  // Squeezed (Maximize Results view) the panel keeps its controls' sizes
  // and is cut off at the bottom: its rows may hide, never overlap.
  auto* clip = Named(new QScrollArea(left), "scrPerson");
  clip->setFrameShape(QFrame::NoFrame);
  clip->setWidgetResizable(true);
  clip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  clip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  clip->setMinimumSize(1, 1);
  l.personArea = Named(new QWidget, "pnlPerson");
  clip->setWidget(l.personArea);
  leftLayout->addWidget(clip, 1);
  l.leftPane = left;

  l.treePane = BuildTreePane(l.vSplit);
  l.tabsArea = Named(new QWidget(l.lowerSplit), "pnlTabs");
  l.resultsPane = BuildResultsPane(l.lowerSplit);
  l.lowerSplit->setStretchFactor(0, 0);
  l.lowerSplit->setStretchFactor(1, 1);

  // Like the panels of old, an area may be dragged smaller than its
  // controls, which are then cut off, so the View menu can give the
  // results or the tabs nearly the whole window.
  for (QWidget* area : {left, l.treePane, l.tabsArea, l.resultsPane})
    area->setMinimumSize(1, 1);
  outer->addWidget(l.hSplit);
  window.setCentralWidget(central);
  return l;
}

} // namespace kx::ui
