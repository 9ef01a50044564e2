/*
 * Writes the generator's variable GEDCOM values: dates in many forms, places in several spellings,
 * long text split into CONC and CONT lines, citations, pages and _UID values. Every choice is
 * drawn from the shared GenRandom, so the output depends on the order of calls as well as on the
 * seed. Note and InlineCitation build their text in the single scratch_ string through Compose,
 * and they write it out before any later call clears that string.
 */
#include "GenText.h"

#include "GenTables.h"

#include <algorithm>

namespace kx::gen {

namespace {

// The longest piece of a value, in characters, that Continued puts on one line.
constexpr std::size_t kWrapAt = 72;

// Length of the next piece of `text` for a CONC split: at most kWrapAt and,
// unless the rest fits, ending where neither side of the cut is a blank.
std::size_t PieceLength(std::string_view text) {
  if (text.size() <= kWrapAt) {
    return text.size();
  }
  std::size_t cut = kWrapAt;
  // Steps back from 72 while the cut would leave a blank at the end of this piece or at the start
  // of the next, so pieces split inside a word.
  while (cut > 1 && (text[cut - 1] == ' ' || text[cut] == ' ')) {
    --cut;
  }
  // If every position down to 1 touches a blank, the cut falls back to the full 72 characters,
  // blanks or not.
  return cut > 1 ? cut : kWrapAt;
}

} // namespace

// Sources and notes are clamped to at least 1, so neither PickNote nor PickSource ever calls
// Below(0).
GenText::GenText(GedcomSink& out, GenRandom& rng, std::uint32_t sources, std::uint32_t notes)
    : out_(out), rng_(rng), sources_(std::max<std::uint32_t>(sources, 1)),
      notes_(std::max<std::uint32_t>(notes, 1)) {
  scratch_.reserve(1024);
}

void GenText::Date(int level, int year) {
  const unsigned form = rng_.Below(100);
  // Forms 0 to 49 are exact dates. The remaining ranges are: 50 to 61 month and year, 62 to 75
  // year alone, 76 to 85 ABT, 86 to 88 BEF, 89 to 90 AFT, 91 to 94 BET, 95 to 96 EST or CAL, and
  // 97 to 99 a numeric date.
  if (form < 50) {
    ExactDate(level, year);
    return;
  }
  out_.Start(level, "DATE").Put(' ');
  if (form < 62) {
    out_.Put(rng_.Pick(Months())).Put(' ');
  } else if (form < 76) {
    // the year alone
  } else if (form < 86) {
    out_.Put("ABT ");
  } else if (form < 89) {
    out_.Put("BEF ");
  } else if (form < 91) {
    out_.Put("AFT ");
  } else if (form < 95 && year + 4 <= kLastYear) {
    out_.Put("BET ").Number(static_cast<unsigned>(year - 1)).Put(" AND ");
    year += rng_.Range(1, 4);
  } else if (form < 97) {
    out_.Put(form % 2 == 0 ? "EST " : "CAL ");
  } else {
    out_.Number(static_cast<unsigned>(rng_.Range(1, 28))).Put('/');
    out_.Number(static_cast<unsigned>(rng_.Range(1, 12))).Put('/');
  }
  // Every branch ends here with the year, which the BET branch has already raised to its later
  // bound.
  out_.Number(static_cast<unsigned>(year)).End();
}

void GenText::ExactDate(int level, int year) {
  out_.Start(level, "DATE").Put(' ').Number(static_cast<unsigned>(rng_.Range(1, 28))).Put(' ');
  out_.Put(rng_.Pick(Months())).Put(' ').Number(static_cast<unsigned>(year)).End();
}

void GenText::Place(int level, std::uint16_t place) {
  out_.Start(level, "PLAC").Put(' ');
  PutPlace(place);
  out_.End();
}

void GenText::PutPlace(std::uint16_t place) {
  const GenPlace& p = Places()[place];
  const GenRegion& r = Regions()[p.region];
  if (r.northAmerican) {
    PutNorthAmericanPlace(place);
    return;
  }
  // European forms: 0 to 4 give city, county, country; 5 to 8 give city, country; 9 gives city,
  // county.
  const unsigned form = rng_.Below(10);
  out_.Put(p.city);
  if (form < 5 || form == 9) {
    out_.Put(", ").Put(p.county);
  }
  if (form < 9) {
    out_.Put(", ").Put(r.country);
  }
}

void GenText::PutNorthAmericanPlace(std::uint16_t place) {
  const GenPlace& p = Places()[place];
  const GenRegion& r = Regions()[p.region];
  // Uses chances of 30, 8, 16, 22, 10, 8 and 3 in a hundred for the regular writings, and single
  // values 97, 98 and 99 for forms with missing blanks, a leading comma or an empty field.
  const unsigned form = rng_.Below(100);
  if (form < 30) {
    out_.Put(p.city).Put(", ").Put(p.county).Put(", ").Put(r.full);
  } else if (form < 38) {
    out_.Put(p.city).Put(", ").Put(p.county).Put(", ").Put(r.full).Put(", ").Put(r.country);
  } else if (form < 54) {
    out_.Put(p.city).Put(", ").Put(p.county).Put(" Co., ").Put(r.code);
  } else if (form < 76) {
    out_.Put(p.city).Put(", ").Put(r.code);
  } else if (form < 86) {
    out_.Put(p.city).Put(", ").Put(p.county).Put(", ").Put(r.old);
  } else if (form < 94) {
    out_.Put(p.city).Put(", ").Put(r.full);
  } else if (form < 97) {
    out_.Put(p.county).Put(" County, ").Put(r.full);
  } else if (form == 97) {
    out_.Put(p.city).Put(',').Put(p.county).Put(',').Put(r.code);
  } else if (form == 98) {
    out_.Put(", ").Put(p.city).Put(", ").Put(p.county).Put(", ").Put(r.full);
  } else {
    out_.Put(p.city).Put(",, ").Put(p.county).Put(" ,").Put(r.old);
  }
}

// The very first piece goes on the tag line. The first piece of each later paragraph goes on a
// CONT line and any further pieces on CONC lines. Because the do-while runs at least once, an
// empty paragraph still writes a bare line: a\n\nb gives tag a, CONT, CONT b.
void GenText::Continued(int level, std::string_view tag, std::string_view text) {
  bool first = true;
  while (true) {
    const std::size_t newline = text.find('\n');
    std::string_view paragraph = text.substr(0, newline);
    bool paragraphStart = true;
    do {
      const std::size_t length = PieceLength(paragraph);
      if (first) {
        out_.Start(level, tag);
      } else {
        out_.Start(level + 1, paragraphStart ? "CONT" : "CONC");
      }
      if (length > 0) {
        out_.Put(' ').Put(paragraph.substr(0, length));
      }
      out_.End();
      paragraph.remove_prefix(length);
      first = false;
      paragraphStart = false;
    } while (!paragraph.empty());
    if (newline == std::string_view::npos) {
      return;
    }
    text.remove_prefix(newline + 1);
  }
}

void GenText::Compose(std::string& into, std::string_view pattern, const TextSubject& about) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A $ at the end of the pattern, or one followed by a letter other than G, S, Y or C, is
    // copied as written. The text is appended to into, not put in its place.
    if (pattern[i] != '$' || i + 1 == pattern.size()) {
      into.push_back(pattern[i]);
      continue;
    }
    switch (pattern[++i]) {
    case 'G':
      into.append(about.given);
      break;
    case 'S':
      into.append(about.surname);
      break;
    case 'Y':
      into.append(std::to_string(about.year));
      break;
    case 'C':
      into.append(Places()[about.place].city);
      break;
    default:
      into.push_back('$');
      into.push_back(pattern[i]);
    }
  }
}

void GenText::Note(int level, const TextSubject& about, int sentences) {
  scratch_.clear();
  for (int i = 0; i < sentences; ++i) {
    if (i > 0) {
      // Sentences are joined by a blank, or by a newline on Chance(250), which Continued turns
      // into a CONT line.
      scratch_.push_back(rng_.Chance(250) ? '\n' : ' ');
    }
    Compose(scratch_, rng_.Pick(NoteSentences()), about);
  }
  Continued(level, "NOTE", scratch_);
}

std::uint32_t GenText::PickSource() {
  // A few sources (the censuses, the big county registers) are cited far
  // more often than the rest, as in real files.
  return 1 + rng_.Below(1 + rng_.Below(sources_));
}

void GenText::Citation(int level, const TextSubject& about) {
  out_.PointerLine(level, "SOUR", 'S', PickSource());
  Page(level + 1);
  if (rng_.Chance(800)) {
    out_.Start(level + 1, "QUAY").Put(' ').Number(rng_.Below(4)).End();
  }
  if (rng_.Chance(30)) {
    out_.Line(level + 1, "TEXT", rng_.Pick(CitationTexts()));
  }
  if (rng_.Chance(10)) {
    Note(level + 1, about, 1);
  }
}

void GenText::InlineCitation(int level, const TextSubject& about) {
  scratch_.clear();
  Compose(scratch_, rng_.Pick(InlineSourceTitles()), about);
  out_.Line(level, "SOUR", scratch_);
  if (rng_.Chance(300)) {
    out_.Line(level + 1, "TEXT", rng_.Pick(CitationTexts()));
  }
}

void GenText::Page(int level) {
  out_.Start(level, "PAGE").Put(' ');
  // Case 5, the default, writes the reel and frame form.
  switch (rng_.Below(6)) {
  case 0:
    out_.Put("Vol. ").Number(rng_.Range(1, 90)).Put(", p. ").Number(rng_.Range(1, 600));
    break;
  case 1:
    out_.Put("p. ").Number(rng_.Range(1, 900));
    break;
  case 2:
    out_.Put("ED ").Number(rng_.Range(1, 400)).Put(", sheet ").Number(rng_.Range(1, 40));
    out_.Put(", line ").Number(rng_.Range(1, 50));
    break;
  case 3:
    out_.Put("Book ").Put(static_cast<char>('A' + rng_.Below(26)));
    out_.Put(", folio ").Number(rng_.Range(1, 300));
    break;
  case 4:
    out_.Put("entry ").Number(rng_.Range(1, 5000));
    break;
  default:
    out_.Put("Reel ").Number(rng_.Range(1, 120)).Put(", frame ").Number(rng_.Range(1, 2000));
  }
  out_.End();
}

void GenText::Uid(int level) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out_.Start(level, "_UID").Put(' ');
  // Writes 32 hex digits from two Bits() draws, lowest nibble first.
  for (int half = 0; half < 2; ++half) {
    std::uint64_t bits = rng_.Bits();
    for (int i = 0; i < 16; ++i) {
      out_.Put(kHex[bits & 15]);
      bits >>= 4;
    }
  }
  out_.End();
}

} // namespace kx::gen
