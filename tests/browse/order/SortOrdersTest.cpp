#include "browse/order/SortOrders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kx {
namespace {

int Sign(int value) {
  return (value > 0) - (value < 0);
}

std::unique_ptr<JInd> Person(std::string_view id, std::string_view surname = "",
                             std::string_view given = "") {
  auto person = std::make_unique<JInd>();
  person->ID = id;
  person->Surname = surname;
  person->GivenName = given;
  return person;
}

std::unique_ptr<JFam> Family(std::string_view id, std::string_view date, std::string_view year) {
  auto family = std::make_unique<JFam>();
  family->ID = id;
  family->MarriageDate = date;
  family->MarriageDateSort = year;
  return family;
}

// Irreflexive, antisymmetric and transitive over every pair and triple,
// with equivalence only for the same object.
template <class T, class Compare>
void ExpectStrictWeakOrder(const std::vector<T*>& items, Compare compare) {
  for (T* a : items) {
    EXPECT_EQ(compare(a, a), 0);
    for (T* b : items) {
      EXPECT_EQ(Sign(compare(a, b)), -Sign(compare(b, a))) << a->ID.str() << " " << b->ID.str();
      if (a != b) {
        EXPECT_NE(compare(a, b), 0) << a->ID.str() << " " << b->ID.str();
      }
      for (T* c : items) {
        if (compare(a, b) < 0 && compare(b, c) < 0) {
          EXPECT_LT(compare(a, c), 0) << a->ID.str() << " " << b->ID.str() << " " << c->ID.str();
        }
      }
    }
  }
}

TEST(SortByNameTest, SurnameAndGivenNamesRunTogether) {
  const auto ann = Person("I1", "Smith", "Ann");   // SMITHANN
  const auto al = Person("I2", "Smithers", "Al");  // SMITHERSAL
  const auto zoe = Person("I3", "Smit", "Zoe");    // SMITZOE
  const auto lower = Person("I4", "smith", "ann"); // SMITHANN again
  EXPECT_LT(SortByName(ann.get(), al.get()), 0);
  EXPECT_LT(SortByName(al.get(), zoe.get()), 0);
  EXPECT_LT(SortByName(ann.get(), zoe.get()), 0);
  // Equal keys: the ID text decides, so the order never depends on the sort.
  EXPECT_LT(SortByName(ann.get(), lower.get()), 0);
  EXPECT_GT(SortByName(lower.get(), ann.get()), 0);
}

TEST(SortByNameTest, ComparesBytesNotLocale) {
  const auto umlaut = Person("I1", "\xC4rger"); // 8-bit A umlaut sorts after Z
  const auto zed = Person("I2", "Zorn");
  EXPECT_GT(SortByName(umlaut.get(), zed.get()), 0);
}

TEST(SortByIDTest, NumericWithinPrefixAndTieBreak) {
  const auto i9 = Person("I9"), i10 = Person("I10"), f1 = Person("F1");
  EXPECT_LT(SortByID(i9.get(), i10.get()), 0); // 739 < 7310
  EXPECT_LT(SortByID(f1.get(), i9.get()), 0);  // 701 < 739
  // "I1" and "731" both read as 731: byte order of the IDs decides.
  const auto i1 = Person("I1"), digits = Person("731");
  EXPECT_LT(SortByID(digits.get(), i1.get()), 0);
  EXPECT_GT(SortByID(i1.get(), digits.get()), 0);
  // An unreadable ID reads -1 and comes first.
  const auto empty = Person("");
  EXPECT_LT(SortByID(empty.get(), f1.get()), 0);
}

TEST(CompareSpouseFamiliesTest, Pairs) {
  struct Case {
    const char* dateA;
    const char* yearA;
    const char* dateB;
    const char* yearB;
    int expected;
  };
  const Case cases[] = {
      {"BEF 1850", "1850", "1850", "1850", -1}, // the before date first
      {"1850", "1850", "bef 1850", "1850", +1}, // case ignored
      {"1850", "1850", "AFT 1850", "1850", -1}, // the after date last
      {"BEF 1850", "1850", "AFT 1850", "1850", -1},
      {"1849", "1849", "BEF 1850", "1850", -1}, // the year first
      {"AFT 1849", "1849", "1850", "1850", -1},
      {"ABT 1900", "1900", "1850", "1850", +1},
      {"", "INVALID", "1850", "1850", -1}, // no year before any year
      {"UNKNOWN", "INVALID", "1850", "1850", -1},
      {"", "", "1850", "1850", -1},              // an empty year is no year
      {"", "INVALID", "UNKNOWN", "INVALID", -1}, // no years: date text
      {"B", "INVALID", "A", "INVALID", +1},
      {"12 JAN 1850", "1850", "3 MAR 1850", "1850", -1}, // same year and rank: text
  };
  for (const Case& c : cases) {
    const auto a = Family("F1", c.dateA, c.yearA);
    const auto b = Family("F2", c.dateB, c.yearB);
    EXPECT_EQ(Sign(CompareSpouseFamilies(a.get(), b.get())), c.expected)
        << c.dateA << " / " << c.dateB;
    EXPECT_EQ(Sign(CompareSpouseFamilies(b.get(), a.get())), -c.expected)
        << c.dateB << " / " << c.dateA;
  }
}

TEST(CompareSpouseFamiliesTest, MissingAndSameFamily) {
  const auto f = Family("F1", "1850", "1850");
  EXPECT_EQ(CompareSpouseFamilies(nullptr, f.get()), -1);
  EXPECT_EQ(CompareSpouseFamilies(f.get(), nullptr), 1);
  EXPECT_EQ(CompareSpouseFamilies(f.get(), f.get()), 0);
  EXPECT_EQ(CompareSpouseFamilies(nullptr, nullptr), 0);
}

// Mixing year and date-text comparison, and two BEF dates of one year, made
// orders in which a < b and b < a, or a < b < c < a; sorting needs neither.
TEST(CompareSpouseFamiliesTest, IsStrictWeakOrder) {
  std::vector<std::unique_ptr<JFam>> owned;
  owned.push_back(Family("F1", "1900", "1900"));
  owned.push_back(Family("F2", "UNKNOWN", "INVALID"));
  owned.push_back(Family("F3", "ZZZ 1850", "1850"));
  owned.push_back(Family("F4", "BEF 1850", "1850"));
  owned.push_back(Family("F5", "BEF 1850", "1850"));
  owned.push_back(Family("F6", "BEF AFT 1850", "1850"));
  owned.push_back(Family("F7", "AFT 1850", "1850"));
  owned.push_back(Family("F8", "", "INVALID"));
  owned.push_back(Family("F9", "1850", "1850"));
  std::vector<JFam*> families;
  for (auto& f : owned)
    families.push_back(f.get());
  ExpectStrictWeakOrder(families, CompareSpouseFamilies);
}

TEST(CompareCitationIDsTest, ByteOrderOfIDs) {
  IdGenerator ids;
  JSourCite a(ids), b(ids);
  a.ID = "KXC0000000010";
  b.ID = "KXC0000000009";
  EXPECT_GT(CompareCitationIDs(&a, &b), 0);
  EXPECT_LT(CompareCitationIDs(&b, &a), 0);
  EXPECT_EQ(CompareCitationIDs(&a, &a), 0);
  EXPECT_LT(CompareCitationIDs(nullptr, &a), 0);
}

TEST(SortPersonListTest, BothOrdersAgreeWithTheirComparators) {
  std::vector<std::unique_ptr<JInd>> owned;
  owned.push_back(Person("I10", "Smith", "Ann"));
  owned.push_back(Person("I9", "Smithers", "Al"));
  owned.push_back(Person("731", "Smit", "Zoe"));
  owned.push_back(Person("I1", "smith", "ann"));
  owned.push_back(Person("F2", "Adams", ""));
  owned.push_back(Person("I2")); // no NAME line: first by name
  struct Case {
    BrowsingOrder order;
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      {BrowsingOrder::ID, {"F2", "731", "I1", "I2", "I9", "I10"}},
      {BrowsingOrder::Name, {"I2", "F2", "I1", "I10", "I9", "731"}},
  };
  for (const Case& c : cases) {
    JStringItemList<JInd> list;
    for (const auto& person : owned)
      list.AddItem(person->ID, person.get());
    SortPersonList(list, c.order);
    ASSERT_EQ(list.Count(), 6);
    for (int i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(list.Strings(i).str(), c.ids[static_cast<std::size_t>(i)]);
      EXPECT_EQ(list.Item(i)->ID, list.Strings(i));
    }
  }
}

// The sort settles most comparisons on the first sixteen bytes of the name
// key: names that agree that far, or end within it, must still come in the
// comparator's order.
TEST(SortPersonListTest, NamesAroundSixteenBytesFollowTheComparator) {
  std::vector<std::unique_ptr<JInd>> owned;
  owned.push_back(Person("I1", "Abcdefghijklmno", "p"));      // 16 bytes
  owned.push_back(Person("I2", "ABCDEFGHIJKLMNO", "PQ"));     // 17
  owned.push_back(Person("I3", "abcdefghijklmnop", ""));      // 16, equal to I1
  owned.push_back(Person("I4", "Abcdefghijklmno", ""));       // 15
  owned.push_back(Person("I5", "Abcdefghijklmnop", "A"));     // 17, below I2
  owned.push_back(Person("I6", "Abcdefgh", "ijklmnopqrs"));   // 19
  owned.push_back(Person("I7", std::string("Abc\0", 4), "")); // a zero byte
  owned.push_back(Person("I8", "Abc", ""));
  owned.push_back(Person("I9", "\xC9mile", "")); // above ASCII
  JStringItemList<JInd> list;
  for (const auto& person : owned)
    list.AddItem(person->ID, person.get());
  SortPersonList(list, BrowsingOrder::Name);
  std::vector<const JInd*> expected;
  for (const auto& person : owned)
    expected.push_back(person.get());
  std::sort(expected.begin(), expected.end(),
            [](const JInd* a, const JInd* b) { return SortByName(a, b) < 0; });
  ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_EQ(list.Item(i), expected[static_cast<std::size_t>(i)]) << i;
}

// People of one name (and IDs of one number) are ordered by their IDs'
// bytes, which the sort settles on the IDs' first eight bytes: IDs that
// agree that far, end within it, or hold a zero or high byte must still
// come in the comparators' order.
TEST(SortPersonListTest, TiesOnTheNameFollowTheIdsBytes) {
  std::vector<std::unique_ptr<JInd>> owned;
  const std::string ids[] = {
      "I12345678", "I1234567", "I123456789",           "I12345670", "I0000001",   "I1",
      "i1",        "I01",      std::string("I1\0", 3), "I\xE9",     "I12345678A", "I12345678B"};
  for (const std::string& id : ids)
    owned.push_back(Person(id, "Smith", "John"));
  for (const BrowsingOrder order : {BrowsingOrder::Name, BrowsingOrder::ID}) {
    JStringItemList<JInd> list;
    for (const auto& person : owned)
      list.AddItem(person->ID, person.get());
    SortPersonList(list, order);
    std::vector<const JInd*> expected;
    for (const auto& person : owned)
      expected.push_back(person.get());
    std::sort(expected.begin(), expected.end(), [order](const JInd* a, const JInd* b) {
      return (order == BrowsingOrder::Name ? SortByName(a, b) : SortByID(a, b)) < 0;
    });
    ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < list.Count(); ++i)
      EXPECT_EQ(list.Item(i), expected[static_cast<std::size_t>(i)]) << i;
  }
}

TEST(SortPersonListTest, SortedListIsLeftAlone) {
  const auto b = Person("I2", "Adams"), a = Person("I10", "Zorn");
  JStringItemList<JInd> list;
  list.SetSorted(true);
  list.AddItem(b->ID, b.get());
  list.AddItem(a->ID, a.get());
  SortPersonList(list, BrowsingOrder::ID);
  EXPECT_EQ(list.Strings(0), "I10"); // case-insensitive text order, unchanged
}

} // namespace
} // namespace kx
