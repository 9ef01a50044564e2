/*
 * Covers the viewer's text helpers: finding capitalised names in free text and formatting them as
 * index lines, the exclusion list, the index of people using each note, source and citation, and
 * the list of a surname's bearers. Models come from the family builder, so the expected people and
 * their order are named directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browse/viewer/NameFinder.h"
#include "browse/viewer/TextResultPeople.h"
#include "browse/viewer/UsedByIndex.h"
#include "model/IdGenerator.h"
#include "model/JGEDEvent.h"
#include "model/JNote.h"
#include "model/JSourCite.h"
#include "tests/trees/FamilyBuilder.h"

namespace kx {
namespace {

// Each found name becomes one index line, ending in " // [" and the name as found.
std::vector<std::string> Lines(std::string_view text, const ExclusionList& excluded = {}) {
  std::vector<std::string> lines;
  for (const FoundName& name : FindNames(text, excluded))
    lines.push_back(IndexLine(name));
  return lines;
}

TEST(NameFinderTest, FindsNamesByTheirCapitals) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // The title and closing period are left out of a line's name part, a lowercase "of" between
  // capitals joins the name, and an apostrophe cuts the word.
  const Case cases[] = {
      {"Mr. John Smith of Boston.", {"John Smith of  Boston // [Mr. John Smith of Boston]"}},
      {"he met Mary there", {"Mary  // [Mary]"}},
      {"Mary's farm", {"Mary  // [Mary]"}},
      {"(Anne Lee) and JOHN DOE, 1850", {"Anne Lee // [Anne Lee]", "JOHN DOE // [JOHN DOE]"}},
      // A sentence end closes the name and leaves the word: "Jr" is no suffix.
      {"Robert Jones Jr. wrote; Ann Hale; Ann Hale.",
       {"Robert Jones Jr // [Robert Jones Jr]", "Ann Hale // [Ann Hale]",
        "Ann Hale // [Ann Hale]"}},
      {"of Boston", {"Boston  // [Boston]"}},
      {"1850 McDonald 3rd", {}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lines(c.text), c.lines) << c.text;

  // The title and suffix are kept apart from the given names, which keep their leading space, and
  // AsFound runs from the title to the suffix.
  const std::vector<FoundName> found = FindNames("Dr. Paul Hale III and");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Title, "Dr.");
  EXPECT_EQ(found[0].Suffix, "III");
  EXPECT_EQ(found[0].GivenNames, " Paul Hale");
  EXPECT_EQ(found[0].SurnamePart, "");
  EXPECT_EQ(found[0].AsFound, "Dr. Paul Hale III");
}

TEST(NameFinderTest, ExcludedGivenNamesAreDropped) {
  // CRLF and LF both end entries and the blank line is skipped, so three remain. Matching ignores
  // case: "boston" drops "Boston.", while the two-word "On Monday" stays.
  const ExclusionList excluded = ParseExclusionList("the\r\nMonday\n\nboston\n");
  EXPECT_EQ(excluded.size(), 3u);
  // Only a one-word name is its given names alone.
  EXPECT_EQ(Lines("Monday the Browns left Boston. Then John Brown came. On Monday", excluded),
            (std::vector<std::string>{"Browns  // [Browns]", "Then John Brown // [Then John Brown]",
                                      "On Monday // [On Monday]"}));
}

// Two people: P1 with a note on an event and a citation of S1 on himself,
// P2 married to P1 with the family's citation of S1 and the note on the
// family. P3 uses nothing.
TEST(UsedByIndexTest, EachRecordKnowsItsPeopleInFileOrder) {
  test::FamilyBuilder b;
  JInd& p1 = b.Person("P1", "Ann", "Lee", 'F');
  JInd& p2 = b.Person("P2", "Tom", "Hale");
  b.Person("P3", "Sam", "Hale");
  JFam& family = b.Family("F1", &p2, &p1);
  IdGenerator ids;
  auto note = std::make_unique<JNote>("N1");
  JNote& n1 = *note;
  b.model.Notes.AddItem("N1", note.release());
  auto event = std::make_unique<JGEDEvent>(ids);
  event->Notes().AddItem("N1", nullptr); // a reference: the ID only
  JGEDEvent* owned = event.release();    // the person owns his events
  p1.Events().AddItem(owned->ID, owned);
  // The family holds the same note resolved, so it reaches both spouses.
  family.Notes().AddItem("N1", &n1);
  auto cite = [&](const char* source) {
    auto made = std::make_unique<JSourCite>(ids);
    made->SourceID = source;
    JSourCite* raw = made.get();
    b.model.Citations.push_back(std::move(made));
    return raw;
  };
  JSourCite* own = cite("S1");
  // This source ID is lowercase, yet it is found under S1 below.
  JSourCite* familys = cite("s1");
  JSourCite* unresolved = cite("S9");
  p1.Citations().AddItem(own->ID, own);
  family.Citations().AddItem(familys->ID, familys);
  p2.Citations().AddItem(unresolved->ID, unresolved);

  // Lookups ignore case ("n1", "s1"). Each person appears once in file order even when reached
  // twice, and the unresolved S9 is still indexed.
  const UsedByIndex index(b.model);
  EXPECT_EQ(index.NoteUsers("n1"), (std::vector<JInd*>{&p1, &p2}));
  EXPECT_EQ(index.SourceUsers("S1"), (std::vector<JInd*>{&p1, &p2}));
  EXPECT_EQ(index.SourceUsers("S9"), (std::vector<JInd*>{&p2}));
  EXPECT_EQ(index.CitationUsers(*familys), (std::vector<JInd*>{&p1, &p2}));
  EXPECT_TRUE(index.NoteUsers("N2").empty());
  // There is one line per user of each citation, so the family's citation gives a line for each
  // spouse: three lines from two citations.
  const auto& lines = index.SourceCitations("S1");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Citation, own);
  EXPECT_EQ(lines[1].Citation, familys);
  EXPECT_EQ(lines[1].Person, &p1);
  EXPECT_EQ(lines[2].Person, &p2);
  EXPECT_EQ(UsedByLine(p1), "Ann Lee [P1]");
}

// The surname distribution counts spellings that differ in case as one
// surname, so its bearers are found the same way.
TEST(TextResultPeopleTest, SurnameBearersIgnoreCaseAndNoneIsNoSurname) {
  test::FamilyBuilder b;
  JInd& ann = b.Person("I1", "Ann", "Lee", 'F');
  JInd& tom = b.Person("I2", "Tom", "lee ");
  b.Person("I3", "Sam", "Leer");
  JInd& kit = b.Person("I4", "Kit", "");
  ann.BirthDateSort = "1850";
  tom.DeathDateSort = "1901";
  EXPECT_EQ(PeopleOfSurname(b.model, " Lee"), (std::vector<JInd*>{&ann, &tom}));
  EXPECT_EQ(PeopleOfSurname(b.model, "<none>"), (std::vector<JInd*>{&kit}));
  std::vector<std::string> lines;
  // The lines come out as I1, I4, I2 whatever the input order. The surname is upper-cased with its
  // trailing space kept, and the (birth-death) range leaves missing years empty.
  for (const PersonLine& line : SurnameListLines({&tom, &kit, &ann}, SurnameCase::Upper))
    lines.push_back(line.Text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Ann LEE [I1] (1850-)", "Kit  [I4] (-)",
                                             "Tom LEE  [I2] (-1901)"}));
}

} // namespace
} // namespace kx
