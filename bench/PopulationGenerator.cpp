/*
 * Simulates the population one generation at a time. Write starts a lineage of founders whenever
 * the current generation is empty, then marries that generation, adds its children and writes it,
 * and stops once no generation is left and no people remain to create. Marriages, remarriages and
 * children only append to pool_, families_ and next_. WriteGeneration then swaps next_ into pool_
 * and this generation's families into parentFamilies_, so about two generations are held at once.
 * Every person goes through AddPerson, where created_ counts toward the target.
 */
#include "PopulationGenerator.h"

#include "GenTables.h"
#include "ReferenceRecords.h"

#include <algorithm>
#include <cstdlib>

namespace kx::gen {

namespace {

// There is one founder for each this many people still to create: with 100000 remaining,
// StartLineage makes 250 founders.
constexpr std::uint32_t kPeoplePerFounder = 400; // about twelve generations at any size
constexpr unsigned kMarryPerMille = 820;
constexpr unsigned kMarryWithinPerMille = 450; // partner from the same generation if one fits
constexpr unsigned kRemarryPerMille = 90;
constexpr unsigned kDivorcePerMille = 60; // of the first marriages followed by another
// AddChildren asks for natives_ times 150/100 children, so 100 members born into a generation ask
// for 150.
constexpr unsigned kGrowthPercent = 150;  // children wanted per member born into the generation
constexpr int kFirstFounderYear = 1630;

// Narrows a year to the int16 fields of the generated records.
std::int16_t Year(int year) {
  return static_cast<std::int16_t>(year);
}

} // namespace

PopulationGenerator::PopulationGenerator(std::uint32_t people, std::uint64_t seed)
    : target_(people), seed_(seed), rng_(seed),
      surnames_(static_cast<std::uint32_t>(Surnames().size())) {}

void PopulationGenerator::Write(GedcomSink& out) {
  // Reference counts scale with the target and are fixed before any person is written. GenText
  // gets the same source and note counts that Sources and Notes write at the end, so the pointers
  // emitted while people are written fall among records written later. For 100000 people this
  // gives 333 sources, 400 notes and 7 repositories; for 1000 it gives 5, 4 and 3.
  const std::uint32_t sources = std::clamp<std::uint32_t>(target_ / 300, 5, 3500);
  const std::uint32_t notes = std::clamp<std::uint32_t>(target_ / 250, 3, 5000);
  const std::uint32_t repositories = std::min<std::uint32_t>(40, 3 + target_ / 25000);
  GenText text(out, rng_, sources, notes);
  RecordWriter writer(out, rng_, text);
  ReferenceRecords references(out, rng_, text);

  references.Header(target_, seed_);
  // Each pass handles one generation. An empty pool_ means no lineage has started yet or the last
  // one died out; a new one starts only while people remain. After the target is reached, later
  // generations get no new children and are still written, so the loop ends once the pool drains.
  while (true) {
    if (pool_.empty()) {
      if (Remaining() == 0) {
        break;
      }
      StartLineage();
    }
    FormMarriages();
    AddChildren();
    WriteGeneration(writer);
  }
  references.Repositories(repositories);
  references.Sources(sources, repositories);
  references.Notes(notes);
  references.Trailer();
}

std::size_t PopulationGenerator::AddPerson(std::vector<GenPerson>& into, char sex, int birthYear,
                                           std::uint16_t surname, std::uint16_t place,
                                           std::uint32_t parentFamily) {
  GenPerson person;
  // Ids come from the running count, so person ids are 1, 2, 3... in creation order and the last
  // id equals People().
  person.id = ++created_;
  person.sex = sex;
  person.birthYear = Year(birthYear);
  person.surname = surname;
  person.place = place;
  person.parentFamily = parentFamily;
  into.push_back(person);
  return into.size() - 1;
}

void PopulationGenerator::StartLineage() {
  // A new set of unrelated founders; also used when a lineage died out (or
  // ran into the present) before the requested size was reached.
  parentFamilies_.clear();
  // There are at least two founders, one per kPeoplePerFounder still remaining, and never more
  // than remain: 1 remaining gives 1, 500 give 2, 100000 give 250.
  const std::uint32_t founders =
      std::min(Remaining(), std::max(2U, Remaining() / kPeoplePerFounder));
  for (std::uint32_t i = 0; i < founders; ++i) {
    // Founders alternate M, F, M... and have no parent family (0).
    AddPerson(pool_, i % 2 == 0 ? 'M' : 'F', kFirstFounderYear + rng_.Range(0, 30), RandomSurname(),
              PickPlace(rng_, 400), 0);
  }
}

void PopulationGenerator::FormMarriages() {
  families_.clear();
  // Families that Marry creates in this generation get consecutive ids starting at familiesFirst_.
  familiesFirst_ = nextFamily_;
  // Only the members present now are natives. Incoming spouses appended during the loop lie past
  // natives, so they are neither visited here nor picked by FindSpouseInPool.
  natives_ = pool_.size();
  const std::size_t natives = natives_;
  for (std::size_t i = 0; i < natives; ++i) {
    if (pool_[i].families[0] != 0 || !rng_.Chance(kMarryPerMille)) {
      continue;
    }
    const int own = pool_[i].birthYear;
    // Men marry at 21 to 31 and women at 18 to 28: a man born 1700 who draws 5 marries in 1726. A
    // marriage past kLastYear is skipped.
    const int year = own + (pool_[i].sex == 'M' ? 21 : 18) + rng_.Range(0, 10);
    if (year > GenText::kLastYear) {
      continue;
    }
    std::size_t spouse = FindSpouseInPool(i, natives);
    if (spouse == kNone) {
      // An incoming spouse is a new person, so one is added only while the target is not reached.
      // The bound year-18 keeps them at least 18 at the wedding.
      if (Remaining() == 0) {
        continue;
      }
      spouse = AddIncomingSpouse(i, year - 18);
    }
    // The wedding is moved later when an in-pool spouse would be under 18. Marry returns kNone if
    // that moves it past kLastYear.
    const std::size_t family = Marry(i, spouse, std::max(year, pool_[spouse].birthYear + 18));
    if (family != kNone && rng_.Chance(kRemarryPerMille) && Remaining() > 0) {
      Remarry(i, spouse, family);
    }
  }
}

std::size_t PopulationGenerator::FindSpouseInPool(std::size_t index, std::size_t natives) {
  if (!rng_.Chance(kMarryWithinPerMille)) {
    return kNone;
  }
  const GenPerson& person = pool_[index];
  // Three random draws among natives. A draw must be of the other sex, unmarried, not born into
  // the same family, and within ten years of age.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::size_t j = rng_.Below(natives);
    const GenPerson& other = pool_[j];
    const bool siblings = person.parentFamily != 0 && person.parentFamily == other.parentFamily;
    if (j != index && other.sex != person.sex && other.families[0] == 0 && !siblings &&
        std::abs(other.birthYear - person.birthYear) <= 10) {
      return j;
    }
  }
  return kNone;
}

std::size_t PopulationGenerator::AddIncomingSpouse(std::size_t index, int latestBirth) {
  const GenPerson& person = pool_[index];
  const char sex = person.sex == 'M' ? 'F' : 'M';
  // The spouse is born around the person's year, but never after latestBirth.
  const int birth = std::min(latestBirth, person.birthYear + rng_.Range(-6, 6));
  const std::uint16_t place = rng_.Chance(600) ? person.place : PickPlace(rng_, 100);
  return AddPerson(pool_, sex, birth, RandomSurname(), place, 0);
}

std::size_t PopulationGenerator::Marry(std::size_t a, std::size_t b, int year) {
  if (year > GenText::kLastYear) {
    return kNone;
  }
  // Indices into pool_ are used because AddIncomingSpouse appends to it; these references are
  // taken only here, where nothing is appended.
  GenPerson& husband = pool_[pool_[a].sex == 'M' ? a : b];
  GenPerson& wife = pool_[pool_[a].sex == 'M' ? b : a];
  GenFamily family;
  family.id = nextFamily_++;
  family.husband = husband.id;
  family.wife = wife.id;
  family.year = Year(year);
  family.wifeBirth = wife.birthYear;
  family.place = rng_.Chance(700) ? husband.place : wife.place;
  family.husbandSurname = husband.surname;
  for (GenPerson* spouse : {&husband, &wife}) {
    // A person's first family goes into slot 0 and a second into slot 1.
    spouse->families[spouse->families[0] == 0 ? 0 : 1] = family.id;
  }
  families_.push_back(family);
  // Returns an index into families_, not the family id.
  return families_.size() - 1;
}

void PopulationGenerator::Remarry(std::size_t index, std::size_t partner, std::size_t firstFamily) {
  // The second marriage comes 4 to 20 years after the first.
  const int year = families_[firstFamily].year + rng_.Range(4, 20);
  if (year > GenText::kLastYear) {
    return;
  }
  const std::size_t spouse = AddIncomingSpouse(index, year - 18);
  const std::size_t second = Marry(index, spouse, year);
  // The first family is looked up only after Marry, because Marry's push_back into families_ may
  // move its elements.
  GenFamily& first = families_[firstFamily];
  first.followUp = families_[second].id;
  first.followYear = Year(year);
  // The new spouse becomes the step-parent of the first family's children: a remarrying man brings
  // a new wife, 'W'.
  first.adopter = pool_[index].sex == 'M' ? 'W' : 'H';
  first.divorced = rng_.Chance(kDivorcePerMille);
  if (!first.divorced) {
    // The first spouse died before the second marriage.
    pool_[partner].deathBy = Year(year - 1);
  }
}

void PopulationGenerator::AddChildren() {
  next_.clear();
  if (families_.empty()) {
    return;
  }
  const std::uint64_t wanted =
      std::min<std::uint64_t>(Remaining(), natives_ * std::uint64_t{kGrowthPercent} / 100);
  const auto perMille = static_cast<unsigned>(
      std::clamp<std::uint64_t>(wanted * 1000 / (8 * families_.size()), 20, 800));
  for (GenFamily& family : families_) {
    const int count = rng_.Successes(8, perMille);
    // Children stop when the wife turns 44 or at kLastYear, and in a family followed by a
    // remarriage two years before that marriage.
    int limit = std::min(GenText::kLastYear, family.wifeBirth + 44);
    if (family.followUp != 0) {
      limit = std::min(limit, family.followYear - 2);
    }
    int year = family.year + rng_.Range(0, 2);
    for (int c = 0; c < count && year <= limit && Remaining() > 0; ++c) {
      const std::uint16_t place = rng_.Chance(750) ? family.place : PickPlace(rng_, 20);
      // No other AddPerson runs between one family's children, so their ids are firstChild,
      // firstChild+1, and so on. RecordWriter::Family writes its CHIL lines from exactly that run.
      const std::size_t child = AddPerson(next_, rng_.Chance(500) ? 'M' : 'F', year,
                                          family.husbandSurname, place, family.id);
      family.firstChild = family.children == 0 ? next_[child].id : family.firstChild;
      ++family.children;
      family.lastChildYear = Year(year);
      year += rng_.Range(1, 3);
    }
  }
}

void PopulationGenerator::WriteGeneration(RecordWriter& writer) {
  // Each person is written with the families of their own generation, which hold their spouses,
  // and with those of the previous generation, which hold their birth family.
  const GenFamilies own{&families_, familiesFirst_};
  const GenFamilies parents{&parentFamilies_, parentFamiliesFirst_};
  for (const GenPerson& person : pool_) {
    writer.Person(person, own, parents);
  }
  for (const GenFamily& family : families_) {
    writer.Family(family);
  }
  // This generation's families become the next generation's birth families and its children become
  // the pool. families_ then holds the old parents until the next FormMarriages clears it.
  parentFamilies_.swap(families_);
  parentFamiliesFirst_ = familiesFirst_;
  pool_.swap(next_);
  next_.clear();
}

} // namespace kx::gen
