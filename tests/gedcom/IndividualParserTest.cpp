/*
 * Tests ParseIndividual and ParseFamily. Each test turns GEDCOM text into a record group with
 * ReadGroup, then parses that group into a fresh JInd or JFam using the thread state of a
 * ThreadSetup. The checks cover name fields, dates, places, events, citations with their context,
 * notes and attachments. Expected sort years come from NormalizeDate with 2024 as the current
 * year, and expected places come from NormalizePlace, so the tests follow those functions rather
 * than fixed text. The last test feeds the parsers every line-prefix of a record.
 */
#include "gedcom/ParseIndividual.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gedcom/NormalizeDate.h"
#include "gedcom/NormalizePlace.h"
#include "gedcom/ParseFamily.h"
#include "model/JAttachInfo.h"
#include "model/JSourCite.h"
#include "tests/gedcom/ParserTestSupport.h"

namespace kx {
namespace {

using parsertest::ReadGroup;
using parsertest::ThreadSetup;

// Gathers the event tags in list order, so the whole event list can be compared in a single
// EXPECT.
std::vector<std::string> EventTags(const JStringItemList<JGEDEvent>& events) {
  std::vector<std::string> tags;
  for (int i = 0; i < events.Count(); ++i)
    tags.push_back(events.Item(i)->Tag.str());
  return tags;
}

// Gathers the Text of each entry, such as the keys of spouse families or children.
std::vector<std::string> Keys(const TStringList& list) {
  std::vector<std::string> keys;
  for (const StringItem& entry : list)
    keys.push_back(entry.Text.str());
  return keys;
}

class IndividualParser : public ::testing::Test {
protected:
  // Each call replaces both the group and the person. A reference returned by an earlier call is
  // left dangling, which is why the loop at 852 reads Sex at once.
  JInd& Parse(std::string_view text) {
    group = ReadGroup(text);
    person = std::make_unique<JInd>();
    ParseIndividual(setup.thread, *group, *person);
    return *person;
  }
  // Years are gathered into setup.years, with 2024 given as the current year.
  KString Year(std::string_view date) { return NormalizeDate(date, setup.years, 2024); }

  ThreadSetup setup;
  std::unique_ptr<JGEDList> group;
  std::unique_ptr<JInd> person;
};

struct NameCase {
  std::string value, given, surname, suffix;
};

class NameSplit : public IndividualParser, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameSplit, FirstNameFillsTheNameFields) {
  const NameCase& c = GetParam();
  const JInd& p = Parse("0 @I1@ INDI\n1 NAME " + c.value);
  EXPECT_EQ(p.GivenName.str(), c.given);
  EXPECT_EQ(p.Surname.str(), c.surname);
  EXPECT_EQ(p.NameSuffix.str(), c.suffix);
  // The first NAME only fills the name fields and never adds an event.
  EXPECT_EQ(p.EventsCount(), 0);
}

// Without slashes the whole value is the given name, a backslash becomes "/", and trailing blanks
// are dropped. The last case shows the suffix being cut: of the 33 characters after "/Bo/ ", only
// the first 29 are kept.
INSTANTIATE_TEST_SUITE_P(Values, NameSplit,
                         ::testing::Values(NameCase{"John /Smith/ Jr.", "John", "Smith", "Jr."},
                                           NameCase{"John Smith", "John Smith", "", ""},
                                           // A single "/" opens the surname.
                                           NameCase{"John /Smith", "John", "Smith", ""},
                                           NameCase{"/Smith/", "", "Smith", ""},
                                           NameCase{"Mary\\Ann /Doe/", "Mary/Ann", "Doe", ""},
                                           NameCase{"John /Smith/   ", "John", "Smith", ""},
                                           NameCase{"Al /Bo/ 123456789012345678901234567890XYZ",
                                                    "Al", "Bo", "12345678901234567890123456789"}));

// Level-2 parts replace the values split from the NAME line. A SOUR under NAME gets the context
// "Name", and the SEX line after the structure is still read.
TEST_F(IndividualParser, NamePartsBeneathTheFirstNameOverrideTheSplit) {
  const JInd& p = Parse("0 @I1@ INDI\n1 NAME John /Smith/\n2 GIVN Johann\n2 NPFX Dr.\n"
                        "2 NICK Jack\n2 SURN Schmidt\n2 NSFX III\n2 SOUR @S1@\n2 NOTE named\n"
                        "1 SEX M");
  EXPECT_EQ(p.GivenName, "Johann");
  EXPECT_EQ(p.Surname, "Schmidt");
  EXPECT_EQ(p.NamePrefix, "Dr.");
  EXPECT_EQ(p.Nickname, "Jack");
  EXPECT_EQ(p.NameSuffix, "III");
  ASSERT_EQ(p.CitationsCount(), 1);
  EXPECT_EQ(p.Citations().Item(0)->Context, "Name");
  ASSERT_EQ(p.NotesCount(), 1);
  EXPECT_EQ(p.Notes().Item(0)->Text, "named");
  EXPECT_EQ(p.Sex, 'M');
}

// Only the first NAME fills the name fields. The second becomes a NAME event whose description has
// blanks where the slashes were, and whose citation gets the context "(Alternative) Name".
TEST_F(IndividualParser, SecondNameBecomesANameEventAndTheWalkGoesOn) {
  const JInd& p = Parse("0 @I1@ INDI\n1 NAME John /Smith/\n1 NAME Johnny /Smith/\n"
                        "2 SOUR @S1@\n1 SEX M");
  EXPECT_EQ(p.GivenName, "John");
  ASSERT_EQ(p.EventsCount(), 1);
  const JGEDEvent& name = *p.Events().Item(0);
  EXPECT_EQ(name.Tag, "NAME");
  EXPECT_EQ(name.Description, " Johnny Smith ");
  ASSERT_EQ(name.CitationsCount(), 1);
  EXPECT_EQ(name.Citations().Item(0)->Context, "(Alternative) Name");
  EXPECT_EQ(p.Sex, 'M');
}

// The description is built as prefix, given name, quoted nickname and surname, in that order. TYPE
// goes to EventType.
TEST_F(IndividualParser, NamePartsOfANameEventMakeItsDescription) {
  const JInd& p = Parse("0 @I1@ INDI\n1 NAME A /B/\n1 NAME Jo /Sm/\n2 NPFX Dr\n2 GIVN Jo\n"
                        "2 NICK Joe\n2 SURN Sm\n2 TYPE aka");
  ASSERT_EQ(p.EventsCount(), 1);
  EXPECT_EQ(p.Events().Item(0)->Description, "Dr Jo \"Joe\" Sm");
  EXPECT_EQ(p.Events().Item(0)->EventType, "aka");
}

// An OBJE under BIRT goes to the person's attachments, and the DEAT after it is still read in
// full. BIRT and DEAT fill the person's fields and make no events.
TEST_F(IndividualParser, AttachmentInsideBirthLeavesTheFollowingDeathAlone) {
  const JInd& p = Parse("0 @I1@ INDI\n1 BIRT\n2 DATE 1900\n2 OBJE\n3 FILE a.jpg\n3 TITL Photo\n"
                        "1 DEAT\n2 DATE 1950\n2 PLAC Boston\n2 SOUR @S1@");
  EXPECT_EQ(p.BirthDate, "1900");
  EXPECT_EQ(p.BirthDateSort, Year("1900"));
  EXPECT_EQ(p.DeathDate, "1950");
  EXPECT_EQ(p.DeathDateSort, Year("1950"));
  EXPECT_EQ(p.DeathPlace.str(), NormalizePlace("Boston"));
  ASSERT_EQ(p.AttachmentsCount(), 1);
  EXPECT_EQ(p.Attachments().Item(0)->FileName, "a.jpg");
  EXPECT_EQ(p.Attachments().Item(0)->Title, "Photo");
  ASSERT_EQ(p.CitationsCount(), 1);
  EXPECT_EQ(p.Citations().Item(0)->Context, "Death");
  EXPECT_EQ(p.EventsCount(), 0);
}

// A second DATE under BIRT overwrites the first. FATH and MOTH only add citations with their own
// contexts; their DATE and PLAC become neither events nor birth data.
TEST_F(IndividualParser, LaterBirthDateOverwritesAndFatherKeepsNoDates) {
  const JInd& p = Parse("0 @I1@ INDI\n1 BIRT\n2 DATE 1900\n2 DATE ABT 1901\n2 PLAC A,,B\n"
                        "1 FATH @I9@\n2 DATE 1800\n2 PLAC Nowhere\n2 SOUR @S1@\n"
                        "1 MOTH @I8@\n2 SOUR @S2@");
  EXPECT_EQ(p.BirthDate, "ABT 1901");
  EXPECT_EQ(p.BirthDateSort, Year("ABT 1901"));
  EXPECT_EQ(p.BirthPlace.str(), NormalizePlace("A,,B"));
  ASSERT_EQ(p.CitationsCount(), 2);
  EXPECT_EQ(p.Citations().Item(0)->Context, "Father");
  EXPECT_EQ(p.Citations().Item(1)->Context, "Mother");
  EXPECT_EQ(p.EventsCount(), 0);
}

// The burial place is copied to the person, while the date stays only on the event. Burial data
// never reaches the will fields.
TEST_F(IndividualParser, BurialPlaceGoesToThePersonItsDateStaysOnTheEvent) {
  const JInd& p = Parse("0 @I1@ INDI\n1 BURI\n2 DATE 1950\n2 PLAC Boston,,MA");
  EXPECT_EQ(p.BurialPlace.str(), NormalizePlace("Boston,,MA"));
  EXPECT_EQ(p.WillDate, "");
  ASSERT_EQ(p.EventsCount(), 1);
  const JGEDEvent& burial = *p.Events().Item(0);
  EXPECT_EQ(burial.Date, "1950");
  EXPECT_EQ(burial.DateSort, Year("1950"));
  EXPECT_EQ(burial.Place, p.BurialPlace);
}

// The first DATE and PLAC under WILL fill the person's will fields. The second ones go to Date2
// and Place2 of the WILL event.
TEST_F(IndividualParser, WillFillsThePersonsWillFieldsFromItsFirstDateAndPlace) {
  const JInd& p =
      Parse("0 @I1@ INDI\n1 WILL\n2 DATE 1 JAN 1900\n2 DATE 1901\n2 PLAC Here\n2 PLAC There");
  EXPECT_EQ(p.WillDate, "1 JAN 1900");
  EXPECT_EQ(p.WillDateSort, Year("1 JAN 1900"));
  EXPECT_EQ(p.WillPlace.str(), NormalizePlace("Here"));
  ASSERT_EQ(p.EventsCount(), 1);
  const JGEDEvent& will = *p.Events().Item(0);
  EXPECT_EQ(will.Date2, "1901");
  EXPECT_EQ(will.Date2Sort, Year("1901"));
  EXPECT_EQ(will.Place2.str(), NormalizePlace("There"));
}

// RESI and OCCU become events. CHAN, RIN and the custom _MYTAG do not, even when a DATE lies
// beneath them. OCCU also fills Occupation.
TEST_F(IndividualParser, StandardTagsBecomeEventsSkippedAndCustomTagsDoNot) {
  const JInd& p = Parse("0 @I1@ INDI\n1 RESI\n2 PLAC Here\n1 CHAN\n2 DATE 1 JAN 2000\n"
                        "1 _MYTAG x\n2 DATE 1999\n1 RIN 12\n1 OCCU Smith\n2 DATE 1920");
  EXPECT_EQ(EventTags(p.Events()), (std::vector<std::string>{"RESI", "OCCU"}));
  EXPECT_EQ(p.Occupation, "Smith");
  EXPECT_EQ(p.Events().Item(1)->Description, "Smith");
  EXPECT_EQ(p.Events().Item(1)->Date, "1920");
}

// Sex keeps the first character as written, so "female" gives lower-case 'f'. An empty SEX gives
// 'U', and no SEX line leaves ' '.
TEST_F(IndividualParser, SexIsTheFirstCharacterOrUWhenEmpty) {
  const std::vector<std::pair<std::string, char>> cases = {
      {"1 SEX M", 'M'}, {"1 SEX female", 'f'}, {"1 SEX", 'U'}, {"1 NAME X", ' '}};
  for (const auto& [line, sex] : cases)
    EXPECT_EQ(Parse("0 @I1@ INDI\n" + line).Sex, sex) << line;
}

// A DATE under SEX becomes a DATE event of its own, because dispatch looks only at the tag. The
// SOUR under SEX gets the context "Individual", and PEDI is passed over. A NOTE that only points
// keeps the pointer as its key, with no note object and nothing added to ThreadNotes.
TEST_F(IndividualParser, LinesAreDispatchedByTagAtAnyLevel) {
  const JInd& p = Parse("0 @I1@ INDI\n1 SEX M\n2 SOUR @S1@\n2 DATE 1900\n1 FAMC @F1@\n"
                        "2 PEDI birth\n1 FAMS @F2@\n1 FAMS @F3@\n1 NOTE @N7@");
  ASSERT_EQ(p.CitationsCount(), 1);
  EXPECT_EQ(p.Citations().Item(0)->Context, "Individual");
  EXPECT_EQ(EventTags(p.Events()), (std::vector<std::string>{"DATE"}));
  EXPECT_EQ(p.ParentFamilyID, "F1");
  EXPECT_EQ(Keys(p.SpouseFamilies()), (std::vector<std::string>{"F2", "F3"}));
  ASSERT_EQ(p.NotesCount(), 1);
  EXPECT_EQ(p.Notes().Strings(0), "N7");
  EXPECT_EQ(p.Notes().Item(0), nullptr);
  EXPECT_TRUE(setup.thread.ThreadNotes.empty());
}

TEST_F(IndividualParser, TagsOfTheRecordAreComparedWithoutRegardToCase) {
  const JInd& p = Parse("0 @I1@ indi\n1 name John /Smith/\n1 birt\n2 DATE 1900");
  EXPECT_EQ(p.ID, "I1");
  EXPECT_EQ(p.Surname, "Smith");
  EXPECT_EQ(p.BirthDate, "1900");
}

// The event keeps its own SOUR and NOTE, but its OBJE goes to the person, carrying its own note.
// Both notes and the one citation are also counted in the thread's lists.
TEST_F(IndividualParser, EventKeepsItsSourcesNotesAndAttachmentsApart) {
  const JInd& p = Parse("0 @I1@ INDI\n1 RESI\n2 SOUR @S1@\n2 NOTE lived here\n2 OBJE\n"
                        "3 FILE house.jpg\n3 NOTE photo note");
  ASSERT_EQ(p.EventsCount(), 1);
  const JGEDEvent& residence = *p.Events().Item(0);
  ASSERT_EQ(residence.CitationsCount(), 1);
  EXPECT_EQ(residence.Citations().Item(0)->Context, "Residence");
  ASSERT_EQ(residence.NotesCount(), 1);
  EXPECT_EQ(residence.Notes().Item(0)->Text, "lived here");
  ASSERT_EQ(p.AttachmentsCount(), 1);
  EXPECT_EQ(p.Attachments().Item(0)->FileName, "house.jpg");
  EXPECT_EQ(p.Attachments().Item(0)->NotesCount(), 1);
  EXPECT_EQ(p.NotesCount(), 0);
  EXPECT_EQ(setup.thread.ThreadNotes.size(), 2u);
  EXPECT_EQ(setup.thread.ThreadCitations.size(), 1u);
}

// Only a FAMC under ADOP sets AdoptionFamilyID, and its ADOP value sets AdoptedBy. A FAMC under
// RESI leaves the "0" that stands for no family, and neither FAMC sets ParentFamilyID.
TEST_F(IndividualParser, AdoptionKeepsTheFamilyAndWhoAdopted) {
  const JInd& p = Parse("0 @I1@ INDI\n1 ADOP\n2 FAMC @F9@\n3 ADOP BOTH\n1 RESI\n2 FAMC @F8@");
  ASSERT_EQ(p.EventsCount(), 2);
  EXPECT_EQ(p.Events().Item(0)->AdoptionFamilyID, "F9");
  EXPECT_EQ(p.Events().Item(0)->AdoptedBy, "BOTH");
  EXPECT_EQ(p.Events().Item(1)->AdoptionFamilyID, "0");
  EXPECT_EQ(p.ParentFamilyID, "0");
}

struct DescriptionCase {
  std::string lines, description, eventType;
};

class EventDescription : public IndividualParser,
                         public ::testing::WithParamInterface<DescriptionCase> {};

// TYPE fills the description when it is empty and otherwise the event type. CAUS, prefixed with
// "Cause: ", takes whichever of the two is still empty, and is dropped when both are filled.
TEST_P(EventDescription, TypeAndCauseFillWhatIsStillEmpty) {
  const DescriptionCase& c = GetParam();
  const JInd& p = Parse("0 @I1@ INDI\n" + c.lines);
  ASSERT_EQ(p.EventsCount(), 1);
  EXPECT_EQ(p.Events().Item(0)->Description.str(), c.description);
  EXPECT_EQ(p.Events().Item(0)->EventType.str(), c.eventType);
}

INSTANTIATE_TEST_SUITE_P(
    Values, EventDescription,
    ::testing::Values(DescriptionCase{"1 EVEN Fell\n2 TYPE Accident", "Fell", "Accident"},
                      DescriptionCase{"1 EVEN\n2 TYPE Accident", "Accident", ""},
                      DescriptionCase{"1 EVEN\n2 CAUS Fever", "Cause: Fever", ""},
                      DescriptionCase{"1 EVEN X\n2 CAUS Fever", "X", "Cause: Fever"},
                      DescriptionCase{"1 EVEN X\n2 TYPE T\n2 CAUS Fever", "X", "T"}));

class FamilyParser : public ::testing::Test {
protected:
  JFam& Parse(std::string_view text) {
    group = ReadGroup(text);
    family = std::make_unique<JFam>();
    ParseFamily(setup.thread, *group, *family);
    return *family;
  }

  ThreadSetup setup;
  std::unique_ptr<JGEDList> group;
  std::unique_ptr<JFam> family;
};

// Children keep their order, and PEDI under CHIL is passed over. _X and CHAN make no events. MARR
// fills the marriage fields, and its SOUR gets the context "Marriage", while a SOUR at level 1
// gets "Family".
TEST_F(FamilyParser, FillsSpousesChildrenMarriageEventsAndAttachments) {
  const JFam& f = Parse("0 @F1@ FAM\n1 HUSB @I1@\n2 AGE 30\n1 WIFE @I2@\n1 CHIL @I3@\n"
                        "2 PEDI adopted\n1 CHIL @I4@\n1 MARR\n2 DATE 1920\n2 PLAC Town\n"
                        "2 SOUR @S1@\n1 DIV\n2 DATE 1930\n1 OBJE\n2 FILE f.jpg\n"
                        "1 NOTE family note\n1 SOUR @S2@\n1 _X y\n1 CHAN\n2 DATE 2000");
  EXPECT_EQ(f.ID, "F1");
  EXPECT_EQ(f.HusbandID, "I1");
  EXPECT_EQ(f.WifeID, "I2");
  EXPECT_EQ(Keys(f.Children()), (std::vector<std::string>{"I3", "I4"}));
  EXPECT_EQ(f.MarriageDate, "1920");
  EXPECT_EQ(f.MarriageDateSort, NormalizeDate("1920", setup.years, 2024));
  EXPECT_EQ(f.MarriagePlace.str(), NormalizePlace("Town"));
  // The AGE beneath HUSB is dispatched like a line of its own.
  EXPECT_EQ(EventTags(f.Events()), (std::vector<std::string>{"AGE", "DIV"}));
  EXPECT_EQ(f.Events().Item(0)->Description, "30");
  EXPECT_EQ(f.Events().Item(1)->Date, "1930");
  ASSERT_EQ(f.CitationsCount(), 2);
  EXPECT_EQ(f.Citations().Item(0)->Context, "Marriage");
  EXPECT_EQ(f.Citations().Item(1)->Context, "Family");
  ASSERT_EQ(f.AttachmentsCount(), 1);
  EXPECT_EQ(f.Attachments().Item(0)->FileName, "f.jpg");
  ASSERT_EQ(f.NotesCount(), 1);
  EXPECT_EQ(f.Notes().Item(0)->Text, "family note");
}

// A family event's SOUR stays on the event, and a NOTE under that event's OBJE stays on the
// attachment.
TEST_F(FamilyParser, FamilyEventCitationsAndAttachmentNotesUseTheFamilyCodes) {
  const JFam& f = Parse("0 @F1@ FAM\n1 DIV\n2 SOUR @S1@\n2 OBJE\n3 NOTE n");
  ASSERT_EQ(f.EventsCount(), 1);
  EXPECT_EQ(f.Events().Item(0)->CitationsCount(), 1);
  ASSERT_EQ(f.AttachmentsCount(), 1);
  EXPECT_EQ(f.Attachments().Item(0)->NotesCount(), 1);
}

TEST(TruncatedGroups, ParsersStayWithinTheLines) {
  // Every prefix of a record: the parsers meet structures cut off anywhere.
  const std::string text = "0 @I1@ INDI\n1 NAME A /B/\n2 SOUR inline\n3 CONC x\n3 TEXT t\n"
                           "1 NAME C /D/\n2 GIVN C\n1 BIRT\n2 OBJE\n3 NOTE n\n4 CONT m\n"
                           "1 RESI\n2 SOUR @S1@\n3 PAGE 1\n3 OBJE\n4 FILE f";
  std::size_t end = 0;
  // Each prefix ends just before a newline, and the first one ends at the first newline. The full
  // text has no newline after its last line, so it is never one of the prefixes.
  while ((end = text.find('\n', end + 1)) != std::string::npos) {
    ThreadSetup setup;
    auto group = ReadGroup(text.substr(0, end));
    JInd person;
    ParseIndividual(setup.thread, *group, person);
    EXPECT_EQ(person.ID, "I1");
  }
  // Family records cut off right at a bare SOUR under MARR and right at a bare HUSB.
  for (const std::string record : {"0 @F1@ FAM\n1 MARR\n2 SOUR", "0 @F1@ FAM\n1 HUSB"}) {
    ThreadSetup setup;
    auto group = ReadGroup(record);
    JFam family;
    ParseFamily(setup.thread, *group, family);
    EXPECT_EQ(family.ID, "F1");
  }
}

} // namespace
} // namespace kx
