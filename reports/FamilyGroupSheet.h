#pragma once
// Family group sheets: one family of a person on one document, and the
// same form empty for filling in by hand.
//
// The window asks which family through TfrmSpouseSelect when the person has
// two or more (SpouseSelectItems gives its radio items) and calls
// FamilyGroupSheet with the chosen position; everything else (the refusal
// for a person without families, the overwrite question, the messages) the
// report does itself through the context's front end. User-interface thread.
#include <string>
#include <vector>

#include "reports/ReportContext.h"

namespace kx {

class JInd;

// One item per family of person, in family order: the other spouse's given
// names + " " + printed surname + " [#" + ID + "]" (upper from "UpperRpt").
std::vector<std::string> SpouseSelectItems(const ReportContext& context, const JInd& person);

// The person's familyIndex-th family (from 0). A person in no family is
// refused with the "not married" message; a family that is not in the file
// with "FGSReport: bad famindex".
ReportOutcome FamilyGroupSheet(const ReportContext& context, const JInd& person, int familyIndex);

// "BlankGroupSheet.RTF" beside the GEDCOM file.
ReportOutcome BlankFamilyGroupSheet(const ReportContext& context);

} // namespace kx
