/*
 * Looks up the description of a GEDCOM 7 tag in a fixed table of tag and description pairs.
 * Unknown tags give empty text, so the caller can tell them apart.
 */
#include "model/Gedcom7Tags.h"

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

struct TagEntry {
  std::string_view Tag, Description;
};

constexpr TagEntry kGedcom7Tags[] = {
    {"ADR3", "Address3"},
    {"CREA", "Creation"},
    {"CROP", "Crop"},
    {"EMAIL", "Email"},
    {"EXID", "External identifier"},
    {"FACT", "Fact"},
    {"FAX", "Fax"},
    {"FONE", "Phonetic variation"},
    {"HEIGHT", "Height"},
    {"INIL", "Initiatory-lds"},
    {"LATI", "Latitude"},
    {"LEFT", "Left"},
    {"LONG", "Longitude"},
    {"MAP", "Map"},
    {"MIME", "Media type"},
    {"NO", "Did not happen"},
    {"PHRASE", "Phrase"},
    {"ROMN", "Romanized variation"},
    {"SCHMA", "Extension schema"},
    {"SDATE", "Sort date"},
    {"SNOTE", "Shared note"},
    {"TAG", "Extension tag"},
    {"TOP", "Top"},
    {"TRAN", "Translation"},
    {"UID", "Unique identifier"},
    {"WIDTH", "Width"},
    {"WWW", "Web address"},
};

} // namespace

std::string_view Gedcom7TagDescription(std::string_view tag) {
  // A linear scan over the 27 entries, comparing with SameText, so "exid" finds "External
  // identifier".
  for (const TagEntry& entry : kGedcom7Tags)
    if (SameText(entry.Tag, tag)) return entry.Description;
  return {};
}

} // namespace kx
