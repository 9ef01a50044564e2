#include "ui/main/ToolWindowPlace.h"

#include <algorithm>

namespace kx::ui {
namespace {

// Narrower than this the panel's fields are cut too short to read.
constexpr int kNarrowest = 320;

int FitTop(int top, int height, const QRect& screen) {
  return std::max(screen.top(), std::min(top, screen.bottom() + 1 - height));
}

} // namespace

QRect ToolWindowPlace(const MainWindowAreas& main, const QSize& frame, const QRect& screen) {
  const int width = std::min(frame.width(), screen.width());
  const int height = std::min(frame.height(), screen.height());
  const QRect& m = main.frame;
  if (screen.right() - m.right() >= width)
    return {m.right() + 1, FitTop(m.top(), height, screen), width, height};
  if (m.left() - screen.left() >= width)
    return {m.left() - width, FitTop(m.top(), height, screen), width, height};

  // Inside the right edge: over the tree pane when it is wide enough.
  const int right = std::min(m.right(), screen.right());
  const int treeWidth = right - main.personPanel.right();
  if (treeWidth >= std::min(width, kNarrowest)) {
    const int w = std::min(width, treeWidth);
    const int top = std::max(main.menuBottom + 1, screen.top());
    return {right + 1 - w, top, w, std::min(height, screen.bottom() + 1 - top)};
  }
  // Else below the person panel, as low as the screen allows.
  const int top = std::max(main.personPanel.bottom() + 1, main.menuBottom + 1);
  const int left = std::max(screen.left(), right + 1 - width);
  return {left, top, std::min(width, right + 1 - left),
          std::max(1, std::min(height, screen.bottom() + 1 - top))};
}

bool PlaceOnScreen(const QRect& place, const QRect& screen) {
  const QRect seen = place.intersected(screen);
  return place.isValid() && seen.width() >= 100 && seen.height() >= 40 &&
         place.top() >= screen.top() - 10;
}

} // namespace kx::ui
