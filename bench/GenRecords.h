// The generator's small in-memory records: only what is needed to link
// people and families both ways and to keep dates plausible. One generation
// of people and families is held at a time (plus the parents' families), so
// memory stays small however large the file is.

#pragma once

#include <cstdint>
#include <vector>

namespace kx::gen {

struct GenPerson {
  std::uint32_t id = 0;
  std::uint32_t parentFamily = 0;     // family id; 0 for founders and people who marry in
  std::uint32_t families[2] = {0, 0}; // spouse families in marriage order; 0 = none
  std::int16_t birthYear = 0;
  std::int16_t deathBy = 0; // latest year of death (a widowed spouse who remarried); 0 = free
  std::uint16_t surname = 0;
  std::uint16_t place = 0; // birth place
  char sex = 'M';
};

struct GenFamily {
  std::uint32_t id = 0;
  std::uint32_t husband = 0;
  std::uint32_t wife = 0;
  std::uint32_t firstChild = 0; // children have consecutive ids
  std::uint32_t followUp = 0;   // later family of one spouse (half siblings); 0 = none
  std::int16_t year = 0;        // marriage year
  std::int16_t wifeBirth = 0;
  std::int16_t lastChildYear = 0;
  std::int16_t followYear = 0;
  std::uint16_t place = 0;
  std::uint16_t husbandSurname = 0;
  std::uint8_t children = 0;
  char adopter = 'H'; // the spouse of the later family who may adopt this family's children
  bool divorced = false;
};

// The families of one generation: their ids run from `first` without gaps.
struct GenFamilies {
  const std::vector<GenFamily>* list = nullptr;
  std::uint32_t first = 0;

  const GenFamily* Find(std::uint32_t id) const {
    if (list == nullptr || id < first || id - first >= list->size()) {
      return nullptr;
    }
    return &(*list)[id - first];
  }
};

} // namespace kx::gen
