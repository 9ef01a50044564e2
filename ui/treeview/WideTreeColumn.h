#pragma once
// Lets a one-column tree view scroll sideways: its column is as wide as the
// widest node text near the shown rows (deep pedigrees reach far to the
// right), never narrower than the view, so a row is still selected across
// the whole view. The width is measured again, once per turn of the event
// loop, after the rows or the view's size change.

class QTreeView;

namespace kx::ui {

// Owned by the view.
void KeepTreeColumnWide(QTreeView& view);

} // namespace kx::ui
