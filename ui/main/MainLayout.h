#pragma once
// The areas of the main window: the person panel (upper left, under the
// status line), the tree-1 pane (upper right), the tabs area (lower left)
// and the results pane (lower right), with the splitters between them.

class QLabel;
class QMainWindow;
class QSplitter;
class QWidget;

namespace kx::ui {

struct MainLayout {
  QSplitter* hSplit = nullptr;     // upper part | bottom pane
  QSplitter* vSplit = nullptr;     // person panel | tree pane
  QSplitter* lowerSplit = nullptr; // tabs area | results pane
  QLabel* txtStatus = nullptr;
  QWidget* leftPane = nullptr;   // status line over the person panel
  QWidget* personArea = nullptr; // the person panel's controls
  QWidget* treePane = nullptr;
  QWidget* tabsArea = nullptr;
  QWidget* resultsPane = nullptr;
};

// Builds the central widget of window with every area named.
MainLayout BuildMainLayout(QMainWindow& window);

} // namespace kx::ui
