/*
 * Tests the string lists that the model is built on. Sorted lists compare text without regard to
 * case and apply the duplicates rule (ignore, accept or error). A bulk mode defers sorting to
 * EndBulk, and it must give the same list as adding items one by one. Name=value access splits
 * each entry at the current separator. TStringListEx sorts and looks up entries by their name part
 * only.
 */
#include "model/JStringItemList.h"
#include "model/TStringListEx.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kx {
namespace {

// Collects each entry's text in list order, so whole lists can be compared in one assertion.
std::vector<std::string> Texts(const TStringList& list) {
  std::vector<std::string> texts;
  for (const StringItem& item : list)
    texts.push_back(item.Text.str());
  return texts;
}

// The sorted flag and duplicates rule are set on an empty list, before anything is added.
TStringList SortedList(TDuplicates duplicates) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(duplicates);
  return list;
}

TEST(StringListTest, SortedListOrdersWithoutRegardToCase) {
  TStringList list = SortedList(dupIgnore);
  for (const char* text : {"b", "C", "a", "Ab", "_x"})
    list.Add(text);
  // Upper-casing a-z only: "_" (0x5F) sorts after the capitals.
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "Ab", "b", "C", "_x"}));
  // On a miss, Find leaves the insertion point in index: "bb" falls after "b" (2) and before "C",
  // so it gives 3.
  int index = -1;
  EXPECT_TRUE(list.Find("AB", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(list.Find("bb", index));
  EXPECT_EQ(index, 3);
}

// "I1" and "i1" count as equal. Under dupIgnore AddItem returns the index of the existing entry
// (0), under dupAccept the new one goes after it (1), and under dupError it throws and the list is
// left unchanged.
TEST(StringListTest, DuplicatesRules) {
  int first = 1, second = 2;
  struct Case {
    TDuplicates duplicates;
    int count;
    bool throws;
  };
  for (const Case& c :
       {Case{dupIgnore, 1, false}, Case{dupAccept, 2, false}, Case{dupError, 1, true}}) {
    SCOPED_TRACE(static_cast<int>(c.duplicates));
    JStringItemList<int> list;
    list.SetSorted(true);
    list.SetDuplicates(c.duplicates);
    EXPECT_EQ(list.AddItem("I1", &first), 0);
    if (c.throws) {
      try {
        list.AddItem("i1", &second);
        FAIL() << "no error";
      } catch (const EStringListError& e) {
        EXPECT_STREQ(e.what(), "String list does not allow duplicates");
      }
    } else {
      EXPECT_EQ(list.AddItem("i1", &second), c.duplicates == dupIgnore ? 0 : 1);
    }
    ASSERT_EQ(list.Count(), c.count);
    // The first object added under the text is kept and found first.
    EXPECT_EQ(list.Item(0), &first);
    EXPECT_EQ(list.Strings(0), "I1");
    EXPECT_EQ(list.ItemOf("I1"), &first);
  }
}

// An unsorted list keeps insertion order, and IndexOf returns the first match without regard to
// case, so "alpha" finds "Alpha" at 1 and not "ALPHA".
TEST(StringListTest, UnsortedListAppendsAndSearchesLinearly) {
  JStringItemList<int> list;
  int a = 1, b = 2, c = 3;
  list.AddItem("zeta", &a);
  list.AddItem("Alpha", &b);
  list.AddItem("ALPHA", &c);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"zeta", "Alpha", "ALPHA"}));
  EXPECT_EQ(list.IndexOf("alpha"), 1);
  EXPECT_EQ(list.IndexOf("beta"), -1);
  EXPECT_EQ(list.IndexOfObject(&c), 2);
}

// Turning sorting on reorders the existing entries. After that, an insert at an explicit position
// is refused, because it could break the order.
TEST(StringListTest, SwitchingSortedOnSortsTheEntries) {
  TStringList list;
  for (const char* text : {"c", "A", "b"})
    list.Add(text);
  list.SetSorted(true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_THROW(list.Insert(0, "x"), EStringListError);
}

// The comparator returns the difference of the pointed-to values. e0 and e2 both hold 3 and keep
// their original order, which shows that the sort is stable. CustomSort leaves a sorted list
// untouched, even with a comparator that calls every pair equal.
TEST(StringListTest, CustomSortIsStableAndSkipsSortedLists) {
  JStringItemList<int> list;
  int values[] = {3, 1, 3, 2};
  for (int i = 0; i < 4; ++i)
    list.AddItem("e" + std::to_string(i), &values[i]);
  list.SortItems([](int* a, int* b) { return *a - *b; });
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"e1", "e3", "e0", "e2"}));

  TStringList sorted = SortedList(dupIgnore);
  sorted.Add("b");
  sorted.Add("a");
  sorted.CustomSort([](const StringItem&, const StringItem&) { return 0; });
  EXPECT_EQ(Texts(sorted), (std::vector<std::string>{"a", "b"}));
}

// The one-element list accepts only index 0, so -1 and 1 both throw, and the message carries the
// bad index. Objects applies the same bounds check.
TEST(StringListTest, BadIndexRaisesListError) {
  TStringList list;
  list.Add("x");
  for (int bad : {-1, 1}) {
    try {
      list.Delete(bad);
      FAIL() << "no error for " << bad;
    } catch (const EStringListError& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(bad) + ")");
    }
  }
  EXPECT_THROW(list.Objects(5), EStringListError);
}

// The separator is applied when an entry is read, not when it is stored: "Key=Value=More" is split
// at '=' again once the separator is switched back. The split is at the first separator, so the
// value keeps any later '='.
TEST(StringListTest, NameValueAccessUsesTheSeparator) {
  TStringList list;
  list.Add("Key=Value=More");
  list.SetNameValueSeparator('\x03');
  list.Add("Title\x03S12");
  EXPECT_EQ(list.Values("title"), "S12");
  list.SetNameValueSeparator('=');
  EXPECT_EQ(list.Names(0), "Key");
  EXPECT_EQ(list.ValueFromIndex(0), "Value=More");
  EXPECT_EQ(list.Values("KEY"), "Value=More");
  EXPECT_EQ(list.Values("missing"), "");
}

// Random keys in mixed case with many repeats, added one by one and in bulk.
// Identifiers in both cases, and keys that tie on their first eight bytes
// (a bulk sort compares those first): long ones differing further on or only
// in case, prefixes of each other, a zero byte, bytes above 127.
std::vector<std::string> RandomKeys(int count) {
  // The fixed seed makes the keys the same on every run.
  std::mt19937 random(7);
  const std::string stems[] = {
      "LongerPrefix", "longerprefix", "LONGERPREFIX_", "Longer", std::string("Longer\0Pre", 11),
      "Longer\xE9",   "Longer\xC9x"};
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    // For 3000 keys the number is taken modulo 1001, so each number comes up about three times.
    std::string key = "I" + std::to_string(random() % (count / 3 + 1));
    if (random() % 2) key[0] = 'i';
    // About a third of the keys get a stem. substr(random() % 2) either keeps or drops the leading
    // I/i, which yields keys that are prefixes of each other.
    if (random() % 3 == 0) key = stems[random() % std::size(stems)] + key.substr(random() % 2);
    keys.push_back(key);
  }
  return keys;
}

// The lists must match entry by entry, object included, so the bulk sort has to keep the
// first-added object for equal keys, just as single adds do.
TEST(StringListTest, BulkAddGivesTheSameListAsAddingOneByOne) {
  const std::vector<std::string> keys = RandomKeys(3000);
  std::vector<int> objects(keys.size());
  for (TDuplicates duplicates : {dupIgnore, dupAccept}) {
    SCOPED_TRACE(static_cast<int>(duplicates));
    JStringItemList<int> single, bulk;
    for (auto* list : {&single, &bulk}) {
      list->SetSorted(true);
      list->SetDuplicates(duplicates);
    }
    bulk.BeginBulk();
    for (size_t i = 0; i < keys.size(); ++i) {
      single.AddItem(keys[i], &objects[i]);
      bulk.AddItem(keys[i], &objects[i]);
    }
    // EndBulkItems sorts and returns the objects whose keys were dropped. That is none under
    // dupAccept and keys.size() minus the final count under dupIgnore.
    const std::vector<int*> dropped = bulk.EndBulkItems();
    ASSERT_EQ(bulk.Count(), single.Count());
    EXPECT_EQ(dropped.size(), keys.size() - static_cast<size_t>(single.Count()));
    for (int i = 0; i < single.Count(); ++i) {
      ASSERT_EQ(bulk.Strings(i), single.Strings(i)) << i;
      ASSERT_EQ(bulk.Item(i), single.Item(i)) << i;
    }
    EXPECT_EQ(bulk.ItemOf(keys[0]), single.ItemOf(keys[0]));
  }
}

// Under dupError, EndBulk still drops the later "A" before throwing, so the list is left with one
// valid entry.
TEST(StringListTest, BulkAddUnderErrorRuleDropsAndRaises) {
  TStringList list = SortedList(dupError);
  list.BeginBulk();
  list.Add("a");
  list.Add("A");
  EXPECT_THROW(list.EndBulk(), EStringListError);
  EXPECT_EQ(Texts(list), std::vector<std::string>{"a"});
}

// ValueOf matches the whole name part: the prefix "MAS" and the full text "MASS=MA" both find
// nothing.
TEST(StringListExTest, ValueOfLooksUpTheNameWithoutRegardToCase) {
  TStringListEx list;
  list.SetSorted(true);
  list.AddEntry("MASS=MA");
  list.AddEntry("WASHINGTON DC=DC");
  list.AddEntry("WASHINGTON=WA");
  EXPECT_EQ(list.ValueOf("mass"), "MA");
  EXPECT_EQ(list.ValueOf("Washington"), "WA");
  EXPECT_EQ(list.ValueOf("washington dc"), "DC");
  EXPECT_EQ(list.ValueOf("MAS"), "");
  EXPECT_EQ(list.ValueOf("MASS=MA"), "");
  // Ordered by the name part: "WASHINGTON" before "WASHINGTON DC".
  EXPECT_EQ(Texts(list),
            (std::vector<std::string>{"MASS=MA", "WASHINGTON=WA", "WASHINGTON DC=DC"}));
}

// AddEntry returns 0 in both non-error cases. Under dupIgnore that is the existing Smith's index.
// Under dupAccept the new SMITH=2 is placed before Smith=1, unlike AddItem in DuplicatesRules,
// where the newer item goes after.
TEST(StringListExTest, AddEntryWithAnExistingName) {
  struct Case {
    TDuplicates duplicates;
    std::vector<std::string> expected;
    bool throws;
  };
  for (const Case& c : {Case{dupIgnore, {"Smith=1", "Zorn=3"}, false},
                        Case{dupAccept, {"SMITH=2", "Smith=1", "Zorn=3"}, false},
                        Case{dupError, {"Smith=1", "Zorn=3"}, true}}) {
    SCOPED_TRACE(static_cast<int>(c.duplicates));
    TStringListEx list;
    list.SetSorted(true);
    list.SetDuplicates(c.duplicates);
    list.AddEntry("Zorn=3");
    list.AddEntry("Smith=1");
    if (c.throws)
      EXPECT_THROW(list.AddEntry("SMITH=2"), EStringListError);
    else
      EXPECT_EQ(list.AddEntry("SMITH=2"), 0);
    EXPECT_EQ(Texts(list), c.expected);
  }
}

// In an unsorted list FindName searches in insertion order without regard to case, so "census
// 1850" is found at 1, the second entry added.
TEST(StringListExTest, SeparatorCodeThreeAndUnsortedLists) {
  TStringListEx list;
  list.SetNameValueSeparator('\x03');
  list.AddEntry("Parish register\x03S2");
  list.AddEntry("Census 1850\x03S1");
  int index = -1;
  EXPECT_TRUE(list.FindName("census 1850", index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.ValueOf("Parish Register"), "S2");
}

} // namespace
} // namespace kx
