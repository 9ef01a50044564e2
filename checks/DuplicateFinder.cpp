/*
 * Finds pairs of people who are likely one person entered twice. CheckLikelyDuplicates reads the
 * date spans and hands the context to Finder. Finder makes one Entry per person for each thing he
 * may share, and sorts the entries so that equal name hashes with an equal shared thing lie
 * together in birth-year order. Each entry is then compared with those after it until the name,
 * the shared thing or the year window changes. Compare checks the real names and reports a pair at
 * most once, on the lower ID, using reported_.
 */
#include "checks/DuplicateFinder.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "checks/CheckContext.h"
#include "search/match/Soundex.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// How many people after each, in name and year order, are compared with
// him: enough for any real cluster of one name within a few years.
constexpr std::size_t kNeighbours = 64;

// Trimming first means the word ends at the first inner space or tab; with none, find_first_of
// gives npos and substr keeps the whole text.
std::string_view FirstWord(std::string_view text) {
  text = Trim(text);
  const std::size_t end = text.find_first_of(" \t");
  return text.substr(0, end);
}

// "SURNAME FIRSTGIVEN" upper-cased, or empty when either part is.
std::string NameKey(const JInd& person, bool soundex) {
  const std::string_view surname = Trim(person.Surname.view());
  const std::string_view given = FirstWord(person.GivenName.view());
  if (surname.empty() || given.empty()) return {};
  // Only the first given word counts, so "John Henry" and "John" give the same key; with soundex
  // the surname's code replaces it, and an empty code gives no key at all.
  std::string key = soundex ? Soundex(surname) : UpperCase(surname);
  if (key.empty()) return {};
  key += ' ';
  key += UpperCase(given);
  return key;
}

// A 64-bit byte-wise hash (xor a byte, then multiply); two different names can hash alike, which
// Compare catches by comparing the keys themselves.
std::uint64_t Hash(std::string_view text) {
  std::uint64_t h = 1469598103934665603ULL;
  for (char ch : text) {
    h ^= static_cast<unsigned char>(ch);
    h *= 1099511628211ULL;
  }
  return h;
}

// One person under one thing he may share: his parent family, or the name
// of one of his spouses. People of one name who share it sort together.
struct Entry {
  std::uint64_t Name;
  // A parent family's pointer shifted left has its low bit 0, and a spouse-name hash with the low
  // bit forced to 1 is odd, so the two kinds of shared thing never compare equal.
  std::uint64_t Shared;
  int Year;
  int Person;
  // Orders by name, then shared thing, then year, so each group of one name and one shared thing
  // is a run sorted by birth year, which the early break in Run depends on.
  bool operator<(const Entry& o) const {
    if (Name != o.Name) return Name < o.Name;
    if (Shared != o.Shared) return Shared < o.Shared;
    if (Year != o.Year) return Year < o.Year;
    return Person < o.Person;
  }
};

// Only a four-character sort year is read; "INVALID", other lengths, or text StrToIntDef cannot
// read give -1, and such a person is never entered.
int YearOf(const KString& sortYear) {
  if (sortYear == "INVALID" || sortYear.size() != 4) return -1;
  return StrToIntDef(sortYear.view(), -1);
}

// Compares the number IdToNumber gives first and falls back to the text only on a tie, so two
// different IDs always have one order.
bool LowerId(const JInd* a, const JInd* b) {
  const double na = IdToNumber(a->ID.view()), nb = IdToNumber(b->ID.view());
  if (na != nb) return na < nb;
  return a->ID.view() < b->ID.view();
}

bool DiedBeforeBorn(const CheckContext& c, int a, int b) {
  const DateSpan& death = c.Death(a);
  const DateSpan& birth = c.Birth(b);
  // An unknown death end or birth end never rules a pair out; only a known latest death strictly
  // before a known earliest birth does.
  return death.HasLast() && birth.HasFirst() && death.Last < birth.First;
}

// The spouse of person in family whose name he may share with a duplicate.
const JInd* SpouseIn(const JFam* family, const JInd* person) {
  if (!family) return nullptr;
  const JInd* spouse = family->Husband == person ? family->Wife : family->Husband;
  // No spouse is given for a missing family, an empty spouse slot, the person himself, or a spouse
  // whose ID is "0".
  return spouse && spouse != person && spouse->ID != "0" ? spouse : nullptr;
}

class Finder {
public:
  explicit Finder(CheckContext& c) : c_(c), soundex_(c.Options().DuplicateSoundex) {}

  void Run() {
    // The threshold is the largest difference in birth year that is still compared.
    const int window = c_.Threshold(CheckRule::LikelyDuplicate);
    std::vector<Entry> entries;
    for (int i = 0; i < c_.PersonCount(); ++i)
      AddEntries(i, entries);
    std::sort(entries.begin(), entries.end());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Entries within a group are in year order, so once b is more than window years after a,
      // every later entry is too, and the break ends the scan. Example with window 5 and a born
      // 1800: an entry born 1803 is compared, one born 1806 stops the scan. kNeighbours caps the
      // scan even inside one group.
      const std::size_t end = std::min(entries.size(), i + 1 + kNeighbours);
      for (std::size_t j = i + 1; j < end; ++j) {
        const Entry& a = entries[i];
        const Entry& b = entries[j];
        if (b.Name != a.Name || b.Shared != a.Shared || b.Year - a.Year > window) break;
        Compare(a.Person, b.Person);
      }
    }
  }

private:
  void AddEntries(int i, std::vector<Entry>& entries) const {
    const JInd* person = c_.Person(i);
    // A person with neither a parent family nor a spouse family has nothing to share and gets no
    // entries.
    if (person->ParentFamilyID == "0" && person->SpouseFamiliesCount() == 0) return;
    const int year = YearOf(person->BirthDateSort);
    if (year < 0) return;
    const std::string key = NameKey(*person, soundex_);
    if (key.empty()) return;
    const std::uint64_t name = Hash(key);
    // A parent entry needs both the family pointer and an ID other than "0"; each spouse with a
    // usable name key adds one more entry.
    if (person->ParentFamily && person->ParentFamilyID != "0")
      entries.push_back(
          {name, reinterpret_cast<std::uintptr_t>(person->ParentFamily) << 1, year, i});
    const int families = person->SpouseFamiliesCount();
    for (int f = 0; f < families; ++f)
      if (const JInd* spouse = SpouseIn(person->SpouseFamilies().Item(f), person))
        if (const std::string spouseKey = NameKey(*spouse, soundex_); !spouseKey.empty())
          entries.push_back({name, Hash(spouseKey) | 1, year, i});
  }

  // Equal hashes of different names, and pairs already reported through
  // another shared thing, are told apart here.
  void Compare(int a, int b) {
    // a equals b when one person has two spouses of the same name, whose two entries are
    // identical.
    if (a == b || DiedBeforeBorn(c_, a, b) || DiedBeforeBorn(c_, b, a)) return;
    JInd* pa = c_.Person(a);
    JInd* pb = c_.Person(b);
    // Putting the lower ID first makes the report land on that person and makes reported_ treat
    // (a,b) and (b,a) as one pair.
    if (LowerId(pb, pa)) std::swap(pa, pb);
    const std::string key = NameKey(*pa, soundex_);
    // Equal hashes of unequal keys stop here.
    if (NameKey(*pb, soundex_) != key) return;
    if (!reported_.insert({pa, pb}).second) return;
    std::string shared;
    // A shared parent family is tried first, so a pair that shares both is described by its
    // parents.
    if (pa->ParentFamily && pa->ParentFamily == pb->ParentFamily && pa->ParentFamilyID != "0")
      shared = "same parents " + pa->ParentFamily->ID.str();
    else if (std::string spouse = SharedSpouseName(*pa, *pb); !spouse.empty())
      shared = "spouses both " + spouse;
    else
      return; // a hash shared by chance
    c_.Add(CheckRule::LikelyDuplicate, pa, nullptr,
           "with " + pb->ID.str() + "; name " + key + "; born " + pa->BirthDate.str() + " and " +
               pb->BirthDate.str() + "; " + shared);
  }

  // Returns the name key of the first spouse of a whose key equals a spouse key of b, or an empty
  // string when none match.
  std::string SharedSpouseName(const JInd& a, const JInd& b) const {
    for (int i = 0; i < a.SpouseFamiliesCount(); ++i) {
      const JInd* sa = SpouseIn(a.SpouseFamilies().Item(i), &a);
      if (!sa) continue;
      std::string ka = NameKey(*sa, soundex_);
      if (ka.empty()) continue;
      for (int j = 0; j < b.SpouseFamiliesCount(); ++j)
        if (const JInd* sb = SpouseIn(b.SpouseFamilies().Item(j), &b);
            sb && NameKey(*sb, soundex_) == ka)
          return ka;
    }
    return {};
  }

  CheckContext& c_;
  bool soundex_;
  // Pairs already reported, stored with the lower ID first.
  std::set<std::pair<const JInd*, const JInd*>> reported_;
};

} // namespace

void CheckLikelyDuplicates(CheckContext& c) {
  if (!c.On(CheckRule::LikelyDuplicate)) return;
  // The spans are read before Run because Compare asks the context for each person's birth and
  // death spans.
  c.ReadSpans();
  Finder(c).Run();
}

} // namespace kx
