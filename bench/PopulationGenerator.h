// PopulationGenerator: simulates an invented population generation by
// generation and streams it out as GEDCOM. Each generation marries (within
// itself or with people who marry in; some twice, so half siblings occur)
// and has 0-8 children per family; a generation is written as soon as its
// marriages and children are known, then dropped, so memory holds about two
// generations of small records. Exactly the requested number of people is
// written. Same arguments, same bytes. Not thread-safe.

#pragma once

#include "GedcomSink.h"
#include "GenRandom.h"
#include "GenRecords.h"
#include "GenText.h"
#include "RecordWriter.h"

#include <cstdint>
#include <vector>

namespace kx::gen {

class PopulationGenerator {
public:
  PopulationGenerator(std::uint32_t people, std::uint64_t seed);

  // Writes the whole file into `out` (header to trailer).
  void Write(GedcomSink& out);

  std::uint32_t People() const { return created_; }
  std::uint32_t Families() const { return nextFamily_ - 1; }

private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  void StartLineage();
  void FormMarriages();
  void Remarry(std::size_t index, std::size_t partner, std::size_t firstFamily);
  void AddChildren();
  void WriteGeneration(RecordWriter& writer);

  std::size_t AddPerson(std::vector<GenPerson>& into, char sex, int birthYear,
                        std::uint16_t surname, std::uint16_t place, std::uint32_t parentFamily);
  std::size_t FindSpouseInPool(std::size_t index, std::size_t natives);
  std::size_t AddIncomingSpouse(std::size_t index, int latestBirth);
  std::size_t Marry(std::size_t a, std::size_t b, int year);
  std::uint16_t RandomSurname() { return static_cast<std::uint16_t>(rng_.Below(surnames_)); }
  std::uint32_t Remaining() const { return target_ - created_; }

  std::uint32_t target_;
  std::uint64_t seed_;
  GenRandom rng_;
  std::uint32_t surnames_;
  std::uint32_t created_ = 0;
  std::uint32_t nextFamily_ = 1;
  std::vector<GenPerson> pool_; // the generation being married and written
  std::size_t natives_ = 0;     // members of pool_ born into it (the rest married in)
  std::vector<GenPerson> next_; // its children
  std::vector<GenFamily> families_;
  std::uint32_t familiesFirst_ = 1;
  std::vector<GenFamily> parentFamilies_; // the families pool_ was born into
  std::uint32_t parentFamiliesFirst_ = 1;
};

} // namespace kx::gen
