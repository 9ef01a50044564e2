#include "checks/DuplicateFinder.h"

#include <algorithm>
#include <cstdint>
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
  std::string key = soundex ? Soundex(surname) : UpperCase(surname);
  if (key.empty()) return {};
  key += ' ';
  key += UpperCase(given);
  return key;
}

std::uint64_t Hash(std::string_view text) {
  std::uint64_t h = 1469598103934665603ULL;
  for (char ch : text) {
    h ^= static_cast<unsigned char>(ch);
    h *= 1099511628211ULL;
  }
  return h;
}

struct Entry {
  std::uint64_t Hash;
  int Year;
  int Person;
  bool operator<(const Entry& o) const {
    if (Hash != o.Hash) return Hash < o.Hash;
    if (Year != o.Year) return Year < o.Year;
    return Person < o.Person;
  }
};

int YearOf(const KString& sortYear) {
  if (sortYear == "INVALID" || sortYear.size() != 4) return -1;
  return StrToIntDef(sortYear.view(), -1);
}

// A spouse of a and a spouse of b with the same name key, or empty.
std::string SharedSpouseName(const JInd& a, const JInd& b, bool soundex) {
  if (a.SpouseFamiliesCount() == 0 || b.SpouseFamiliesCount() == 0) return {};
  auto spouseKeys = [soundex](const JInd& p) {
    std::vector<std::string> keys;
    const auto& families = p.SpouseFamilies();
    for (int i = 0; i < families.Count(); ++i) {
      const JFam* f = families.Item(i);
      if (!f) continue;
      const JInd* spouse = f->Husband == &p ? f->Wife : f->Husband;
      if (spouse && spouse != &p && spouse->ID != "0")
        if (std::string key = NameKey(*spouse, soundex); !key.empty()) keys.push_back(key);
    }
    return keys;
  };
  const std::vector<std::string> ka = spouseKeys(a), kb = spouseKeys(b);
  for (const std::string& key : ka)
    if (std::find(kb.begin(), kb.end(), key) != kb.end()) return key;
  return {};
}

bool LowerId(const JInd* a, const JInd* b) {
  const double na = IdToNumber(a->ID.view()), nb = IdToNumber(b->ID.view());
  if (na != nb) return na < nb;
  return a->ID.view() < b->ID.view();
}

bool DiedBeforeBorn(const CheckContext& c, int a, int b) {
  const DateSpan& death = c.Death(a);
  const DateSpan& birth = c.Birth(b);
  return death.HasLast() && birth.HasFirst() && death.Last < birth.First;
}

void ComparePair(CheckContext& c, int a, int b, const std::string& key) {
  JInd* pa = c.Person(a);
  JInd* pb = c.Person(b);
  if (DiedBeforeBorn(c, a, b) || DiedBeforeBorn(c, b, a)) return;
  const bool soundex = c.Options().DuplicateSoundex;
  std::string shared;
  if (pa->ParentFamily && pa->ParentFamily == pb->ParentFamily && pa->ParentFamilyID != "0")
    shared = "same parents " + pa->ParentFamily->ID.str();
  else if (std::string spouse = SharedSpouseName(*pa, *pb, soundex); !spouse.empty())
    shared = "spouses both " + spouse;
  else
    return;
  if (LowerId(pb, pa)) std::swap(pa, pb);
  c.Add(CheckRule::LikelyDuplicate, pa, nullptr,
        "with " + pb->ID.str() + "; name " + key + "; born " + pa->BirthDate.str() + " and " +
            pb->BirthDate.str() + "; " + shared);
}

} // namespace

void CheckLikelyDuplicates(CheckContext& c) {
  if (!c.On(CheckRule::LikelyDuplicate)) return;
  c.ReadSpans();
  const bool soundex = c.Options().DuplicateSoundex;
  const int window = c.Threshold(CheckRule::LikelyDuplicate);
  std::vector<Entry> entries;
  entries.reserve(static_cast<std::size_t>(c.PersonCount()));
  for (int i = 0; i < c.PersonCount(); ++i) {
    const JInd* person = c.Person(i);
    // Only people who could share something: parents or a spouse.
    if (person->ParentFamilyID == "0" && person->SpouseFamiliesCount() == 0) continue;
    const int year = YearOf(person->BirthDateSort);
    if (year < 0) continue;
    const std::string key = NameKey(*person, soundex);
    if (!key.empty()) entries.push_back({Hash(key), year, i});
  }
  std::sort(entries.begin(), entries.end());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string key;
    const std::size_t end = std::min(entries.size(), i + 1 + kNeighbours);
    for (std::size_t j = i + 1; j < end; ++j) {
      const Entry& a = entries[i];
      const Entry& b = entries[j];
      if (b.Hash != a.Hash || b.Year - a.Year > window) break;
      if (key.empty()) key = NameKey(*c.Person(a.Person), soundex);
      // Equal hashes of different names are told apart here.
      if (NameKey(*c.Person(b.Person), soundex) != key) continue;
      ComparePair(c, a.Person, b.Person, key);
    }
  }
}

} // namespace kx
