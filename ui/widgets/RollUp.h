#pragma once
// Rolling a tool window up to its title row and down again, for the
// windows with a roll-up button (alternate window, Tree 2, text viewer).

class QToolButton;
class QWidget;

namespace kx::ui {

// Hides or shows body, sets shade's picture and fixes the window's height
// while rolled up; unrolledHeight keeps the height to come back to.
void RollWindow(QWidget& window, QWidget& body, QToolButton& shade, bool rolledUp,
                int& unrolledHeight);

// The checkable roll-up button "btnShade" of such a window, owned by parent.
QToolButton* MakeShadeButton(QWidget* parent);

} // namespace kx::ui
