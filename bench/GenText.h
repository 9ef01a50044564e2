// GenText: writes the varied values of the generated file (dates in several
// forms, places written in several ways, wrapped notes, citations) through a
// GedcomSink. Holds references to the sink and the random source, and one
// scratch string reused for every text it composes. Not thread-safe.

#pragma once

#include "GedcomSink.h"
#include "GenRandom.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::gen {

// Who a composed text is about: fills $G, $S, $Y and $C.
struct TextSubject {
  const char* given = "";
  const char* surname = "";
  int year = 1850;
  std::uint16_t place = 0;
};

class GenText {
public:
  // The latest year any date may carry.
  static constexpr int kLastYear = 2020;

  GenText(GedcomSink& out, GenRandom& rng, std::uint32_t sources, std::uint32_t notes);

  // "level DATE ...": mostly exact, sometimes a month, a year, ABT, BEF,
  // AFT, BET ... AND ..., EST, CAL or a numeric d/m/yyyy date.
  void Date(int level, int year);
  void ExactDate(int level, int year);
  // "level PLAC ..." in one of several writings of the place.
  void Place(int level, std::uint16_t place);
  void PutPlace(std::uint16_t place);

  // Writes `text` as "level tag text" with CONC lines (split inside words,
  // never at a blank) and CONT lines (at each '\n') one level deeper.
  void Continued(int level, std::string_view tag, std::string_view text);
  // An inline note of `sentences` sentences.
  void Note(int level, const TextSubject& about, int sentences);
  void NotePointer(int level) { out_.PointerLine(level, "NOTE", 'N', PickNote()); }
  // "level SOUR @Sn@" with PAGE, mostly QUAY, sometimes TEXT or NOTE.
  void Citation(int level, const TextSubject& about);
  // "level SOUR <title>" without a pointer; titles repeat across people.
  void InlineCitation(int level, const TextSubject& about);
  void Page(int level);
  void Uid(int level);

  // Fills the $ placeholders of `pattern` into `into`.
  void Compose(std::string& into, std::string_view pattern, const TextSubject& about);

  std::uint32_t PickSource();
  std::uint32_t PickNote() { return 1 + rng_.Below(notes_); }
  std::uint32_t Sources() const { return sources_; }

private:
  void PutNorthAmericanPlace(std::uint16_t place);

  GedcomSink& out_;
  GenRandom& rng_;
  std::uint32_t sources_;
  std::uint32_t notes_;
  std::string scratch_;
};

} // namespace kx::gen
