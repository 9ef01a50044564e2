// Word lists of the benchmark file generator: names, places, occupations,
// sentence pieces. Constant data, built at compile time; safe to read from
// any thread.

#pragma once

#include "GenRandom.h"

#include <cstdint>
#include <span>

namespace kx::gen {

// A state, province or (for Europe) a country, with the ways files write it.
struct GenRegion {
  const char* full;    // Ohio
  const char* code;    // OH
  const char* old;     // O.  (older abbreviation; Mass., N.Y., Ont.)
  const char* country; // USA, Canada, Germany
  bool northAmerican;
};

struct GenPlace {
  const char* city;
  const char* county; // county, district, or a European region
  std::uint16_t region;
};

std::span<const GenRegion> Regions();
std::span<const GenPlace> Places();
// Index of the first European place in Places(); all before it are North American.
std::uint16_t FirstEuropeanPlace();
// A random place: European with the given chance, else North American.
std::uint16_t PickPlace(GenRandom& rng, unsigned europeanPerMille);

std::span<const char* const> MaleGivenNames();
std::span<const char* const> FemaleGivenNames();
std::span<const char* const> Nicknames();
std::span<const char* const> Surnames();
std::span<const char* const> Occupations();
std::span<const char* const> Cemeteries();
std::span<const char* const> Churches();
std::span<const char* const> CausesOfDeath();
std::span<const char* const> MilitaryUnits();
std::span<const char* const> Months(); // JAN .. DEC
std::span<const char* const> RecordTypes();
std::span<const char* const> Repositories();
std::span<const char* const> Programs();
std::span<const char* const> FileExtensions();

// Sentences for notes. "$S" stands for a surname, "$G" a given name, "$C" a
// town, "$Y" a year; GenText fills them in.
std::span<const char* const> NoteSentences();
std::span<const char* const> CitationTexts();
// Titles of sources written inline in a citation; "$S", "$G", "$Y", "$C" as above.
std::span<const char* const> InlineSourceTitles();

} // namespace kx::gen
