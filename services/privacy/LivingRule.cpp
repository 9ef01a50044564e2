/*
 * Judges whether a person counts as living: death evidence says no; otherwise a birth bound comes
 * from the person's own dated records, spouse families and children, or failing that from the
 * nearest relatives within thresholds_.steps, and the person is living when thisYear_ minus that
 * bound is at most thresholds_.years or no bound exists. Answers are cached per person.
 */
#include "services/privacy/LivingRule.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "browse/order/FamilyLinks.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Only a four-character field that parses whole as an int gives a year; "185", "1850a" and "" give
// nullopt.
std::optional<int> YearOf(std::string_view sortField) {
  int year = 0;
  const auto* end = sortField.data() + sortField.size();
  const auto [ptr, ec] = std::from_chars(sortField.data(), end, year);
  if (ec != std::errc() || ptr != end || sortField.size() != 4) return std::nullopt;
  return year;
}

// Lowers bound to year minus shift when that is smaller; e.g. a marriage year 1900 with shift
// parentMin 16 bounds birth at 1884.
void Earliest(std::optional<int>& bound, std::optional<int> year, int shift = 0) {
  if (!year) return;
  const int value = *year - shift;
  if (!bound || value < *bound) bound = value;
}

bool IsDeathTag(std::string_view tag) {
  tag = Trim(tag);
  return SameText(tag, "DEAT") || SameText(tag, "BURI") || SameText(tag, "CREM");
}

// The person's own years, without the children's.
std::optional<int> RecordBound(const JInd& person) {
  std::optional<int> bound;
  Earliest(bound, YearOf(person.BirthDateSort.view()));
  Earliest(bound, YearOf(person.DeathDateSort.view()));
  Earliest(bound, YearOf(person.WillDateSort.view()));
  const auto& events = person.Events();
  for (int i = 0; i < person.EventsCount(); ++i)
    if (const JGEDEvent* event = events.Item(i)) {
      Earliest(bound, YearOf(event->DateSort.view()));
      Earliest(bound, YearOf(event->Date2Sort.view()));
    }
  return bound;
}

} // namespace

// The current calendar year of the system clock, taken in UTC.
int SystemYear() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day(today).year());
}

LivingRule::LivingRule(const Model& model, LivingThresholds thresholds, int thisYear)
    : model_(model), thresholds_(thresholds), thisYear_(thisYear) {}

// A death date, death place or burial place, or a DEAT, BURI or CREM event, is enough without any
// year.
bool LivingRule::HasDeathEvidence(const JInd& person) {
  if (!person.DeathDate.empty() || !person.DeathPlace.empty() ||
      YearOf(person.DeathDateSort.view()))
    return true;
  if (!person.BurialPlace.empty()) return true;
  const auto& events = person.Events();
  for (int i = 0; i < person.EventsCount(); ++i)
    if (const JGEDEvent* event = events.Item(i); event && IsDeathTag(event->Tag.view()))
      return true;
  return false;
}

// Own years, then the spouse families' marriage, divorce and event years and the children's own
// years, each minus parentMin; placeholders are skipped.
std::optional<int> LivingRule::OwnBirthBound(const JInd& person) const {
  std::optional<int> bound = RecordBound(person);
  const int parentMin = thresholds_.parentMin;
  const auto& families = person.SpouseFamilies();
  for (int f = 0; f < person.SpouseFamiliesCount(); ++f) {
    const JFam* family = families.Item(f);
    if (!family || family == model_.PlaceholderFamily()) continue;
    Earliest(bound, YearOf(family->MarriageDateSort.view()), parentMin);
    Earliest(bound, YearOf(family->DivorceDateSort.view()), parentMin);
    const auto& events = family->Events();
    for (int i = 0; i < family->EventsCount(); ++i)
      if (const JGEDEvent* event = events.Item(i))
        Earliest(bound, YearOf(event->DateSort.view()), parentMin);
    const auto& children = family->Children();
    for (int c = 0; c < family->ChildrenCount(); ++c)
      if (const JInd* child = children.Item(c); child && !IsPlaceholder(child))
        if (const auto year = RecordBound(*child)) Earliest(bound, year, parentMin);
  }
  return bound;
}

// Breadth-first over parents, spouses and children; each relative carries the summed shift that
// turns its bound into one on this person's birth.
std::optional<int> LivingRule::NearestBound(const JInd& person) const {
  struct Reach {
    const JInd* who;
    int shift; // added to the relative's bound to bound this person's birth
  };
  std::unordered_set<const JInd*> seen{&person};
  std::vector<Reach> ring{{&person, 0}};
  for (int step = 1; step <= thresholds_.steps && !ring.empty(); ++step) {
    std::vector<Reach> next;
    auto visit = [&](const JInd* relative, int shift) {
      if (!relative || IsPlaceholder(relative) || !seen.insert(relative).second) return;
      next.push_back({relative, shift});
    };
    for (const Reach& at : ring) {
      visit(FatherOf(*at.who), at.shift + thresholds_.parentMax);
      visit(MotherOf(*at.who), at.shift + thresholds_.parentMax);
      for (JInd* spouse : SpousesOf(*at.who))
        visit(spouse, at.shift + thresholds_.spouseGap);
      for (JInd* child : ChildrenOf(at.who))
        visit(child, at.shift - thresholds_.parentMin);
    }
    // The largest shifted bound in a ring wins, and the first ring with any bound ends the search,
    // so nearer relatives outrank farther ones.
    std::optional<int> latest;
    for (const Reach& at : next)
      if (const auto bound = OwnBirthBound(*at.who))
        if (!latest || *bound + at.shift > *latest) latest = *bound + at.shift;
    if (latest) return latest;
    ring = std::move(next);
  }
  return std::nullopt;
}

bool LivingRule::Judge(const JInd& person) const {
  if (IsPlaceholder(&person) || HasDeathEvidence(person)) return false;
  std::optional<int> bound = OwnBirthBound(person);
  if (!bound) bound = NearestBound(person);
  // No bound anywhere counts as living; e.g. bound 1930, thisYear_ 2020 and years 100 give 90 <=
  // 100, so living.
  if (!bound) return true;
  return thisYear_ - *bound <= thresholds_.years;
}

bool LivingRule::IsLiving(const JInd& person) const {
  // Each address is judged once; repeat calls return the stored answer.
  const auto found = answers_.find(&person);
  if (found != answers_.end()) return found->second;
  const bool living = Judge(person);
  answers_.emplace(&person, living);
  return living;
}

} // namespace kx
