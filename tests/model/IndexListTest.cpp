/*
 * Tests a sorted list of index records where a new record is compared with the existing ones by a
 * key made of several fields, each cut to a width and compared without regard to case. What
 * happens to a record whose key is already there depends on the duplicates mode: Fold adds to the
 * count of the first record, Accept inserts it, and Error throws. AssignFolded must build the same
 * list in one go that Add builds one record at a time. Other tests check that an unsorted list
 * appends, that capacity grows in steps, and that a bad index or capacity throws EIndexListError
 * with the value in its message.
 */
#include "model/JIndexList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kx {
namespace {

// Only a sorted list folds or rejects duplicates. An unsorted one appends every add, as
// UnsortedListAppendsAndSortsWhenSwitchedOn shows.
JIndexList SortedIndex(IndexDuplicates duplicates = IndexDuplicates::Fold) {
  JIndexList list;
  list.SetSorted(true);
  list.SetDuplicates(duplicates);
  return list;
}

// The place goes in as the main name and the state in the given-name field, with a count of 1. The
// index of the record is returned.
int AddPlace(JIndexList& list, std::string_view place, std::string_view state) {
  return list.Add("", state, 0, 1, "", "", place);
}

TEST(IndexListTest, EqualPlacesFoldIntoOneCountKeepingTheFirstSpelling) {
  JIndexList list = SortedIndex();
  EXPECT_EQ(AddPlace(list, "Boston", "MA"), 0);
  EXPECT_EQ(AddPlace(list, "boston", "MA"), 0);
  EXPECT_EQ(AddPlace(list, "BOSTON", "ma"), 0);
  // Under the same main name "Boston", "GA" sorts before "MA", so the folded MA record moves to
  // index 1.
  AddPlace(list, "Boston", "GA");
  ASSERT_EQ(list.Count(), 2);
  const JIndexRecord boston = list.Get(1);
  EXPECT_EQ(boston.MainName, "Boston");
  EXPECT_EQ(boston.Given, "MA");
  EXPECT_EQ(boston.Count, 3);
  EXPECT_EQ(list.Get(0).Given, "GA");
}

// Built at once, the list must be the one the adds one by one give: same
// order, the first spelling of each key, counts summed, keys equal only
// within their cut widths folded.
TEST(IndexListTest, AssignFoldedGivesWhatAddingOneByOneGives) {
  // These two strings are the same for the first 30 characters without regard to case. Since the
  // main name is cut to no more than 30 characters, they fold into one record with a count of 1 +
  // 5 = 6.
  const std::string longA = std::string(30, 'x') + "A";
  const std::string longB = std::string(30, 'X') + "b";
  const struct {
    std::string_view place, state;
    std::int32_t count;
  } adds[] = {{"Salem", "MA", 2}, {"boston", "MA", 1}, {"Boston", "MA", 4}, {"Boston", "GA", 1},
              {"", "__", 3},      {"salem", "ma", 1},  {longA, "__", 1},    {longB, "__", 5},
              {"Ames", "IA", 1},  {"BOSTON", "ma", 2}};
  JIndexList oneByOne = SortedIndex();
  std::vector<JIndexRecord> records;
  for (const auto& add : adds) {
    const int index = oneByOne.Add("", add.state, 0, 1, "", "", add.place);
    // Add gave the record a count of 1, so RaiseCount adds the rest.
    if (add.count > 1) oneByOne.RaiseCount(index, add.count - 1);
    JIndexRecord record;
    record.Given = add.state;
    record.MainName = add.place;
    record.Count = add.count;
    records.push_back(record);
  }
  JIndexList atOnce;
  atOnce.AssignFolded(records);
  EXPECT_TRUE(atOnce.Sorted());
  ASSERT_EQ(atOnce.Count(), oneByOne.Count());
  for (int i = 0; i < atOnce.Count(); ++i) {
    EXPECT_EQ(atOnce.At(i).MainName, oneByOne.At(i).MainName) << i;
    EXPECT_EQ(atOnce.At(i).Given, oneByOne.At(i).Given) << i;
    EXPECT_EQ(atOnce.At(i).Count, oneByOne.At(i).Count) << i;
  }
  // Added to afterwards, it folds as before.
  const int ames = AddPlace(atOnce, "AMES", "ia");
  EXPECT_EQ(atOnce.Count(), oneByOne.Count());
  EXPECT_EQ(atOnce.At(ames).MainName, "Ames");
  EXPECT_EQ(atOnce.At(ames).Count, 2);
}

TEST(IndexListTest, KeysAreCutToTheirWidths) {
  JIndexList list = SortedIndex();
  const std::string stem(30, 'x');
  AddPlace(list, stem + "ville", "NY");
  AddPlace(list, stem + "burg", "NY");
  AddPlace(list, stem + "burg", "NJ");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get(1).Count, 2);
}

TEST(IndexListTest, SortOrderFollowsTheFieldsInKeyOrder) {
  JIndexList list = SortedIndex();
  // title, given, flag, count, full text, suffix, main name
  list.Add("Rev", "John", 0, 1, "", "", "Smith");
  list.Add("", "John", 0, 1, "", "Jr", "Smith");
  list.Add("", "Anna", 0, 1, "", "", "Smith");
  list.Add("", "", 0, 1, "", "", "Adams");
  list.Add("", "John", 0, 1, "", "", "Smith");
  ASSERT_EQ(list.Count(), 5);
  // The order shows the key is main name, then given name, then suffix, then title. ("", "") sorts
  // before "Rev" with no suffix, and that sorts before "Jr" with no title.
  EXPECT_EQ(list.Get(0).MainName, "Adams");
  EXPECT_EQ(list.Get(1).Given, "Anna");
  EXPECT_EQ(list.Get(2).Title, "");
  EXPECT_EQ(list.Get(2).Suffix, "");
  EXPECT_EQ(list.Get(3).Title, "Rev");
  EXPECT_EQ(list.Get(4).Suffix, "Jr");
}

TEST(IndexListTest, FindComparesTheFullTextOnlyWhenTheProbeHasOne) {
  JIndexList list = SortedIndex();
  list.Add("", "John", 0, 1, "John SMITH", "", "Smith");
  list.Add("", "John", 0, 1, "Smith, John", "", "Smith");
  // The two full texts differ, yet the records fold: the full text is not part of the key when
  // adding, and the first spelling is kept.
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Get(0).Count, 2);
  int index = -1;
  JIndexRecord probe;
  probe.MainName = "smith";
  probe.Given = "john";
  // A probe with no full text matches on the key alone. With one, it is compared, ignoring case,
  // with the kept "John SMITH", which "Smith, J." does not match.
  EXPECT_TRUE(list.Find(probe, index));
  probe.FullText = "john smith";
  EXPECT_TRUE(list.Find(probe, index));
  probe.FullText = "Smith, J.";
  EXPECT_FALSE(list.Find(probe, index));
}

TEST(IndexListTest, DuplicatesAcceptAndError) {
  JIndexList accept = SortedIndex(IndexDuplicates::Accept);
  AddPlace(accept, "Boston", "MA");
  AddPlace(accept, "Boston", "MA");
  EXPECT_EQ(accept.Count(), 2);

  JIndexList error = SortedIndex(IndexDuplicates::Error);
  AddPlace(error, "Boston", "MA");
  try {
    AddPlace(error, "boston", "MA");
    FAIL() << "no error";
  } catch (const EIndexListError& e) {
    EXPECT_STREQ(e.what(), "String list does not allow duplicates");
  }
  // The add that threw left the list as it was.
  EXPECT_EQ(error.Count(), 1);
}

TEST(IndexListTest, UnsortedListAppendsAndSortsWhenSwitchedOn) {
  JIndexList list;
  AddPlace(list, "Salem", "MA");
  AddPlace(list, "Boston", "MA");
  AddPlace(list, "Salem", "MA");
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Get(0).MainName, "Salem");
  list.SetSorted(true);
  // Switching sorting on sorts the existing records and keeps all three, the two "Salem" included.
  EXPECT_EQ(list.Get(0).MainName, "Boston");
  EXPECT_EQ(list.Get(2).MainName, "Salem");
}

TEST(IndexListTest, CapacityGrowsInStepsAndClearResetsIt) {
  JIndexList list;
  // Growth depends on the current capacity: 100 grows by a quarter to 125, 8 by 4 to 12, and 12 by
  // 16 to 28. Clear goes back to 100 even after SetCapacity.
  EXPECT_EQ(list.Capacity(), 100);
  for (int i = 0; i < 101; ++i)
    AddPlace(list, "P" + std::to_string(i), "");
  EXPECT_EQ(list.Capacity(), 125);
  list.SetCapacity(20 + list.Count());
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 100);

  JIndexList small;
  small.SetCapacity(8);
  for (int i = 0; i < 9; ++i)
    AddPlace(small, "P", "");
  EXPECT_EQ(small.Capacity(), 12);
  small.SetCapacity(12);
  for (int i = 0; i < 4; ++i)
    AddPlace(small, "P", "");
  EXPECT_EQ(small.Capacity(), 28);
}

TEST(IndexListTest, BadIndexOrCapacityRaisesIndexListError) {
  JIndexList list;
  AddPlace(list, "Boston", "MA");
  struct Case {
    std::function<void()> action;
    const char* message;
  };
  // Each bad value appears in the message in brackets. Capacity 0 and 134217728 are both refused.
  const Case cases[] = {
      {[&] { list.Get(1); }, "List index out of bounds (1)"},
      {[&] { list.Delete(-1); }, "List index out of bounds (-1)"},
      {[&] { list.Exchange(0, 3); }, "List index out of bounds (3)"},
      {[&] { list.SetCapacity(0); }, "List capacity out of bounds (0)"},
      {[&] { list.SetCapacity(134217728); }, "List capacity out of bounds (134217728)"},
  };
  for (const Case& c : cases) {
    try {
      c.action();
      ADD_FAILURE() << "no error, expected " << c.message;
    } catch (const EIndexListError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(IndexListTest, DeleteAndExchange) {
  JIndexList list;
  AddPlace(list, "A", "");
  AddPlace(list, "B", "");
  AddPlace(list, "C", "");
  // Exchange(0, 2) gives C B A, and Delete(1) then leaves C A.
  list.Exchange(0, 2);
  list.Delete(1);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get(0).MainName, "C");
  EXPECT_EQ(list.Get(1).MainName, "A");
}

TEST(IndexListTest, CountHoldsMoreThanSixteenBits) {
  JIndexList list;
  list.SetSorted(true);
  for (int i = 0; i < 70000; ++i)
    AddPlace(list, "Smith", "");
  // All 70000 adds fold into one record, and its count goes past 65535.
  EXPECT_EQ(list.Get(0).Count, 70000);
}

} // namespace
} // namespace kx
