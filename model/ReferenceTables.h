#pragma once
// The fixed reference tables: GEDCOM tag descriptions, the names and
// abbreviations of the states and provinces of the United States and Canada
// with their two-letter codes, the tags whose structures the parsers pass
// over, and the roman numerals 1 to 30.
//
// Each table is built once on first use (thread-safe) and never changes;
// any thread may read them at the same time.

#include "model/TStringListEx.h"

#include <array>
#include <string>
#include <string_view>

namespace kx {

// Sorted "TAG=Description" entries (139: the GEDCOM 5.5 tags and those
// 5.5.1 added).
const TStringListEx& TagDescriptions();
// Sorted "NAME=CODE" entries, names in capitals (173).
const TStringListEx& PlaceAbbreviations();
// Ten tags followed by ten empty texts.
const std::array<std::string_view, 20>& SkippedTags();
// "i" to "xxx".
const std::array<std::string_view, 30>& RomanNumerals();

// Builds all tables now, so that no later reader pays for it.
void BuildReferenceTables();

// Whether tag equals (without regard to case) one of SkippedTags; an empty
// tag does.
bool IsSkippedTag(std::string_view tag);
// The n-th roman numeral for n from 1 to 30; empty text otherwise.
std::string_view RomanNumeral(int n);
// The two-letter code of a state or province name or abbreviation (without
// regard to case), or empty text.
std::string LookupPlaceAbbreviation(std::string_view name);

} // namespace kx
