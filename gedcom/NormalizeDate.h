#pragma once
// Dates stay as written; beside each the program keeps only its year, the
// first plausible four-digit year of the text, or "INVALID".
//
// Any thread, at the same time: the only shared state is the YearRange,
// which serializes its own widening.

#include <string_view>

#include "model/KString.h"

namespace kx {

class YearRange;

// Four decimal digits forming a number from 501 to 2999.
bool IsYear(std::string_view text);

// The year of a GEDCOM date text as four-digit text, or "INVALID". A year
// found widens years. currentYear is the calendar year now (years after it
// are not taken from a plain word); 0 means "ask the clock". Callers that
// normalize many dates pass the year once read.
KString NormalizeDate(std::string_view dateText, YearRange& years, int currentYear = 0);

// The calendar year now, from the system clock (UTC; lock-free).
int CurrentCalendarYear();

} // namespace kx
