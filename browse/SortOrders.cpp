/*
 * Orders persons, spouse families and citations for the browse lists. Each comparator returns -1,
 * 0 or 1, puts null first and breaks ties on the byte order of the ID. SortPersonList applies the
 * same person order to a whole list, computing each key once, sorting the keys and rebuilding the
 * list from the sorted entries.
 */
#include "browse/SortOrders.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "search/TextRoutines.h"

namespace kx {

namespace {

// Collapses compare results of any size to -1, 0 or 1.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

int CompareBytes(std::string_view a, std::string_view b) {
  return Sign(a.compare(b));
}

int CompareNumbers(double a, double b) {
  return (a > b) - (a < b);
}

// Byte order of UpperCase(a1 + a2) against UpperCase(b1 + b2), without
// building either text.
int CompareJoinedUpper(std::string_view a1, std::string_view a2, std::string_view b1,
                       std::string_view b2) {
  const std::size_t sizeA = a1.size() + a2.size();
  const std::size_t sizeB = b1.size() + b2.size();
  const std::size_t n = std::min(sizeA, sizeB);
  for (std::size_t i = 0; i < n; ++i) {
    // Past the end of the first part the index runs on into the second, so "AB"+"C" and "A"+"BC"
    // compare equal.
    const char ca = i < a1.size() ? a1[i] : a2[i - a1.size()];
    const char cb = i < b1.size() ? b1[i] : b2[i - b1.size()];
    const auto x = static_cast<unsigned char>(UpperChar(ca));
    const auto y = static_cast<unsigned char>(UpperChar(cb));
    if (x != y) return x < y ? -1 : 1;
  }
  // All compared characters match, so the shorter text comes first: "SMITH"+"" before
  // "SMITH"+"JOHN".
  return (sizeA > sizeB) - (sizeA < sizeB);
}

// Null first; 0 for the same object; otherwise 2 (go on comparing).
template <class T> int CompareNull(const T* a, const T* b) {
  // Two nulls are the same pointer, so they compare equal here.
  if (a == b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  return 2;
}

bool IsYearText(const KString& sort) {
  return !sort.empty() && sort != "INVALID";
}

// 0 before, 1 plain, 2 after.
int DateRank(std::string_view date) {
  // AFT is tested first, so a date holding both words ranks as after.
  if (FindText("AFT", date) != std::string_view::npos) return 2;
  if (FindText("BEF", date) != std::string_view::npos) return 0;
  return 1;
}

int CompareMarriages(const JFam& a, const JFam& b) {
  const bool yearA = IsYearText(a.MarriageDateSort);
  const bool yearB = IsYearText(b.MarriageDateSort);
  // A marriage without a usable sort year comes before every marriage with one.
  if (yearA != yearB) return yearA ? 1 : -1;
  if (yearA) {
    if (int c = CompareBytes(a.MarriageDateSort, b.MarriageDateSort)) return c;
    // With the same sort year, "BEF" dates come before plain ones and "AFT" dates after, by ranks
    // 0, 1 and 2.
    if (int c = DateRank(a.MarriageDate) - DateRank(b.MarriageDate)) return Sign(c);
  }
  // Reached when neither has a year, or year and rank are equal; then the date texts decide by
  // bytes.
  return CompareBytes(a.MarriageDate, b.MarriageDate);
}

// One list entry with its precomputed key: name serves Name order, number serves ID order; entry
// keeps the text and object to rebuild the list.
struct PersonKey {
  std::string name;
  double number = 0;
  StringItem entry;
};

} // namespace

int SortByName(const JInd* a, const JInd* b) {
  if (int c = CompareNull(a, b); c != 2) return c;
  if (int c = CompareJoinedUpper(a->Surname, a->GivenName, b->Surname, b->GivenName)) return c;
  return CompareBytes(a->ID, b->ID);
}

int SortByID(const JInd* a, const JInd* b) {
  if (int c = CompareNull(a, b); c != 2) return c;
  // IDs compare by the number IdToNumber derives; equal numbers fall back to the ID bytes.
  if (int c = CompareNumbers(IdToNumber(a->ID), IdToNumber(b->ID))) return c;
  return CompareBytes(a->ID, b->ID);
}

int CompareSpouseFamilies(const JFam* a, const JFam* b) {
  if (int c = CompareNull(a, b); c != 2) return c;
  if (int c = CompareMarriages(*a, *b)) return c;
  return CompareBytes(a->ID, b->ID);
}

int CompareCitationIDs(const JSourCite* a, const JSourCite* b) {
  if (int c = CompareNull(a, b); c != 2) return c;
  return CompareBytes(a->ID, b->ID);
}

void SortPersonList(JStringItemList<JInd>& list, BrowsingOrder order) {
  if (list.Sorted()) return;
  std::vector<PersonKey> keys(static_cast<std::size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    PersonKey& key = keys[static_cast<std::size_t>(i)];
    key.entry = list.Entry(i);
    const JInd* person = list.Item(i);
    // A null item keeps empty key values; the comparator places it first regardless.
    if (!person) continue;
    if (order == BrowsingOrder::Name)
      key.name = UpperCase(std::string(person->Surname) + std::string(person->GivenName));
    else
      key.number = IdToNumber(person->ID);
  }
  // The same order as the comparators, on keys computed once.
  std::sort(keys.begin(), keys.end(), [order](const PersonKey& a, const PersonKey& b) {
    const auto* pa = static_cast<const JInd*>(a.entry.Object);
    const auto* pb = static_cast<const JInd*>(b.entry.Object);
    // CompareNull's 0 for two nulls maps to false, as the strict weak order std::sort needs
    // requires.
    if (int c = CompareNull(pa, pb); c != 2) return c < 0;
    const int c = order == BrowsingOrder::Name ? CompareBytes(a.name, b.name)
                                               : CompareNumbers(a.number, b.number);
    return c != 0 ? c < 0 : CompareBytes(pa->ID, pb->ID) < 0;
  });
  // The entries were copied into keys, so the list can be cleared and refilled in sorted order.
  list.Clear();
  list.Reserve(static_cast<int>(keys.size()));
  for (const PersonKey& key : keys)
    list.AddItem(key.entry.Text, static_cast<JInd*>(key.entry.Object));
}

} // namespace kx
