#pragma once
// The sizes of the main window's areas: the two split ratios (person panel
// against tree pane, upper part against bottom pane), the width of the tabs
// area and the height of the source list, read from and stored in the
// settings, and the View menu's three layouts.
//
// A splitter keeps sizes only once it is laid out on screen, and a
// maximized window gets its size from the window manager some time after
// showing; until the window has its size (Pending) every relayout applies
// the stored layout again without measuring it back.

#include "browse/SplitRatios.h"
#include "ui/main/MainLayout.h"

class QWidget;

namespace kx {
class Settings;
}

namespace kx::ui {

class SplitLayout {
public:
  SplitLayout(QWidget& window, const MainLayout& areas, Settings& settings);

  // "vSplit", "hSplit", "TabsWidth" and "SourceLbxHeight" when present.
  void ReadSettings();
  // Stores "TabsWidth", "SourceLbxHeight", "vSplit" and "hSplit".
  void StoreSettings();

  // ApplySplits: the two ratios become pane sizes and are measured back.
  void ApplySplits();
  // While pending: the splits and the tabs width again.
  void Relayout();
  bool Pending() const noexcept { return pending_; }
  void EndPending() noexcept { pending_ = false; }

  // The user moved the vertical or horizontal splitter, or the one of the
  // bottom pane.
  void SplitterMoved();
  void TabsSplitterMoved();

  void SetTabsWidth(int width);
  void SetSourceListHeight(int height);

  // "Ma&ximize Results view", "Maximize Ta&bs Area", "Reset to &Default Split".
  void MaximizeResults();
  void MaximizeTabs();
  void ResetSplit();

  const SplitRatios& Ratios() const noexcept { return ratios_; }
  // The tabs area's width without a setting, and after "Reset to &Default
  // Split": the form's 300, or wider when the font needs more to show
  // every tab's caption.
  int DefaultTabsWidth() const;

private:
  QWidget* SourceList() const;

  QWidget& window_;
  MainLayout areas_;
  Settings& settings_;
  SplitRatios ratios_;
  int tabsWidth_ = 300;
  bool tabsWidthGiven_ = false; // by the settings
  bool pending_ = true;
};

} // namespace kx::ui
