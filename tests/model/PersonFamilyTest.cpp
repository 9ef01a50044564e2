/*
 * Exercises the person and family records, the Model that holds them, and the text helpers built
 * on them. The tests build JInd and JFam objects by hand and check their defaults, their lazily
 * created lists, their ownership of events and attachments, their delimited-text lines and the
 * surname display. The Model tests call CreatePlaceholders first, because the placeholder person
 * and family sit at index 0 of the sorted lists. They then check duplicate handling, bulk loading
 * and FreeModel.
 */
#include "model/AsDelimitedText.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "model/SurnameForDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kx {
namespace {

TEST(PersonTest, Defaults) {
  JInd person;
  EXPECT_TRUE(person.ID.empty());
  EXPECT_EQ(person.Sex, ' ');
  // These date-sort and state fields start as the text "INVALID" rather than empty.
  for (const KString* invalid :
       {&person.BirthDateSort, &person.BirthState, &person.DeathDateSort, &person.DeathState,
        &person.WillDateSort, &person.WillState, &person.BurialState})
    EXPECT_EQ(*invalid, "INVALID");
  EXPECT_EQ(person.ParentFamilyID, "0");
  EXPECT_EQ(person.ParentFamily, nullptr);
  EXPECT_EQ(person.TreeDepth, -1);
  EXPECT_EQ(person.OutlineNode, -1);
  EXPECT_EQ(person.ColorCode, 0);
  EXPECT_FALSE(person.Tagged || person.Watched || person.InResults || person.InPartial);
}

// Counts read zero on a fresh person. Only the writable getter creates a list, and that list
// starts empty. A push_back through the writable getter then shows in the matching count.
TEST(PersonTest, CountsOfAbsentListsAreZeroAndCreateNothing) {
  JInd person;
  EXPECT_EQ(person.EventsCount(), 0);
  EXPECT_EQ(person.NotesCount(), 0);
  EXPECT_EQ(person.CitationsCount(), 0);
  EXPECT_EQ(person.SpouseFamiliesCount(), 0);
  EXPECT_EQ(person.AttachmentsCount(), 0);
  EXPECT_EQ(person.TreeNodes1Count(), 0);
  EXPECT_EQ(person.OutlineRefsCount(), 0);
  EXPECT_EQ(std::as_const(person).Events().Count(), 0);
  // Asking through the writable getter creates the list, still empty.
  person.Events();
  EXPECT_EQ(person.EventsCount(), 0);
  person.OutlineRefs().push_back(7);
  person.TreeNodes2().push_back(&person);
  EXPECT_EQ(person.OutlineRefsCount(), 1);
  EXPECT_EQ(person.TreeNodes2Count(), 1);
}

// Events and attachments draw their identifiers from one IdGenerator, so event serials run across
// both owners in the order the events are made. The person's first event gets serial 1, and the
// family's third event is the sixth made, so it gets serial 6. The attachments are numbered under
// their own prefix.
TEST(PersonTest, OwnsItsEventsAndAttachments) {
  IdGenerator ids;
  auto person = std::make_unique<JInd>();
  auto family = std::make_unique<JFam>();
  for (int i = 0; i < 3; ++i) {
    person->AddEvent(std::make_unique<JGEDEvent>(ids));
    family->AddEvent(std::make_unique<JGEDEvent>(ids));
  }
  person->AddAttachment(std::make_unique<JAttachInfo>(ids));
  family->AddAttachment(std::make_unique<JAttachInfo>(ids));
  EXPECT_EQ(person->EventsCount(), 3);
  EXPECT_EQ(person->Events().Strings(0), "KXE0000000001");
  EXPECT_EQ(family->Events().Strings(2), "KXE0000000006");
  // Freed with their owners (checked by the sanitizer build).
  person.reset();
  family.reset();
}

// Adding a field to JInd, JFam or JGEDEvent must keep each of them under these byte limits.
TEST(PersonTest, StaysCompact) {
  // A million people must fit: the person itself stays a few hundred bytes.
  EXPECT_LE(sizeof(JInd), 320u);
  EXPECT_LE(sizeof(JFam), 192u);
  EXPECT_LE(sizeof(JGEDEvent), 136u);
}

// An empty surname stays empty in either case. Upper-casing applies to the whole surname,
// particles included.
TEST(SurnameForDisplayTest, UpperCasesOnlyWhenAsked) {
  JInd person;
  EXPECT_EQ(SurnameForDisplay(person, SurnameCase::Upper), "");
  person.Surname = "van der Berg";
  EXPECT_EQ(SurnameForDisplay(person, SurnameCase::Upper), "VAN DER BERG");
  EXPECT_EQ(SurnameForDisplay(person, SurnameCase::AsWritten), "van der Berg");
  EXPECT_EQ(SurnameCaseFor(true), SurnameCase::Upper);
  EXPECT_EQ(SurnameCaseFor(false), SurnameCase::AsWritten);
}

// Each line holds 23 fields and therefore 22 separators, and an empty separator falls back to a
// semicolon. Fields with nothing to show print either empty or as a single space. The last four
// fields are the parent family identifier and three counts: for the full person they read F3, 2
// and 1, matching its two citations and one note.
TEST(AsDelimitedTextTest, PersonLines) {
  JInd bare;
  bare.ID = "I1";
  JInd full;
  full.ID = "I2";
  full.GivenName = "John";
  full.Surname = "Smith";
  full.Sex = 'M';
  full.BirthDate = "12 MAR 1850";
  full.BirthDateSort = "1850";
  full.BirthPlace = "Boston, MA";
  full.BirthState = "MA";
  full.DeathDate = "1901";
  full.DeathDateSort = "1901";
  full.BurialPlace = "Salem";
  full.Occupation = "Clerk";
  full.ParentFamilyID = "F3";
  full.Notes().AddItem("N1", nullptr);
  full.Citations().AddItem("KXC0000000001", nullptr);
  full.Citations().AddItem("KXC0000000002", nullptr);
  struct Case {
    const JInd* person;
    const char* separator;
    const char* line;
  };
  const Case cases[] = {
      {&bare, "", "I1;;; ;; ;; ;; ;; ;; ;; ;; ;;0;0;0;0"},
      {&bare, ",", "I1,,, ,, ,, ,, ,, ,, ,, ,, ,,0,0,0,0"},
      {&full, "\t",
       "I2\tJohn\tSmith\tM\t12 MAR 1850\t1850\tBoston, MA\tMA\t1901\t1901\t\t \t\t \t\t \tSalem\t "
       "\tClerk\tF3\t2\t1\t0"},
  };
  for (const Case& c : cases) {
    const std::string line = AsDelimitedText(*c.person, c.separator);
    EXPECT_EQ(line, c.line);
    const char separator = *c.separator ? *c.separator : ';';
    EXPECT_EQ(std::count(line.begin(), line.end(), separator), 22);
  }
  EXPECT_EQ(bare.EventsCount(), 0);
}

// A missing spouse prints as "0", both for the wife of the first family and for both spouses of
// the empty family.
TEST(AsDelimitedTextTest, FamilyLines) {
  JInd husband;
  husband.ID = "I7";
  JFam family;
  family.ID = "F1";
  family.Husband = &husband;
  family.MarriageDate = "1875";
  family.MarriageDateSort = "1875";
  EXPECT_EQ(AsDelimitedText(family, ""), "F1;I7;0;1875;1875;; ;; ;; ;0;0;0");
  JFam empty;
  empty.ID = "F2";
  EXPECT_EQ(AsDelimitedText(empty, "|"), "F2|0|0|| || || || |0|0|0");
}

// The placeholder family points at the placeholder person for both spouses. A second call to
// CreatePlaceholders adds nothing, so Individuals still holds one entry.
TEST(ModelTest, PlaceholdersStandForNobody) {
  Model model;
  model.CreatePlaceholders();
  JInd* nobody = model.PlaceholderPerson();
  JFam* noFamily = model.PlaceholderFamily();
  ASSERT_NE(nobody, nullptr);
  EXPECT_EQ(nobody->ID, "0");
  EXPECT_EQ(nobody->Surname, "Unknown");
  EXPECT_TRUE(nobody->GivenName.empty());
  EXPECT_EQ(noFamily->ID, "0");
  EXPECT_EQ(noFamily->Husband, nobody);
  EXPECT_EQ(noFamily->Wife, nobody);
  EXPECT_EQ(model.Individuals.Item(0), nobody);
  EXPECT_EQ(model.Families.Item(0), noFamily);
  model.CreatePlaceholders();
  EXPECT_EQ(model.Individuals.Count(), 1);
}

// Individuals compares identifiers without regard to case and drops a duplicate. "i10" is
// therefore rejected, the caller still owns second, and unique_ptr frees it. The kept "I10" lands
// at index 2, after "0" and "A1". Sources accepts duplicates, so "S1" and "s1" both stay, and a
// lookup of "S1" finds sourceA.
TEST(ModelTest, ListsAreSortedByIdAndKeepTheFirstOfEqualIds) {
  Model model;
  model.CreatePlaceholders();
  auto first = std::make_unique<JInd>();
  auto second = std::make_unique<JInd>();
  model.Individuals.AddItem("I10", first.get());
  model.Individuals.AddItem("i10", second.get()); // dropped: stays ours
  model.Individuals.AddItem("A1", new JInd);
  // Once the list has kept the item, it holds the pointer, so release stops unique_ptr from
  // freeing it a second time.
  first.release();
  ASSERT_EQ(model.Individuals.Count(), 3);
  EXPECT_EQ(model.Individuals.Strings(0), "0");
  EXPECT_EQ(model.Individuals.ItemOf("I10"), model.Individuals.Item(2));
  EXPECT_NE(model.Individuals.ItemOf("I10"), second.get());

  auto sourceA = new JSour("S1");
  auto sourceB = new JSour("s1");
  model.Sources.AddItem(sourceA->ID, sourceA);
  model.Sources.AddItem(sourceB->ID, sourceB);
  EXPECT_EQ(model.Sources.Count(), 2);
  EXPECT_EQ(model.Sources.ItemOf("S1"), sourceA);
}

// Every list and index is filled before FreeModel, so each emptiness check below could fail.
// Afterwards the sorting and duplicate settings must remain, and the note counter starts again at
// 1.
TEST(ModelTest, FreeModelEmptiesEverythingAndKeepsTheListSettings) {
  Model model;
  model.CreatePlaceholders();
  auto* note = new JNote(model.Ids);
  model.Notes.AddItem(note->ID, note);
  model.Citations.push_back(std::make_unique<JSourCite>(model.Ids));
  auto* todo = new TToDoItem;
  todo->PersonID = "I1";
  model.ToDoItems.AddItem("I1", todo);
  model.ToDoCategories.Add("All");
  model.Bookmarks.AddItem("0", model.PlaceholderPerson());
  model.NavigationList.AddItem("0", model.PlaceholderPerson());
  model.SurnameIndex.Add("", "", 0, 1, "", "", "Smith");
  model.StateIndex.Add("", "MA", 0, 1, "", "", "Boston");

  model.FreeModel();
  EXPECT_EQ(model.PlaceholderPerson(), nullptr);
  const std::initializer_list<const TStringList*> lists = {
      &model.Individuals, &model.Families,  &model.Notes,          &model.Sources,
      &model.ToDoItems,   &model.Bookmarks, &model.NavigationList, &model.ToDoCategories};
  for (const TStringList* list : lists)
    EXPECT_EQ(list->Count(), 0);
  EXPECT_TRUE(model.Citations.empty());
  EXPECT_EQ(model.SurnameIndex.Count(), 0);
  EXPECT_EQ(model.StateIndex.Count(), 0);
  EXPECT_TRUE(model.Individuals.Sorted());
  EXPECT_EQ(model.Sources.Duplicates(), dupAccept);
  EXPECT_EQ(JNote(model.Ids).ID, "KXN0000000001");
}

// During a bulk load a duplicate is not rejected when it is added. EndBulkItems returns the
// dropped items, here the later "i2", and the caller must delete them. Of two equal identifiers
// the first one added is kept, even though sorting happens at the end.
TEST(ModelTest, BulkLoadOfIndividualsReportsTheDroppedPeople) {
  Model model;
  model.CreatePlaceholders();
  model.Individuals.BeginBulk();
  JInd* kept = new JInd;
  JInd* dropped = new JInd;
  model.Individuals.AddItem("I2", kept);
  model.Individuals.AddItem("I1", new JInd);
  model.Individuals.AddItem("i2", dropped);
  const std::vector<JInd*> extra = model.Individuals.EndBulkItems();
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(extra[0], dropped);
  delete dropped;
  ASSERT_EQ(model.Individuals.Count(), 3);
  EXPECT_EQ(model.Individuals.Strings(0), "0");
  EXPECT_EQ(model.Individuals.ItemOf("I2"), kept);
}

} // namespace
} // namespace kx
