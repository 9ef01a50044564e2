#pragma once
// The main window's two split ratios: the share of the client width taken
// by the left part (VSplit) and of the client height taken by the upper
// part (HSplit), and how a ratio becomes a pane size and back. Pure.

namespace kx {

struct SplitRatios {
  static constexpr float DefaultVSplit = 0.6884765625f;
  static constexpr float DefaultHSplit = 0.6648199558258057f;
  // "Ma&ximize Results view" and "Maximize Ta&bs Area".
  static constexpr float MaximizedHSplit = 0.0644f;

  float VSplit = DefaultVSplit;
  float HSplit = DefaultHSplit;
};

// The size of the second pane (right or bottom) for a ratio: client -
// round(client × ratio), rounded to nearest with ties to even, but at least
// minimum.
int SecondPaneSize(int client, float ratio, int minimum);
// The ratio after the splitter moved: (client - second pane) / client; 0
// for an empty client area.
float MeasuredRatio(int client, int secondPane);

} // namespace kx
