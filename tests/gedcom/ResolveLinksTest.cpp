/*
 * Tests ResolveLinks, which turns the ID strings in a Model into pointers: husband, wife and
 * children of families, parent and spouse families of people, adoption families and citation
 * sources. It reports each invalid pointer to the front end and returns how many it found. The
 * fixture makes the model's placeholders first; helpers then add people, families and adoption
 * events by ID, and Resolve runs ResolveLinks with the two adoption settings. The ID "0" means
 * none and resolves to a placeholder without a message.
 */
#include "gedcom/ResolveLinks.h"

#include "tests/support/RecordingFrontEnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kx {
namespace {

using test::RecordingFrontEnd;

// After four invalid-pointer messages, this notice is shown once. Later invalid pointers are still
// counted but not shown.
const std::string kNotice = "Additional Invalid pointers will not be shown. Please see "
                            "https://www.kinvex.org and click on Support.";

class ResolveLinksTest : public ::testing::Test {
protected:
  // Placeholders must exist before anything resolves to them; the placeholder family and person
  // point at each other.
  ResolveLinksTest() { model.CreatePlaceholders(); }

  // The default "0" gives the person no parent family.
  JInd& AddPerson(std::string_view id, std::string_view famc = "0") {
    auto* person = new JInd;
    person->ID = id;
    person->ParentFamilyID = famc;
    model.Individuals.AddItem(person->ID, person);
    return *person;
  }

  JFam& AddFamily(std::string_view id, std::string_view husband = "0", std::string_view wife = "0",
                  std::vector<std::string_view> children = {}) {
    auto* family = new JFam;
    family->ID = id;
    family->HusbandID = husband;
    family->WifeID = wife;
    // Children are listed by ID with a null pointer that resolving fills in.
    for (std::string_view child : children)
      family->Children().AddItem(child, nullptr);
    model.Families.AddItem(family->ID, family);
    return *family;
  }

  // Returns the event so a test can read the ID that model.Ids gave it.
  JGEDEvent& AddAdoption(JInd& person, std::string_view family) {
    auto event = std::make_unique<JGEDEvent>(model.Ids);
    event->Tag = "ADOP";
    event->AdoptionFamilyID = family;
    JGEDEvent& result = *event;
    person.AddEvent(std::move(event));
    return result;
  }

  JFam* Family(std::string_view id) { return model.Families.ItemOf(id); }
  JInd* Person(std::string_view id) { return model.Individuals.ItemOf(id); }

  int Resolve(bool adopFam = false, bool adopPar = false) {
    return ResolveLinks(model, ui, adopFam, adopPar);
  }

  Model model;
  RecordingFrontEnd ui;
};

TEST_F(ResolveLinksTest, FamilyMembersBecomeReferences) {
  AddPerson("I1");
  AddPerson("I2");
  AddPerson("I3", "F1");
  AddFamily("F1", "I1", "I2", {"I3"});
  EXPECT_EQ(Resolve(), 0);
  JFam& family = *Family("F1");
  EXPECT_EQ(family.Husband, Person("I1"));
  EXPECT_EQ(family.Wife, Person("I2"));
  EXPECT_EQ(family.Children().Item(0), Person("I3"));
  EXPECT_EQ(Person("I3")->ParentFamily, &family);
  EXPECT_EQ(Person("I1")->ParentFamily, model.PlaceholderFamily());
  EXPECT_EQ(model.PlaceholderFamily()->Husband, model.PlaceholderPerson());
  EXPECT_EQ(model.PlaceholderPerson()->ParentFamily, model.PlaceholderFamily());
  EXPECT_TRUE(ui.messages.empty());
}

// There are five invalid pointers: I99, I98 and I97 in F1, parent family F77 and spouse family
// F88. The fifth is counted but only the notice appears. I1 as a child of F1 is valid. The invalid
// child keeps its ID string with a placeholder pointer, while the invalid parent family ID is
// reset to "0".
TEST_F(ResolveLinksTest, EachInvalidPointerIsReportedAndPointsToThePlaceholder) {
  AddPerson("I1", "F77").SpouseFamilies().AddItem("F88", nullptr);
  AddFamily("F1", "I99", "I98", {"I97", "I1"});
  EXPECT_EQ(Resolve(), 5);
  const std::vector<std::string> expected = {
      "Invalid pointer in Fam F1 to Husband ID I99",
      "Invalid pointer in Fam F1 to Wife ID I98",
      "Invalid pointer in Fam F1 to FC ID I97",
      "Invalid pointer in Person I1 to Child Of F77",
      kNotice,
  };
  EXPECT_EQ(ui.messages, expected);
  JFam& family = *Family("F1");
  EXPECT_EQ(family.Husband, model.PlaceholderPerson());
  EXPECT_EQ(family.Wife, model.PlaceholderPerson());
  ASSERT_EQ(family.ChildrenCount(), 2); // the invalid entry stays
  EXPECT_EQ(family.Children().Strings(0), "I97");
  EXPECT_EQ(family.Children().Item(0), model.PlaceholderPerson());
  JInd& person = *Person("I1");
  EXPECT_EQ(person.ParentFamily, model.PlaceholderFamily());
  EXPECT_EQ(person.ParentFamilyID, "0");
  EXPECT_EQ(person.SpouseFamilies().Item(0), model.PlaceholderFamily());
}

// Six invalid pointers still give four messages and one notice.
TEST_F(ResolveLinksTest, SixInvalidPointersShowFourMessagesAndTheNotice) {
  AddFamily("F1", "I91", "I92", {"I93", "I94", "I95", "I96"});
  EXPECT_EQ(Resolve(), 6);
  const std::vector<std::string> expected = {
      "Invalid pointer in Fam F1 to Husband ID I91",
      "Invalid pointer in Fam F1 to Wife ID I92",
      "Invalid pointer in Fam F1 to FC ID I93",
      "Invalid pointer in Fam F1 to FC ID I94",
      kNotice,
  };
  EXPECT_EQ(ui.messages, expected);
}

// A parent family with neither husband nor wife counts as none: placeholder pointer, ID reset to
// "0", and no message.
TEST_F(ResolveLinksTest, ParentFamilyWithoutParentsIsNone) {
  AddPerson("I1", "F2");
  AddFamily("F2", "0", "0", {"I1"});
  Resolve();
  EXPECT_EQ(Person("I1")->ParentFamily, model.PlaceholderFamily());
  EXPECT_EQ(Person("I1")->ParentFamilyID, "0");
  EXPECT_TRUE(ui.messages.empty());
}

// IDs are matched regardless of letter case: "f1" is found as F1, and "i1" and "I2" find I1 and
// i2.
TEST_F(ResolveLinksTest, LookupsIgnoreLetterCase) {
  AddPerson("I1", "F1");
  AddPerson("i2");
  AddFamily("f1", "i1", "I2", {"i1"});
  AddPerson("I3").SpouseFamilies().AddItem("F1", nullptr);
  EXPECT_EQ(Resolve(), 0);
  JFam* family = Family("F1");
  EXPECT_EQ(Person("I1")->ParentFamily, family);
  EXPECT_EQ(family->Husband, Person("I1"));
  EXPECT_EQ(family->Wife, Person("I2"));
  EXPECT_EQ(Person("I3")->SpouseFamilies().Item(0), family);
}

// The expected order is F5 (sort key INVALID) first, then F2 and F4 (both 1850) and then F3
// (1900). The two 1850 families keep the order in which they were listed.
TEST_F(ResolveLinksTest, SpouseFamiliesSortedByMarriage) {
  JInd& person = AddPerson("I1");
  for (const char* id : {"F3", "F2", "F4", "F5"})
    person.SpouseFamilies().AddItem(id, nullptr);
  const std::pair<const char*, const char*> marriages[] = {
      {"1900", "1900"}, {"BEF 1850", "1850"}, {"1850", "1850"}, {"", "INVALID"}};
  const char* ids[] = {"F3", "F2", "F4", "F5"};
  for (int i = 0; i < 4; ++i) {
    JFam& family = AddFamily(ids[i], "I1");
    family.MarriageDate = marriages[i].first;
    family.MarriageDateSort = marriages[i].second;
  }
  Resolve();
  const JStringItemList<JFam>& families = person.SpouseFamilies();
  ASSERT_EQ(families.Count(), 4);
  const char* expected[] = {"F5", "F2", "F4", "F3"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(families.Item(i)->ID, expected[i]) << i;
}

// adopFam lists the adoptee among the adoption family's children. adopPar makes the adoption
// family the parent family, both its ID and its pointer. The model and front end are reset for
// each case.
TEST_F(ResolveLinksTest, AdoptionSettings) {
  struct Case {
    bool adopFam;
    bool adopPar;
    const char* parentFamily;
    bool listedInF5;
  };
  const Case cases[] = {
      {false, false, "F1", false},
      {true, false, "F1", true},
      {false, true, "F5", false},
      {true, true, "F5", true},
  };
  for (const Case& c : cases) {
    model.FreeModel();
    model.CreatePlaceholders();
    ui.messages.clear();
    ui.messageButtons.clear();
    ui.statuses.clear();
    AddPerson("I1");
    AddPerson("I3");
    JInd& adoptee = AddPerson("I2", "F1");
    AddFamily("F1", "I1", "0", {"I2"});
    AddFamily("F5", "I3");
    AddAdoption(adoptee, "F5");
    EXPECT_EQ(Resolve(c.adopFam, c.adopPar), 0);
    EXPECT_EQ(adoptee.ParentFamily->ID, c.parentFamily) << c.adopFam << c.adopPar;
    EXPECT_EQ(adoptee.ParentFamilyID, c.parentFamily);
    const JFam& f5 = *Family("F5");
    EXPECT_EQ(f5.ChildrenCount(), c.listedInF5 ? 1 : 0) << c.adopFam << c.adopPar;
    if (c.listedInF5) {
      EXPECT_EQ(f5.Children().Strings(0), "I2");
      EXPECT_EQ(f5.Children().Item(0), &adoptee);
    }
  }
}

// An adoption whose family is "0" changes nothing even with both settings on, and the placeholder
// family gets no children.
TEST_F(ResolveLinksTest, AdoptionWithoutFamilyChangesNothing) {
  AddPerson("I1");
  JInd& adoptee = AddPerson("I2", "F1");
  AddFamily("F1", "I1", "0", {"I2"});
  AddAdoption(adoptee, "0");
  EXPECT_EQ(Resolve(true, true), 0);
  EXPECT_EQ(model.PlaceholderFamily()->ChildrenCount(), 0);
  EXPECT_EQ(adoptee.ParentFamily, Family("F1"));
  EXPECT_EQ(adoptee.ParentFamilyID, "F1");
  EXPECT_TRUE(ui.messages.empty());
}

// Both adoptions name F5 ("f5" matches regardless of case), and I2 is already a child of F5, so it
// is listed only once.
TEST_F(ResolveLinksTest, AdopteeAlreadyListedIsNotListedTwice) {
  JInd& adoptee = AddPerson("I2");
  AddFamily("F5", "I3", "0", {"I2"});
  AddPerson("I3");
  AddAdoption(adoptee, "F5");
  AddAdoption(adoptee, "f5");
  Resolve(true, false);
  EXPECT_EQ(Family("F5")->ChildrenCount(), 1);
}

// A missing adoption family is reported once for each setting that is on, with numbers (1) and (2)
// and the event's ID, so the count is 2.
TEST_F(ResolveLinksTest, AdoptionOfMissingFamilyIsReportedPerSetting) {
  JInd& adoptee = AddPerson("I2");
  const JGEDEvent& event = AddAdoption(adoptee, "F99");
  EXPECT_EQ(Resolve(true, true), 2);
  const std::vector<std::string> expected = {
      "Invalid pointer in Person ADOP (1) event I2/" + event.ID.str() + " to Family ID F99",
      "Invalid pointer in Person ADOP (2) event I2/" + event.ID.str() + " to Family ID F99",
  };
  EXPECT_EQ(ui.messages, expected);
  EXPECT_EQ(adoptee.ParentFamily, model.PlaceholderFamily());
}

// "s1" finds S1 regardless of case. "S9" matches no source and stays null without a message. The
// third citation has no ID and keeps the Source it already had. The swap puts the citations out of
// order, and resolving must restore the order in which they were created.
TEST_F(ResolveLinksTest, CitationsFindTheirSourceAndAreSorted) {
  auto* source = new JSour("S1");
  model.Sources.AddItem(source->ID, source);
  JSour inline_("KXS0000000001");
  std::vector<JSourCite*> cites;
  for (const char* sourceId : {"s1", "S9", ""}) {
    model.Citations.push_back(std::make_unique<JSourCite>(model.Ids));
    model.Citations.back()->SourceID = sourceId;
    cites.push_back(model.Citations.back().get());
  }
  cites[2]->Source = &inline_;
  std::swap(model.Citations[0], model.Citations[2]);
  EXPECT_EQ(Resolve(), 0);
  EXPECT_EQ(cites[0]->Source, source);
  EXPECT_EQ(cites[1]->Source, nullptr); // no level-0 source, no message
  EXPECT_EQ(cites[2]->Source, &inline_);
  EXPECT_TRUE(ui.messages.empty());
  for (std::size_t i = 0; i < cites.size(); ++i)
    EXPECT_EQ(model.Citations[i].get(), cites[i]);
}

// With 2500 people, each phase's text appears once with 'I' and then with 'S', and the list ends
// with 'B' and empty text. Progress is back at 0 afterwards.
TEST_F(ResolveLinksTest, StatusLineAndProgress) {
  for (int i = 1; i <= 2500; ++i)
    AddPerson("I" + std::to_string(i));
  Resolve();
  using Status = RecordingFrontEnd::Status;
  const std::vector<Status> expected = {
      {'I', "Optimizing Family Data..."},
      {'S', "Optimizing Family Data..."},
      {'I', "Optimizing Person Data..."},
      {'S', "Optimizing Person Data..."},
      {'I', "Optimizing Source Data..."},
      {'S', "Optimizing Source Data..."},
      {'I', "Sorting Sources..."},
      {'S', "Sorting Sources..."},
      {'B', ""},
  };
  EXPECT_EQ(ui.statuses, expected);
  // Once per phase and every 1,000 people; more while the identifier index
  // is built beside the window, if that takes a while.
  EXPECT_GE(ui.pendingEventCalls, 3 + 2);
  EXPECT_EQ(ui.progressPosition, 0);
}

} // namespace
} // namespace kx
