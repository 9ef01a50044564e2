// RecordWriter: writes one INDI or FAM record of the generated population.
// Holds references to the sink, the random source and the text writer; the
// caller passes the families a person belongs to. Not thread-safe.

#pragma once

#include "GedcomSink.h"
#include "GenRandom.h"
#include "GenRecords.h"
#include "GenText.h"

namespace kx::gen {

class RecordWriter {
public:
  RecordWriter(GedcomSink& out, GenRandom& rng, GenText& text)
      : out_(out), rng_(rng), text_(text) {}

  // `own` holds the person's spouse families, `parents` the family they were born in.
  void Person(const GenPerson& person, const GenFamilies& own, const GenFamilies& parents);
  void Family(const GenFamily& family);

private:
  struct Life {
    int birthYear = 0;
    int lastYear = 0;  // latest marriage or child birth
    int deathYear = 0; // 0 = still living
    std::uint16_t homePlace = 0;
    const GenFamily* first = nullptr;
  };

  Life LifeOf(const GenPerson& person, const GenFamilies& own);
  void Name(const GenPerson& person, const TextSubject& about);
  void Birth(const GenPerson& person, const TextSubject& about);
  void Adult(const GenPerson& person, const Life& life, const TextSubject& about);
  void Death(const Life& life, const TextSubject& about);
  void Adoption(const GenPerson& person, const GenFamilies& parents);
  void Attachment(const TextSubject& about);
  void Change();
  void Residence(int year, std::uint16_t place, const TextSubject& about);
  // `year`, or for an event that would fall after `until` a year shortly before it.
  int NoLaterThan(int year, int until, int birthYear);

  GedcomSink& out_;
  GenRandom& rng_;
  GenText& text_;
};

} // namespace kx::gen
