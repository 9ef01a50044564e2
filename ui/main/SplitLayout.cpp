/*
 * Turns the two stored split ratios into pixel sizes for the window's splitters and measures them
 * back. It also sizes the tabs area inside the lower splitter and the source list inside its own
 * splitter. ReadSettings and StoreSettings move these values to and from the settings. The View
 * menu's three layouts are built from the same setters. pending_ is true until the user moves a
 * splitter or EndPending is called; while it holds, Relayout reapplies the stored layout and
 * ApplySplits keeps the stored ratios.
 */
#include "ui/main/SplitLayout.h"

#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

#include "services/base/Settings.h"

namespace kx::ui {

SplitLayout::SplitLayout(QWidget& window, const MainLayout& areas, Settings& settings)
    : window_(window), areas_(areas), settings_(settings) {}

QWidget* SplitLayout::SourceList() const {
  // Only a list whose top-level window is this window counts; a list of the same name in another
  // window is passed over.
  for (QWidget* list : window_.findChildren<QWidget*>("lbxSour"))
    if (list->window() == &window_) return list;
  return nullptr;
}

int SplitLayout::DefaultTabsWidth() const {
  // The same rule applies to the tab widget: a "PageControl1" in another top-level window is
  // skipped.
  for (auto* tabs : window_.findChildren<QTabWidget*>("PageControl1")) {
    if (tabs->window() != &window_) continue;
    // Every panel tab (the attachments tab too, hidden while the person has
    // none; not the results tab) with room for its mark.
    const QTabBar* bar = tabs->tabBar();
    const QFontMetrics metrics = bar->fontMetrics();
    const int first = bar->tabRect(0).width();
    // The padding is the first tab's width minus its caption; a tab 70 px wide with a 46 px
    // caption gives 24. Before layout, 24 is assumed.
    const int padding = first > 0 ? first - metrics.horizontalAdvance(bar->tabText(0)) : 24;
    // When the first tab has no icon, room for one is added: the icon width plus 4.
    const int mark = bar->tabIcon(0).isNull() ? tabs->iconSize().width() + 4 : 0;
    int strip = 0;
    // At most six tabs count. Six 50 px captions with padding 24 and mark 20 give a strip of 6 ×
    // 94 = 564.
    for (int i = 0; i < std::min(6, bar->count()); ++i)
      strip += metrics.horizontalAdvance(bar->tabText(i)) + padding + mark;
    // The area's margins around the tabs (known once laid out) and the
    // pages' frame, with a little to spare.
    const int margins = tabs->isVisible() ? areas_.tabsArea->width() - tabs->width() : 8;
    const int frame = 2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    // The result never drops below 300.
    return std::max(300, strip + margins + frame + 8);
  }
  return 300;
}

void SplitLayout::ReadSettings() {
  // A missing key leaves the default ratio; a present value that is not a number falls back to the
  // same default through GetDouble.
  if (!settings_.GetSetting("vSplit").empty())
    ratios_.VSplit = static_cast<float>(settings_.GetDouble("vSplit", ratios_.VSplit));
  if (!settings_.GetSetting("hSplit").empty())
    ratios_.HSplit = static_cast<float>(settings_.GetDouble("hSplit", ratios_.HSplit));
  // Values that are not integers leave the form's sizes.
  tabsWidthGiven_ = settings_.GetInt("TabsWidth", -1) >= 0;
  // Without a setting the measured default is used, which may be too narrow before the tabs are on
  // screen.
  SetTabsWidth(settings_.GetInt("TabsWidth", DefaultTabsWidth()));
  if (QWidget* list = SourceList())
    SetSourceListHeight(settings_.GetInt("SourceLbxHeight", list->height()));
}

void SplitLayout::StoreSettings() {
  // The first pane of the lower splitter is the tabs area.
  settings_.SetInt("TabsWidth", areas_.lowerSplit->sizes().value(0));
  if (QWidget* list = SourceList()) settings_.SetInt("SourceLbxHeight", list->height());
  settings_.SetDouble("vSplit", ratios_.VSplit);
  settings_.SetDouble("hSplit", ratios_.HSplit);
}

void SplitLayout::ApplySplits() {
  QWidget* client = areas_.hSplit->parentWidget();
  // Before the window shows, its size may be tiny, so at least 1000 × 600 is assumed for the
  // ratios.
  const QSize size =
      client->isVisible() ? client->size() : client->size().expandedTo(QSize(1000, 600));
  // A ratio of 0 leaves that splitter as it is.
  if (ratios_.VSplit != 0.0f) {
    const int width = size.width();
    const int right = SecondPaneSize(width, ratios_.VSplit, areas_.vSplit->handleWidth());
    areas_.vSplit->setSizes({width - right, right});
    // After start-up, the ratio is measured back from the size the splitter actually gave, so
    // rounding and minimum sizes become part of the stored ratio.
    if (!pending_) ratios_.VSplit = MeasuredRatio(width, areas_.vSplit->sizes().value(1, right));
  }
  if (ratios_.HSplit != 0.0f) {
    const int height = size.height();
    const int bottom = SecondPaneSize(height, ratios_.HSplit, areas_.hSplit->handleWidth());
    areas_.hSplit->setSizes({height - bottom, bottom});
    if (!pending_) ratios_.HSplit = MeasuredRatio(height, areas_.hSplit->sizes().value(1, bottom));
  }
}

void SplitLayout::Relayout() {
  if (!pending_) return;
  // The tabs' captions are measured right only once they are on screen.
  if (!tabsWidthGiven_ && areas_.tabsArea->isVisible()) tabsWidth_ = DefaultTabsWidth();
  ApplySplits();
  SetTabsWidth(tabsWidth_);
}

void SplitLayout::SplitterMoved() {
  // A move by the user ends pending, so later Relayout calls return at once and no longer
  // overwrite the user's sizes.
  pending_ = false;
  const QSize size = areas_.hSplit->parentWidget()->size();
  ratios_.VSplit = MeasuredRatio(size.width(), areas_.vSplit->sizes().value(1));
  ratios_.HSplit = MeasuredRatio(size.height(), areas_.hSplit->sizes().value(1));
  settings_.SetDouble("vSplit", ratios_.VSplit);
  settings_.SetDouble("hSplit", ratios_.HSplit);
}

void SplitLayout::TabsSplitterMoved() {
  pending_ = false;
  tabsWidth_ = areas_.lowerSplit->sizes().value(0);
}

void SplitLayout::SetTabsWidth(int width) {
  tabsWidth_ = width;
  const QList<int> sizes = areas_.lowerSplit->sizes();
  int total = sizes.value(0) + sizes.value(1);
  // A splitter that is not laid out yet reports sizes of 0, so the total is taken from the client
  // width, and is at least width + 50.
  if (total <= 0) total = std::max(areas_.hSplit->parentWidget()->width(), width + 50);
  // For example, a width of 350 in a total of 300 gives 300 to the tabs and 0 to the results pane.
  width = std::clamp(width, 0, total);
  areas_.lowerSplit->setSizes({width, total - width});
}

void SplitLayout::SetSourceListHeight(int height) {
  QWidget* list = SourceList();
  if (!list) return;
  if (auto* splitter = qobject_cast<QSplitter*>(list->parentWidget())) {
    const QList<int> sizes = splitter->sizes();
    // The total is at least height + 20, so the pane under the list keeps 20 px or more.
    const int total = std::max(sizes.value(0) + sizes.value(1), height + 20);
    splitter->setSizes({height, total - height});
  } else {
    // When the list is not in a splitter, its height is fixed instead.
    list->setFixedHeight(height);
  }
}

void SplitLayout::MaximizeResults() {
  ratios_.HSplit = SplitRatios::MaximizedHSplit;
  ApplySplits();
  // Tabs 20 px wide leave almost the whole lower width to the results pane.
  SetTabsWidth(20);
}

void SplitLayout::MaximizeTabs() {
  ratios_.HSplit = SplitRatios::MaximizedHSplit;
  ApplySplits();
  // The tabs take all but 50 px of the client width, and the source list gets 273 px.
  SetTabsWidth(areas_.hSplit->parentWidget()->width() - 50);
  SetSourceListHeight(273);
}

void SplitLayout::ResetSplit() {
  ratios_ = SplitRatios();
  ApplySplits();
  SetTabsWidth(DefaultTabsWidth());
  SetSourceListHeight(73);
}

} // namespace kx::ui
