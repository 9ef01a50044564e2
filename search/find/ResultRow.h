#pragma once
// ResultRow: one row of the results view, a reference to what it shows.
// Person lists: Object is the JInd. Notes, sources, citations: the JNote,
// JSour or JSourCite. Distributions: Index is the record's index in the
// surname index or StateIndex. The row holds no text of its own; the cells
// are made from the model when asked for (ResultsState::CellText).

namespace kx {

struct ResultRow {
  void* Object = nullptr;
  int Index = -1;
};

} // namespace kx
