#pragma once
// The individual report: everything known about one person on one
// document. User-interface thread.
#include "reports/ReportContext.h"

namespace kx {

class JInd;

// "IND_" + given names + surname + ID + ".RTF" beside the GEDCOM file.
ReportOutcome IndividualReport(const ReportContext& context, const JInd& person);

} // namespace kx
