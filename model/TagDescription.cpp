/*
 * Turns a GEDCOM tag into display text. It tries the tag description table first, then the GEDCOM
 * 7 descriptions, then a fallback; EventDescription applies this to an event's tag.
 */
#include "model/TagDescription.h"

#include "model/Gedcom7Tags.h"
#include "model/JGEDEvent.h"
#include "model/ReferenceTables.h"
#include "search/match/TextRoutines.h"

namespace kx {

std::string TagDescription(std::string_view tag) {
  std::string description = TagDescriptions().ValueOf(Trim(tag));
  if (!description.empty()) return description;
  if (const std::string_view newer = Gedcom7TagDescription(Trim(tag)); !newer.empty())
    return std::string(newer);
  // The fallback quotes the tag untrimmed, exactly as it was passed in.
  return "Unrecognized GEDCOM tag: " + std::string(tag);
}

std::string EventDescription(const JGEDEvent& event) {
  if (event.Tag.empty()) return {};
  return TagDescription(Trim(event.Tag));
}

} // namespace kx
