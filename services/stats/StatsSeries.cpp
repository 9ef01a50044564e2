/*
 * Counts the figures of the statistics pictures in one pass over the model's people: births and
 * deaths per decade, ages at death in ten-year bands, the most frequent surnames, and, when a tree
 * list is given, distinct people per generation. Count skips null entries and the placeholder
 * person, reads each person's "DateSort" birth and death years, and gathers decades in an ordered
 * map and surnames in a hash map. The helpers then turn these into the series' vectors.
 */
#include "services/stats/StatsSeries.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "model/JInd.h"
#include "model/Model.h"
#include "search/match/TextRoutines.h"

namespace kx {
namespace {

// A "DateSort" year: four digits, or "INVALID".
std::optional<int> YearOf(std::string_view sortYear) {
  // from_chars must consume the whole text, so "INVALID" or a year with trailing characters gives
  // nullopt; a leading minus sign parses, and InRange then drops that year.
  int year = 0;
  const char* end = sortYear.data() + sortYear.size();
  const auto [stop, error] = std::from_chars(sortYear.data(), end, year);
  if (error != std::errc() || stop != end) return std::nullopt;
  return year;
}

bool InRange(int year) {
  return year >= StatsSeries::kFirstYear && year <= StatsSeries::kLastYear;
}

// The map is ordered by decade, so begin and rbegin are the first and last decades, and every key
// is a multiple of ten. Counted 1850 and 1880 give 1850, 1860 (0, 0), 1870 (0, 0), 1880.
void CountDecades(const std::map<int, DecadeCount>& counted, StatsSeries& series) {
  if (counted.empty()) return;
  const int first = counted.begin()->first;
  const int last = counted.rbegin()->first;
  for (int decade = first; decade <= last; decade += 10) {
    const auto found = counted.find(decade);
    series.Decades.push_back(found != counted.end() ? found->second : DecadeCount{decade, 0, 0});
  }
}

void CountSurnames(const std::unordered_map<std::string, std::size_t>& counts,
                   StatsSeries& series) {
  std::vector<NamedCount> all;
  all.reserve(counts.size());
  for (const auto& [name, count] : counts)
    all.push_back({name, count});
  // Ties in count fall back to the name, so the result does not depend on the hash map's iteration
  // order.
  const auto order = [](const NamedCount& a, const NamedCount& b) {
    return a.Count != b.Count ? a.Count > b.Count : a.Name < b.Name;
  };
  // Only the first kept entries are sorted; with fewer than kSurnameCount surnames all of them are
  // sorted and kept.
  const std::size_t kept = std::min(all.size(), StatsSeries::kSurnameCount);
  std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept), all.end(), order);
  all.resize(kept);
  series.Surnames = std::move(all);
}

// Index 0 is the smallest Level found, whatever its value: levels 2, 3, 3 become indices 0, 1, 1.
void CountGenerations(const std::vector<JTreeInfo>& tree, StatsSeries& series) {
  if (tree.empty()) return;
  series.TreeBuilt = true;
  int top = tree.front().Level;
  for (const JTreeInfo& entry : tree)
    top = std::min(top, entry.Level);
  // A person reached on two paths of one level (cousins who married) is one
  // person of that generation.
  std::vector<std::set<const JInd*>> levels;
  for (const JTreeInfo& entry : tree) {
    const auto level = static_cast<std::size_t>(entry.Level - top);
    // Levels skipped between two entries stay as empty sets and are pushed as 0.
    if (levels.size() <= level) levels.resize(level + 1);
    levels[level].insert(entry.Person);
  }
  for (const auto& people : levels)
    series.PerGeneration.push_back(people.size());
}

} // namespace

StatsSeries StatsSeries::Count(const Model& model, const std::vector<JTreeInfo>* tree1) {
  StatsSeries series;
  std::map<int, DecadeCount> decades;
  std::unordered_map<std::string, std::size_t> surnames;
  const JInd* placeholder = model.PlaceholderPerson();
  const auto& people = model.Individuals;
  for (int i = 0; i < people.Count(); ++i) {
    const JInd* person = people.Item(i);
    // The placeholder stands for an unknown person and is not counted in any figure.
    if (!person || person == placeholder) continue;
    const std::optional<int> born = YearOf(person->BirthDateSort.view());
    const std::optional<int> died = YearOf(person->DeathDateSort.view());
    // One body serves both years; the flag picks the Births or Deaths counter.
    for (const auto& [year, births] : {std::pair{born, true}, std::pair{died, false}}) {
      if (!year) continue;
      if (!InRange(*year)) {
        ++series.YearsLeftOut;
        continue;
      }
      // InRange keeps years positive, so 1857 - 7 gives decade 1850.
      const int decade = *year - *year % 10;
      DecadeCount& count = decades.try_emplace(decade, DecadeCount{decade, 0, 0}).first->second;
      ++(births ? count.Births : count.Deaths);
    }
    // The age band does not check InRange, so out-of-range years still count here. Born 1843, died
    // 1950: 107 / 10 = 10, band 100-109; an age of 125 gives 12, capped to band 11.
    if (born && died && *died >= *born)
      ++series.AgesAtDeath[static_cast<std::size_t>(std::min((*died - *born) / 10, kAgeBands - 1))];
    // Surnames are keyed by their trimmed text, so " Smith" and "Smith" count together, while
    // "SMITH" stays a separate entry.
    const std::string_view surname = Trim(person->Surname.view());
    if (!surname.empty()) ++surnames[std::string(surname)];
  }
  CountDecades(decades, series);
  CountSurnames(surnames, series);
  // With no tree list, TreeBuilt stays false and PerGeneration stays empty.
  if (tree1) CountGenerations(*tree1, series);
  return series;
}

} // namespace kx
