#pragma once
// The register report: the descendants of a person generation by
// generation in the numbered register layout, with lineage, vital data,
// marriages, notes, children with roman numerals and "+" for those with
// issue, footnotes and index entries (RegisterAnnotations).
//
// The run marks families (JFam::RegisterPerson) while it lists their
// children and clears the marks of every family on every way out, so a
// cancelled or failed run leaves nothing for the next one.
//
// The window shows the register preferences first when "RptRegShowPrefs"
// is on, then calls RegisterReport; the custom start number and the save
// dialog are asked through the context's front end (kinvex-cli sets
// askFileName off and gets the proposed name). User-interface thread.
#include <string_view>

#include "reports/ReportContext.h"

namespace kx {

class JInd;

// Queue steps after which a loop in the data is taken for granted.
inline constexpr long long kRegisterMaxSteps = 5000000;

ReportOutcome RegisterReport(const ReportContext& context, const JInd& start);

} // namespace kx
