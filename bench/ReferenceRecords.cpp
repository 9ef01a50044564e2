/*
 * Writes the records that are neither people nor families: the header and submitter before the
 * people, then repositories, sources and notes after them, with ids starting at 1 in each kind.
 * Each source takes one of four shapes from a draw of 0 to 99 and may point to a repository.
 * Source and note texts are built by text_ from fixed templates and a random subject. line_ is a
 * reused buffer, cleared or reassigned before each text.
 */
#include "ReferenceRecords.h"

#include "GenTables.h"

namespace kx::gen {

void ReferenceRecords::Header(std::uint32_t people, std::uint64_t seed) {
  out_.Line(0, "HEAD");
  out_.Line(1, "SOUR", "KINVEX_GEN");
  out_.Line(2, "VERS", "1.0");
  out_.Line(2, "NAME", "Kinvex benchmark file generator");
  out_.Line(1, "DEST", "ANY");
  // A fixed date: the same arguments must give the same bytes on any day.
  out_.Line(1, "DATE", "1 JAN 2024");
  out_.PointerLine(1, "SUBM", 'U', 1);
  out_.Line(1, "GEDC");
  out_.Line(2, "VERS", "5.5.1");
  out_.Line(2, "FORM", "LINEAGE-LINKED");
  out_.Line(1, "CHAR", "ASCII");
  out_.Line(1, "LANG", "English");
  // The header note records the person count and seed the file was generated with.
  out_.Start(1, "NOTE").Put(" Invented population of ").Number(people).Put(" people, seed ");
  out_.Number(seed).Put('.').End();
  out_.Record('U', 1, "SUBM");
  out_.Line(1, "NAME", "Kinvex benchmark generator");
}

void ReferenceRecords::Repositories(std::uint32_t count) {
  // Repository ids run from 1 to count, the same range Source draws its REPO pointers from.
  for (std::uint32_t id = 1; id <= count; ++id) {
    const GenPlace& place = Places()[PickPlace(rng_, 0)];
    const GenRegion& region = Regions()[place.region];
    out_.Record('R', id, "REPO");
    out_.Start(1, "NAME")
        .Put(' ')
        .Put(place.county)
        .Put(' ')
        .Put(rng_.Pick(kx::gen::Repositories()))
        .End();
    out_.Start(1, "ADDR").Put(' ').Put(place.city).Put(", ").Put(region.full).End();
  }
}

TextSubject ReferenceRecords::RandomSubject() {
  TextSubject about;
  about.given = rng_.Pick(MaleGivenNames());
  about.surname = rng_.Pick(Surnames());
  // Subjects of sources and notes get a year from 1700 to 1950.
  about.year = rng_.Range(1700, 1950);
  about.place = PickPlace(rng_, 100);
  return about;
}

void ReferenceRecords::Sources(std::uint32_t count, std::uint32_t repositories) {
  for (std::uint32_t id = 1; id <= count; ++id) {
    Source(id, repositories);
  }
}

void ReferenceRecords::Source(std::uint32_t id, std::uint32_t repositories) {
  const TextSubject about = RandomSubject();
  out_.Record('S', id, "SOUR");
  // Kinds 0 to 24 give a census only at North American places; at any other place they fall to the
  // Bible branch, as do 25 to 34. Kinds 35 to 37 give text only and the rest give registers: kind
  // 12 at a place outside North America writes a Bible source.
  const unsigned kind = rng_.Below(100);
  if (kind < 25 && Regions()[Places()[about.place].region].northAmerican) {
    CensusSource(about);
  } else if (kind < 35) {
    BibleSource(about);
  } else if (kind < 38) {
    TextOnlySource(about);
  } else {
    RegisterSource(about);
  }
  // Skipped when there are no repositories, so no pointer is drawn from an empty range.
  if (repositories > 0 && rng_.Chance(750)) {
    out_.PointerLine(1, "REPO", 'R', 1 + rng_.Below(repositories));
    if (rng_.Chance(300)) {
      out_.Start(2, "CALN").Put(" Film ").Number(rng_.Range(100000, 2999999)).End();
    }
  }
  if (rng_.Chance(100)) {
    text_.Note(1, about, rng_.Range(1, 2));
  } else if (rng_.Chance(40)) {
    text_.NotePointer(1);
  }
}

void ReferenceRecords::CensusSource(const TextSubject& about) {
  const GenPlace& place = Places()[about.place];
  const GenRegion& region = Regions()[place.region];
  // A region whose country starts with 'C' gets the Canadian wording.
  const bool canada = region.country[0] == 'C';
  // Census years run from 1790 to 1940 in steps of ten; Canadian titles add one, so 1850 becomes
  // 1851.
  const int decade = 1790 + 10 * rng_.Range(0, 15);
  out_.Start(1, "TITL").Put(' ').Number(static_cast<unsigned>(decade + (canada ? 1 : 0)));
  out_.Put(canada ? " Census of Canada, " : " United States Census, ").Put(place.county);
  out_.Put(" County, ").Put(region.full).End();
  out_.Line(1, "AUTH", canada ? "Library and Archives Canada" : "United States Census Office");
  out_.Line(1, "PUBL",
            canada ? "Ottawa: microfilm" : "Washington, D.C.: National Archives, microfilm");
  if (rng_.Chance(500)) {
    out_.Start(1, "ABBR").Put(' ').Number(static_cast<unsigned>(decade)).Put(" census, ");
    out_.Put(place.county).End();
  }
}

void ReferenceRecords::BibleSource(const TextSubject& about) {
  out_.Start(1, "TITL").Put(' ').Put(about.surname).Put(" Family Bible").End();
  out_.Start(1, "AUTH").Put(' ').Put(about.given).Put(' ').Put(about.surname).End();
  out_.Start(1, "PUBL").Put(" New York: American Bible Society, ").Number(about.year).End();
  line_.clear();
  text_.Compose(line_,
                "Family record pages kept by $G $S and his descendants from $Y.\n"
                "Births, marriages and deaths in several hands; some entries in German.",
                about);
  text_.Continued(1, "TEXT", line_);
}

void ReferenceRecords::RegisterSource(const TextSubject& about) {
  const GenPlace& place = Places()[about.place];
  const GenRegion& region = Regions()[place.region];
  const char* type = rng_.Pick(RecordTypes());
  // The register span starts at the subject's decade, so 1847 gives 1840, and ends 20 to 80 years
  // later, such as 1840-1900.
  const int from = about.year - about.year % 10;
  out_.Start(1, "TITL").Put(' ').Put(place.county).Put(region.northAmerican ? " County, " : ", ");
  out_.Put(region.full).Put(", ").Put(type).Put(", ").Number(static_cast<unsigned>(from));
  out_.Put('-').Number(static_cast<unsigned>(from + 10 * rng_.Range(2, 8))).End();
  out_.Start(1, "AUTH").Put(' ').Put(place.county).Put(" County Clerk").End();
  // The publication line is built in line_ from the place, a reel count and a filming year, then
  // written as PUBL.
  line_.assign(place.city).append(", ").append(region.full);
  line_.append(": bound registers; microfilm copy in ");
  line_.append(std::to_string(rng_.Range(1, 60))).append(" reels, filmed ");
  line_.append(std::to_string(rng_.Range(1950, 1995)));
  text_.Continued(1, "PUBL", line_);
  if (rng_.Chance(500)) {
    out_.Start(1, "ABBR").Put(' ').Put(place.county).Put(' ').Put(type).End();
  }
}

void ReferenceRecords::TextOnlySource(const TextSubject& about) {
  // No TITL: readers derive a title from the start of the text.
  line_.clear();
  text_.Compose(line_,
                "Transcript of a letter from $G $S of $C, dated $Y, describing the family "
                "farm, the children and the journey west; the original is lost.",
                about);
  text_.Continued(1, "TEXT", line_);
}

// Note records are written at level 0 as @N1@, @N2@ and so on, up to the count GenText was given
// for its note pointers.
void ReferenceRecords::Notes(std::uint32_t count) {
  std::string tag;
  for (std::uint32_t id = 1; id <= count; ++id) {
    const TextSubject about = RandomSubject();
    line_.clear();
    const int sentences = rng_.Range(2, 5);
    for (int i = 0; i < sentences; ++i) {
      if (i > 0) {
        // Sentences are joined by a space, or with a chance by a newline.
        line_.push_back(rng_.Chance(300) ? '\n' : ' ');
      }
      text_.Compose(line_, rng_.Pick(NoteSentences()), about);
    }
    tag.assign("@N").append(std::to_string(id)).append("@ NOTE");
    text_.Continued(0, tag, line_);
    if (rng_.Chance(100)) {
      text_.Citation(1, about);
    }
  }
}

} // namespace kx::gen
