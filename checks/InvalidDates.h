#pragma once
// The rule on dates the loader could not read (their year is "INVALID"):
// births, deaths, marriages, divorces and the events of people and
// families, each with its text as written.

namespace kx {

class CheckContext;

void CheckInvalidDates(CheckContext& context);

} // namespace kx
