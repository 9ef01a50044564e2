#pragma once
// The Ahnentafel chart: a person's ancestors numbered 1 (the person), 2n
// (the father of n) and 2n+1 (the mother of n), generation by generation,
// optionally coloured and marked by grandparent line.
//
// The walk is bounded: it stops at "MaxTreeDepth" generations (the person's
// own counted), at 64 generations, whose numbers would no longer fit in 64
// bits, and at an ancestor who is already on the line below him (a loop in
// the data); each cut is noted at the end of the chart. An ancestor reached
// through two lines (pedigree collapse) is listed under both numbers.
// User-interface thread.
#include <cstdint>

#include "reports/ReportContext.h"

namespace kx {

class JInd;

// At most this many entries in all; past it the chart is cut with a note
// (collapse in a deep pedigree multiplies the lines).
inline constexpr std::size_t kAhnentafelMaxEntries = 200000;

// "TAFEL_" + given names + surname + ID + ".RTF".
ReportOutcome AhnentafelReport(const ReportContext& context, const JInd& person);

} // namespace kx
