#include "browse/order/SortOrders.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Prefetch.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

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
    const char ca = i < a1.size() ? a1[i] : a2[i - a1.size()];
    const char cb = i < b1.size() ? b1[i] : b2[i - b1.size()];
    const auto x = static_cast<unsigned char>(UpperChar(ca));
    const auto y = static_cast<unsigned char>(UpperChar(cb));
    if (x != y) return x < y ? -1 : 1;
  }
  return (sizeA > sizeB) - (sizeA < sizeB);
}

// Null first; 0 for the same object; otherwise 2 (go on comparing).
template <class T> int CompareNull(const T* a, const T* b) {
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
  if (FindText("AFT", date) != std::string_view::npos) return 2;
  if (FindText("BEF", date) != std::string_view::npos) return 0;
  return 1;
}

int CompareMarriages(const JFam& a, const JFam& b) {
  const bool yearA = IsYearText(a.MarriageDateSort);
  const bool yearB = IsYearText(b.MarriageDateSort);
  if (yearA != yearB) return yearA ? 1 : -1;
  if (yearA) {
    if (int c = CompareBytes(a.MarriageDateSort, b.MarriageDateSort)) return c;
    if (int c = DateRank(a.MarriageDate) - DateRank(b.MarriageDate)) return Sign(c);
  }
  return CompareBytes(a.MarriageDate, b.MarriageDate);
}

// A person's sort key: the name key lives in one shared buffer, so that a
// million people cost two allocations instead of millions. Its first
// sixteen bytes are also held as two numbers in byte order (padded with
// zeros), which settle most comparisons without reaching the buffer; the
// first eight bytes of the ID do the same for people of the same name, who
// would otherwise be looked up in the model, a cache miss each.
struct PersonKey {
  std::uint64_t head[2] = {0, 0};
  std::uint64_t idHead = 0;
  std::size_t offset = 0; // of the name key in the buffer
  double number = 0;
  const JInd* person = nullptr;
  std::uint32_t length = 0; // of the name key
  std::uint32_t idLength = 0;
  int index = 0; // in the list before sorting
};

// The name key is upper-cased already.
void SetHead(PersonKey& key, std::string_view name) {
  key.head[0] = KeyPart(name, 0);
  key.head[1] = KeyPart(name, 8);
}

// Byte order of two name keys. With equal heads and neither key longer
// than the heads, the bytes past the shorter key are zeros: it comes first.
int CompareNames(const PersonKey& a, const PersonKey& b, std::string_view all) {
  for (std::size_t word = 0; word < 2; ++word)
    if (a.head[word] != b.head[word]) return a.head[word] < b.head[word] ? -1 : 1;
  if (a.length <= sizeof a.head && b.length <= sizeof b.head)
    return (a.length > b.length) - (a.length < b.length);
  return CompareBytes(all.substr(a.offset, a.length), all.substr(b.offset, b.length));
}

// Byte order of the two people's IDs, as CompareNames orders names.
int CompareIds(const PersonKey& a, const PersonKey& b) {
  if (a.idHead != b.idHead) return a.idHead < b.idHead ? -1 : 1;
  if (a.idLength <= sizeof a.idHead && b.idLength <= sizeof b.idHead)
    return (a.idLength > b.idLength) - (a.idLength < b.idLength);
  return CompareBytes(a.person->ID, b.person->ID);
}

// How far ahead the key pass asks for people, and for their texts, before
// it reads them: each is a cache miss in a file of any size.
constexpr int kTextsAhead = kPrefetchAhead / 2; // once the person is in

} // namespace

int SortByName(const JInd* a, const JInd* b) {
  if (int c = CompareNull(a, b); c != 2) return c;
  if (int c = CompareJoinedUpper(a->Surname, a->GivenName, b->Surname, b->GivenName)) return c;
  return CompareBytes(a->ID, b->ID);
}

int SortByID(const JInd* a, const JInd* b) {
  if (int c = CompareNull(a, b); c != 2) return c;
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
  const int count = list.Count();
  std::vector<PersonKey> keys(static_cast<std::size_t>(count));
  std::string names;
  // About two dozen bytes a name; a longer average grows the buffer a few
  // times, cheaper than a pass over every person to measure it.
  if (order == BrowsingOrder::Name) names.reserve(static_cast<std::size_t>(count) * 24);
  for (int i = 0; i < count; ++i) {
    if (i + kPrefetchAhead < count) PrefetchLine(list.Item(i + kPrefetchAhead));
    if (i + kTextsAhead < count)
      if (const JInd* ahead = list.Item(i + kTextsAhead)) {
        PrefetchText(ahead->Surname);
        PrefetchText(ahead->GivenName);
        PrefetchText(ahead->ID);
      }
    PersonKey& key = keys[static_cast<std::size_t>(i)];
    key.index = i;
    key.person = list.Item(i);
    if (!key.person) continue;
    const std::string_view id = key.person->ID.view();
    key.idHead = KeyPart(id);
    key.idLength = static_cast<std::uint32_t>(std::min<std::size_t>(id.size(), UINT32_MAX));
    if (order == BrowsingOrder::Name) {
      key.offset = names.size();
      for (std::string_view part : {key.person->Surname.view(), key.person->GivenName.view()})
        for (char c : part)
          names.push_back(UpperChar(c));
      key.length =
          static_cast<std::uint32_t>(std::min<std::size_t>(names.size() - key.offset, UINT32_MAX));
      SetHead(key, std::string_view(names).substr(key.offset, names.size() - key.offset));
    } else {
      key.number = IdToNumber(key.person->ID);
    }
  }
  const std::string_view all(names);
  // The same order as the comparators, on keys computed once.
  std::sort(keys.begin(), keys.end(), [order, all](const PersonKey& a, const PersonKey& b) {
    if (int c = CompareNull(a.person, b.person); c != 2) return c < 0;
    const int c =
        order == BrowsingOrder::Name ? CompareNames(a, b, all) : CompareNumbers(a.number, b.number);
    return c != 0 ? c < 0 : CompareIds(a, b) < 0;
  });
  // Entry k moves to position k of the sorted keys: walk each cycle of the
  // permutation with swaps, so no entry is copied.
  std::vector<int> from(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k)
    from[static_cast<std::size_t>(k)] = keys[static_cast<std::size_t>(k)].index;
  for (int start = 0; start < count; ++start) {
    int k = start;
    while (from[static_cast<std::size_t>(k)] != start) {
      const int next = from[static_cast<std::size_t>(k)];
      list.Exchange(k, next);
      from[static_cast<std::size_t>(k)] = k;
      k = next;
    }
    from[static_cast<std::size_t>(k)] = k;
  }
}

} // namespace kx
