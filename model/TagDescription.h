#pragma once
// Names of GEDCOM tags and events for display, read from the tag
// description table. Pure functions, any thread.

#include <string>
#include <string_view>

namespace kx {

class JGEDEvent;

// The description of the trimmed tag, or "Unrecognized GEDCOM tag: "
// followed by the tag as given.
std::string TagDescription(std::string_view tag);
// Empty text for an event without a tag, else TagDescription of its
// trimmed tag.
std::string EventDescription(const JGEDEvent& event);

} // namespace kx
