#pragma once
// Setting the fields of a SearchRequest by name from text, for callers that
// get a search as "Field=Value" pairs (kinvex-cli find). Field names are
// those of SearchRequest, letter case ignored; booleans are true or false;
// a choice is one of its box's texts (letter case ignored); EventText is
// empty or one of the event box's texts; WantedColorCodes is a list of the
// codes 0 to 6 separated by commas. The derived fields (the ...UsesOperators
// flags, EventCode) are not set this way.
// Pure functions; any thread.

#include <string>
#include <string_view>
#include <vector>

#include "search/find/SearchRequest.h"

namespace kx {

// Empty on success; otherwise what is wrong, naming the field.
std::string SetRequestField(SearchRequest& request, std::string_view name, std::string_view value);
// "Field=Value": splits at the first "=" and sets the field.
std::string SetRequestAssignment(SearchRequest& request, std::string_view assignment);
// The names SetRequestField accepts, in SearchRequest order.
std::vector<std::string_view> RequestFieldNames();

} // namespace kx
