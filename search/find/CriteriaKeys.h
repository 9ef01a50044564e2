#pragma once
// The criteria keys of a search, in the fixed order in which they are
// evaluated, and how a filled-in SearchRequest turns into them.
// Pure functions over the request; any thread.

#include <cstdint>
#include <string_view>
#include <vector>

#include "search/find/SearchRequest.h"

namespace kx {

enum class CriteriaKey : std::uint8_t {
  Name,
  MarriedName,
  BirthYear,
  MarrYear,
  DeathYear,
  BirthState,
  MarrState,
  DeathState,
  BirthLoc,
  BirthLocBlank,
  MarrLoc,
  MarrLocBlank,
  DeathLoc,
  DeathLocBlank,
  Note,
  Source,
  Other,
  Comment,
  Gender,
  Event,
  ToDo,
  ColorCode,
};

using CriteriaKeyList = std::vector<CriteriaKey>;

// "NAME", "MARRIEDNAME", "BYEAR", ... as written to the log and messages.
std::string_view CriteriaKeyText(CriteriaKey key);

// The texts of the event box after its empty first entry: every tag
// description in table order, then "Any Event" and "No Events".
inline constexpr std::string_view AnyEventText = "Any Event";
inline constexpr std::string_view NoEventsText = "No Events";
std::vector<std::string> EventTypeTexts();
// "ANY", "NONE", or the first tag whose description equals text; empty
// when none does.
std::string EventCodeOf(std::string_view text);

// Whether a name text is matched with the operators "&", "|", "^".
bool UsesOperators(std::string_view text);

// Trims every text, upper-cases the state texts, sets the derived fields
// and returns the criteria keys in evaluation order (empty: no criterion).
CriteriaKeyList BuildCriteriaKeys(SearchRequest& request);

} // namespace kx
