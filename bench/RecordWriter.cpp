/*
 * Writes one INDI or FAM record per call, drawing names, optional events and extra lines from rng_
 * and passing dates, places, notes and citations to text_. Person first works out a life (death
 * year, home place, first marriage) from the person's spouse families. It then writes name, birth,
 * adult events, death, adoption and family links, in that order, all from the same random stream.
 * Family writes spouse and child pointers from the ids the generator keeps consecutive.
 */
#include "RecordWriter.h"

#include "GenTables.h"

#include <algorithm>

namespace kx::gen {

namespace {

constexpr const char* kSuffixes[] = {"Jr.", "Sr.", "III"};
constexpr const char* kPrefixes[] = {"Rev.", "Dr.", "Capt.", "Col."};
constexpr const char* kAliasSurnames[] = {"Smyth", "Hoffman", "Meyers", "McDonald", "Clarke"};

bool IsEuropean(std::uint16_t place) {
  // Places at or after FirstEuropeanPlace() count as European.
  return place >= FirstEuropeanPlace();
}

} // namespace

void RecordWriter::Person(const GenPerson& person, const GenFamilies& own,
                          const GenFamilies& parents) {
  TextSubject about;
  about.given = person.sex == 'M' ? rng_.Pick(MaleGivenNames()) : rng_.Pick(FemaleGivenNames());
  about.surname = Surnames()[person.surname];
  about.place = person.place;
  const Life life = LifeOf(person, own);
  // Notes and citation texts speak of the person's adult years.
  about.year = std::min(life.deathYear != 0 ? life.deathYear : GenText::kLastYear,
                        person.birthYear + rng_.Range(18, 45));

  out_.Record('I', person.id, "INDI");
  Name(person, about);
  out_.Start(1, "SEX").Put(' ').Put(person.sex).End();
  if (rng_.Chance(120)) {
    text_.Uid(1);
    if (rng_.Chance(250)) {
      // lines beneath a custom tag, which readers must pass over with it
      text_.ExactDate(2, rng_.Range(1995, GenText::kLastYear));
      out_.Start(2, "SOUR").Put(" Imported from ").Put(rng_.Pick(Programs())).End();
    }
  }
  // A married name goes only to women whose first husband's surname differs from their own.
  if (person.sex == 'F' && life.first != nullptr && rng_.Chance(600) &&
      life.first->husbandSurname != person.surname) {
    out_.Line(1, "_MARNM", Surnames()[life.first->husbandSurname]);
  }
  Birth(person, about);
  // Adult events are skipped for people who died before 16; living people get them.
  if (life.deathYear == 0 || life.deathYear - person.birthYear >= 16) {
    Adult(person, life, about);
  }
  if (life.deathYear != 0) {
    Death(life, about);
  }
  Adoption(person, parents);
  if (person.parentFamily != 0) {
    // This links the birth family. Founders and incoming spouses have parentFamily 0 and get no
    // link.
    out_.PointerLine(1, "FAMC", 'F', person.parentFamily);
    if (rng_.Chance(250)) {
      out_.Line(2, "PEDI", "birth");
    }
  }
  // The two slots hold up to two spouse families; an empty slot is 0.
  for (std::uint32_t family : person.families) {
    if (family != 0) {
      out_.PointerLine(1, "FAMS", 'F', family);
    }
  }
  if (rng_.Chance(80)) {
    text_.Note(1, about, rng_.Range(1, 3));
  }
  if (rng_.Chance(60)) {
    text_.NotePointer(1);
  }
  if (rng_.Chance(120)) {
    text_.Citation(1, about);
  }
  if (rng_.Chance(20)) {
    Attachment(about);
  }
  if (rng_.Chance(120)) {
    Change();
  }
}

RecordWriter::Life RecordWriter::LifeOf(const GenPerson& person, const GenFamilies& own) {
  Life life;
  life.birthYear = person.birthYear;
  life.lastYear = person.birthYear;
  life.homePlace = person.place;
  // Only families found in `own`, this generation's families, count. Each one raises lastYear to
  // its marriage or last child year, and its place becomes the home place, so a second marriage's
  // place wins.
  for (std::uint32_t id : person.families) {
    if (const GenFamily* family = own.Find(id)) {
      life.first = life.first != nullptr ? life.first : family;
      life.lastYear = std::max<int>({life.lastYear, family->year, family->lastChildYear});
      life.homePlace = family->place;
    }
  }
  int death;
  // deathBy is set when this person's spouse remarried after their death. A never-married person
  // may die as a child, aged 0 to 12. Anyone else lives at least 30 years and past their last
  // marriage or child: born 1800 with draws 20 and 10, and lastYear 1855, gives max(1860, 1855) =
  // 1860.
  if (person.deathBy != 0) {
    death = person.deathBy;
  } else if (life.first == nullptr && rng_.Chance(120)) {
    death = person.birthYear + rng_.Range(0, 12);
  } else {
    death = std::max(person.birthYear + 30 + rng_.Range(0, 35) + rng_.Range(0, 30),
                     life.lastYear + rng_.Range(0, 10));
  }
  // A death after kLastYear leaves the person living (0), which suppresses DEAT.
  life.deathYear = death > GenText::kLastYear ? 0 : death;
  return life;
}

void RecordWriter::Name(const GenPerson& person, const TextSubject& about) {
  const char* second = nullptr;
  // The second given name and the suffix are drawn before output so that the GIVN and NSFX lines
  // repeat the same values.
  if (rng_.Chance(350)) {
    second = person.sex == 'M' ? rng_.Pick(MaleGivenNames()) : rng_.Pick(FemaleGivenNames());
  }
  const char* suffix =
      person.sex == 'M' && rng_.Chance(15) ? rng_.Pick(std::span(kSuffixes)) : nullptr;
  out_.Start(1, "NAME").Put(' ').Put(about.given);
  if (second != nullptr) {
    out_.Put(' ').Put(second);
  }
  out_.Put(" /").Put(about.surname).Put('/');
  if (suffix != nullptr) {
    out_.Put(' ').Put(suffix);
  }
  out_.End();
  if (rng_.Chance(15)) {
    out_.Line(2, "NPFX", rng_.Pick(std::span(kPrefixes)));
  }
  if (rng_.Chance(700)) {
    out_.Start(2, "GIVN").Put(' ').Put(about.given);
    if (second != nullptr) {
      out_.Put(' ').Put(second);
    }
    out_.End();
    out_.Line(2, "SURN", about.surname);
  }
  if (suffix != nullptr) {
    out_.Line(2, "NSFX", suffix);
  }
  if (rng_.Chance(40)) {
    out_.Line(2, "NICK", rng_.Pick(Nicknames()));
  }
  if (rng_.Chance(40)) {
    text_.Citation(2, about);
  }
  if (rng_.Chance(20)) {
    // This is an alias NAME with one of the fixed alias surnames, typed aka.
    out_.Start(1, "NAME").Put(' ').Put(about.given).Put(" /");
    out_.Put(rng_.Pick(std::span(kAliasSurnames))).Put('/').End();
    out_.Line(2, "TYPE", "aka");
  }
}

void RecordWriter::Birth(const GenPerson& person, const TextSubject& about) {
  out_.Line(1, "BIRT");
  if (rng_.Chance(970)) {
    text_.Date(2, person.birthYear);
  }
  if (rng_.Chance(920)) {
    text_.Place(2, person.place);
  }
  if (rng_.Chance(450)) {
    text_.Citation(2, about);
  } else if (rng_.Chance(30)) {
    text_.InlineCitation(2, about);
  }
  if (rng_.Chance(300)) {
    // The christening is dated in the birth year, at an optional church before the birth place.
    out_.Line(1, "CHR");
    text_.ExactDate(2, person.birthYear);
    out_.Start(2, "PLAC").Put(' ');
    if (rng_.Chance(300)) {
      out_.Put(rng_.Pick(Churches())).Put(", ");
    }
    text_.PutPlace(person.place);
    out_.End();
  }
}

void RecordWriter::Adult(const GenPerson& person, const Life& life, const TextSubject& about) {
  const int until = life.deathYear != 0 ? life.deathYear : GenText::kLastYear;
  const int birth = person.birthYear;
  // Immigration is written only for someone born at a European place whose home place is not
  // European, and only if they lived past 16.
  if (IsEuropean(person.place) && !IsEuropean(life.homePlace) && birth + 16 < until) {
    out_.Line(1, "IMMI");
    text_.Date(2, NoLaterThan(birth + rng_.Range(16, 30), until, birth));
    text_.Place(2, life.homePlace);
  }
  // Men get an occupation more often than women.
  if (rng_.Chance(person.sex == 'M' ? 650 : 300)) {
    out_.Line(1, "OCCU", rng_.Pick(Occupations()));
    if (rng_.Chance(400)) {
      text_.Date(2, NoLaterThan(birth + rng_.Range(20, 50), until, birth));
      text_.Place(2, life.homePlace);
    }
  }
  if (rng_.Chance(500)) {
    Residence(NoLaterThan(birth + rng_.Range(5, 60), until, birth), life.homePlace, about);
  }
  if (rng_.Chance(100)) {
    out_.Line(1, "CENS");
    text_.Date(2, NoLaterThan(birth + rng_.Range(1, 60), until, birth));
    text_.Place(2, life.homePlace);
    text_.Citation(2, about);
  }
  if (person.sex == 'M' && rng_.Chance(40)) {
    out_.Line(1, "EVEN", rng_.Pick(MilitaryUnits()));
    out_.Line(2, "TYPE", "Military Service");
    text_.Date(2, NoLaterThan(birth + rng_.Range(18, 30), until, birth));
  }
}

int RecordWriter::NoLaterThan(int year, int until, int birthYear) {
  // Example: year 1900, until 1880, birth 1850 gives 1880 minus 0 to 8, but never before 1850.
  if (year <= until) {
    return year;
  }
  return std::max(birthYear, until - rng_.Range(0, 8));
}

void RecordWriter::Residence(int year, std::uint16_t place, const TextSubject& about) {
  out_.Line(1, "RESI");
  text_.Date(2, year);
  text_.Place(2, place);
  if (rng_.Chance(300)) {
    text_.Citation(2, about);
  }
}

void RecordWriter::Death(const Life& life, const TextSubject& about) {
  out_.Line(1, "DEAT");
  if (rng_.Chance(900)) {
    text_.Date(2, life.deathYear);
  }
  if (rng_.Chance(850)) {
    text_.Place(2, life.homePlace);
  }
  if (rng_.Chance(400)) {
    // Age at death in whole years: born 1800 and died 1860 gives 60y.
    out_.Start(2, "AGE").Put(' ').Number(static_cast<unsigned>(life.deathYear - life.birthYear));
    out_.Put('y').End();
  }
  if (rng_.Chance(120)) {
    out_.Line(2, "CAUS", rng_.Pick(CausesOfDeath()));
  }
  if (rng_.Chance(350)) {
    text_.Citation(2, about);
  } else if (rng_.Chance(30)) {
    text_.InlineCitation(2, about);
  }
  if (rng_.Chance(500)) {
    out_.Line(1, "BURI");
    if (rng_.Chance(400)) {
      text_.ExactDate(2, life.deathYear);
    }
    out_.Start(2, "PLAC").Put(' ');
    if (rng_.Chance(450)) {
      out_.Put(rng_.Pick(Cemeteries())).Put(", ");
    }
    text_.PutPlace(life.homePlace);
    out_.End();
  }
  // A will is written only for people over 20 at death, dated up to five years before it.
  if (rng_.Chance(50) && life.deathYear > life.birthYear + 20) {
    out_.Line(1, "WILL");
    text_.Date(2, life.deathYear - rng_.Range(0, 5));
    text_.Place(2, life.homePlace);
  }
}

void RecordWriter::Adoption(const GenPerson& person, const GenFamilies& parents) {
  // A child of a first marriage adopted by the step-parent of the later one.
  const GenFamily* born = parents.Find(person.parentFamily);
  // This needs a birth family from the previous generation that was followed by a remarriage. The
  // pointer names that follow-up family and the adopting side the generator recorded.
  if (born == nullptr || born->followUp == 0 || !rng_.Chance(200)) {
    return;
  }
  out_.Line(1, "ADOP");
  // The adoption date is held at kLastYear at most.
  text_.Date(2, std::min<int>(GenText::kLastYear, born->followYear + rng_.Range(0, 3)));
  out_.PointerLine(2, "FAMC", 'F', born->followUp);
  out_.Line(3, "ADOP", born->adopter == 'H' ? "HUSB" : "WIFE");
}

void RecordWriter::Attachment(const TextSubject& about) {
  out_.Line(1, "OBJE");
  const char* extension = rng_.Pick(FileExtensions());
  out_.Start(2, "FILE").Put(" media/").Put(about.surname).Put('_');
  // The file name is the surname plus a random number below 100000 and the drawn extension, also
  // repeated as FORM.
  out_.Number(rng_.Below(100000)).Put('.').Put(extension).End();
  out_.Line(3, "FORM", extension);
  out_.Start(2, "TITL").Put(' ').Put(about.given).Put(' ').Put(about.surname).End();
  if (rng_.Chance(300)) {
    out_.Line(2, "_PRIM", "Y");
  }
}

void RecordWriter::Change() {
  out_.Line(1, "CHAN");
  text_.ExactDate(2, rng_.Range(1998, GenText::kLastYear));
  out_.Start(3, "TIME").Put(' ');
  // Each part is written as two digits with colons between: 7, 5 and 30 give 07:05:30.
  const int parts[] = {rng_.Range(0, 23), rng_.Range(0, 59), rng_.Range(0, 59)};
  for (int i = 0; i < 3; ++i) {
    out_.Put(i > 0 ? ":" : "").Put(static_cast<char>('0' + parts[i] / 10));
    out_.Put(static_cast<char>('0' + parts[i] % 10));
  }
  out_.End();
}

void RecordWriter::Family(const GenFamily& family) {
  TextSubject about;
  // The text subject for a family uses a random male given name with the husband's surname.
  about.given = rng_.Pick(MaleGivenNames());
  about.surname = Surnames()[family.husbandSurname];
  about.year = family.year;
  about.place = family.place;

  out_.Record('F', family.id, "FAM");
  out_.PointerLine(1, "HUSB", 'I', family.husband);
  out_.PointerLine(1, "WIFE", 'I', family.wife);
  if (rng_.Chance(50)) {
    text_.Uid(1);
  }
  if (rng_.Chance(950)) {
    out_.Line(1, "MARR");
    if (rng_.Chance(920)) {
      text_.Date(2, family.year);
    }
    if (rng_.Chance(850)) {
      text_.Place(2, family.place);
    }
    if (rng_.Chance(300)) {
      text_.Citation(2, about);
    } else if (rng_.Chance(30)) {
      text_.InlineCitation(2, about);
    }
  }
  // A divorce is dated a year before the follow-up marriage; a divorced first spouse gets no death
  // year from Remarry.
  if (family.divorced) {
    out_.Line(1, "DIV");
    text_.Date(2, family.followYear - 1);
    if (rng_.Chance(500)) {
      text_.Place(2, family.place);
    }
  }
  if (rng_.Chance(60)) {
    Residence(std::min<int>(GenText::kLastYear, family.year + rng_.Range(1, 15)), family.place,
              about);
  }
  // Child ids run consecutively from firstChild, as AddChildren created them.
  for (std::uint32_t i = 0; i < family.children; ++i) {
    out_.PointerLine(1, "CHIL", 'I', family.firstChild + i);
  }
  if (rng_.Chance(50)) {
    text_.Note(1, about, rng_.Range(1, 3));
  }
  if (rng_.Chance(20)) {
    text_.NotePointer(1);
  }
  if (rng_.Chance(60)) {
    text_.Citation(1, about);
  }
}

} // namespace kx::gen
