#pragma once
// The grey line of the empty results pane: which commands fill it. Shown
// while the list is empty, gone as soon as it has rows.

class QWidget;

namespace kx::ui {

class ResultsView;

// Puts the hint (lblResultsHint) at the top of pane, the results view's.
void AddResultsHint(QWidget* pane, ResultsView& view);

} // namespace kx::ui
