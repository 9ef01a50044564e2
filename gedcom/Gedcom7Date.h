#pragma once
// Dates of GEDCOM 7 files: the year beside the date follows the 7 grammar
// (a calendar keyword, BET ... AND, FROM ... TO, BEF, AFT, ABT, CAL, EST,
// the epoch BCE), and a date's PHRASE is shown with it.
//
// Pure functions apart from the YearRange, which serializes its own
// widening: any thread, at the same time.

#include <string>
#include <string_view>

#include "model/KString.h"

namespace kx {

class JGEDList;
class YearRange;

// The Gregorian year of the first date of a GEDCOM 7 date value, as
// four-digit text, or "INVALID": Julian years as they are, Hebrew and
// French republican years converted (by the month where it tells), years
// before the common era (BCE) and dates of unknown (extension) calendars
// none. A value that does not follow the 7 grammar (a file that says 7 and
// holds 5.5.1 dates) is read as NormalizeDate reads it. A year found widens
// years; years after currentYear (0: the clock's) are not taken.
KString NormalizeDate7(std::string_view dateText, YearRange& years, int currentYear = 0);

// NormalizeDate7 for a GEDCOM 7 file, else NormalizeDate.
KString NormalizeDateOf(bool gedcom7, std::string_view dateText, YearRange& years,
                        int currentYear = 0);

// The date shown for the DATE line at index: its value, and the PHRASE
// beneath it in parentheses ("1 JAN 1900 (New Year's Day)"); the phrase
// alone when the value is empty. Files before 7 have no PHRASE (their tags
// are cut to four characters), so this is the value for them.
std::string DateShown(const JGEDList& group, int index);

} // namespace kx
