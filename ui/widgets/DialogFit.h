#pragma once
// Makes a dialog fit where it shows, whatever the screen's size and scale:
// - taller or wider than the screen's free area, its contents go into a
//   scroll area ("scrFit"), its last row of buttons staying below it, and
//   it is sized to the area;
// - no combo box is narrower than its longest entry;
// - it is wide enough for its title (where the screen allows).
// Run when the dialog shows (before it is mapped), each time: its entries
// and title may have changed. Message boxes and file dialogs look after
// themselves and are left alone.

class QDialog;

namespace kx::ui {

void FitDialogToScreen(QDialog& dialog);

} // namespace kx::ui
