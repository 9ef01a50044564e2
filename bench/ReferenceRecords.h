// ReferenceRecords: the records of the generated file that are not people or
// families: header, submitter, repositories, level-0 sources and notes, and
// the trailer. Holds references to its collaborators. Not thread-safe.

#pragma once

#include "GedcomSink.h"
#include "GenRandom.h"
#include "GenText.h"

#include <cstdint>
#include <string>

namespace kx::gen {

class ReferenceRecords {
public:
  ReferenceRecords(GedcomSink& out, GenRandom& rng, GenText& text)
      : out_(out), rng_(rng), text_(text) {}

  void Header(std::uint32_t people, std::uint64_t seed);
  void Repositories(std::uint32_t count);
  // Sources cite repositories 1..repositories.
  void Sources(std::uint32_t count, std::uint32_t repositories);
  void Notes(std::uint32_t count);
  void Trailer() { out_.Line(0, "TRLR"); }

private:
  void Source(std::uint32_t id, std::uint32_t repositories);
  void CensusSource(const TextSubject& about);
  void BibleSource(const TextSubject& about);
  void RegisterSource(const TextSubject& about);
  void TextOnlySource(const TextSubject& about);
  TextSubject RandomSubject();

  GedcomSink& out_;
  GenRandom& rng_;
  GenText& text_;
  std::string line_;
};

} // namespace kx::gen
