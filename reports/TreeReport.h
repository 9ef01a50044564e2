#pragma once
// The descendant / pedigree tree report: a tree list (the main window's tree
// list 1) printed as an indented outline in a fixed-width font.
// User-interface thread.
#include "reports/ReportContext.h"

namespace kx {

class TreeList;

// "DSC_" + the root's given names + surname + ID + ".RTF". An empty list is
// refused with "Descendant Reports are created from the Tree.  Select a
// Root first." (a warning on the status line). A list cut at its size
// bound ends with a line that says so. pedigree: the list holds
// ancestors (the header then says "Ancestors of").
ReportOutcome TreeReport(const ReportContext& context, const TreeList& list, bool pedigree);

} // namespace kx
