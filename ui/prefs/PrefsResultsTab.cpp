/*
 * Moves the same results widget between the "Results" tab and the lower splitter rather than
 * making a second one, then shows or hides the tab to match; if resultsPage is not a tab of tabs,
 * nothing changes.
 */
#include "ui/prefs/PrefsResultsTab.h"

#include <algorithm>

#include <QLayout>
#include <QSplitter>
#include <QTabWidget>

#include "ui/widgets/PanelIcons.h"

namespace kx::ui {

namespace {

constexpr int kTabsWidth = 300;

} // namespace

void PlaceResultsList(QWidget& resultsPane, QSplitter& lowerSplit, QTabWidget& tabs,
                      QWidget& resultsPage, bool inTab, bool hasRows) {
  const int tab = tabs.indexOf(&resultsPage);
  if (tab < 0) return;
  if (inTab) {
    if (resultsPane.parentWidget() != &resultsPage && resultsPage.layout())
      resultsPage.layout()->addWidget(&resultsPane);
    resultsPane.show();
    tabs.setTabVisible(tab, true);
    tabs.setTabIcon(tab, hasRows ? PanelIcon(PanelPicture::TabMark) : QIcon());
    return;
  }
  if (resultsPane.parentWidget() != &lowerSplit) {
    const int total = lowerSplit.width();
    lowerSplit.insertWidget(1, &resultsPane);
    resultsPane.show();
    // The tabs area keeps 300 and the pane gets the rest, but never less than 300: on a splitter
    // 500 wide, 500 - 300 = 200 is raised to 300.
    lowerSplit.setSizes({kTabsWidth, std::max(total - kTabsWidth, kTabsWidth)});
  }
  tabs.setTabVisible(tab, false);
}

} // namespace kx::ui
