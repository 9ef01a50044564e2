#pragma once
// Where the main window's results list sits ("ResultTab"): in the last tab
// of the tabs area ("Results"), which is then shown and the tabs area takes
// the whole width; or in its own pane to the right of the tabs area, which
// then gets its old width of 300 and the "Results" tab is hidden. Used at
// start and when the preferences change the setting.
//
// User-interface thread only.

class QSplitter;
class QTabWidget;
class QWidget;

namespace kx::ui {

// resultsPane holds the list; lowerSplit is the splitter of the tabs area
// and the pane; resultsPage is the "Results" page of tabs. hasRows gives
// the tab its picture.
void PlaceResultsList(QWidget& resultsPane, QSplitter& lowerSplit, QTabWidget& tabs,
                      QWidget& resultsPage, bool inTab, bool hasRows);

} // namespace kx::ui
