/*
 * Builds a chart's node list breadth-first, using the node vector itself as the queue: each node
 * in turn appends the parents or children it leads to. A (person, generation) set and a climb up
 * the From chain mark repeats, which are kept but not followed. When an expansion would pass
 * maxPeople the walk stops, and a second walk from the unexpanded nodes only counts people.
 */
#include "trees/charts/ChartWalk.h"

#include "browse/order/FamilyLinks.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "trees/charts/ChartLayout.h"

#include <algorithm>
#include <deque>
#include <unordered_set>
#include <utility>

namespace kx {

namespace {

struct PersonGeneration {
  const JInd* Person;
  int Generation;
  bool operator==(const PersonGeneration&) const = default;
};

struct PersonGenerationHash {
  std::size_t operator()(const PersonGeneration& key) const noexcept {
    return std::hash<const void*>()(key.Person) ^ (static_cast<std::size_t>(key.Generation) << 1);
  }
};

} // namespace

ChartWalk::ChartWalk(ChartDirection direction, int generations, std::size_t maxPeople)
    : direction_(direction), generations_(std::clamp(generations, 1, kChartMaxGenerations)),
      maxPeople_(std::max<std::size_t>(maxPeople, 1)) {}

std::vector<ChartWalk::Step> ChartWalk::StepsFrom(const JInd& person, ChartDirection direction) {
  std::vector<Step> steps;
  if (IsPlaceholder(&person)) return steps;
  if (direction == ChartDirection::Ancestors) {
    const JInd* father = FatherOf(person);
    const JInd* mother = MotherOf(person);
    // A mother who is the same record as the father is not added a second time.
    if (father && !IsPlaceholder(father)) steps.push_back({father, 0, person.ParentFamily});
    if (mother && !IsPlaceholder(mother) && mother != father)
      steps.push_back({mother, 1, person.ParentFamily});
    return steps;
  }
  const auto& families = person.SpouseFamilies();
  // Side counts all spouse families, skipped ones too, so it stays the index into SpouseFamilies.
  for (int f = 0; f < families.Count(); ++f) {
    const JFam* family = families.Item(f);
    if (!family || family->ID == "0") continue;
    const auto& children = family->Children();
    for (int c = 0; c < children.Count(); ++c) {
      const JInd* child = children.Item(c);
      if (child && !IsPlaceholder(child)) steps.push_back({child, f, family});
    }
  }
  return steps;
}

bool ChartWalk::OnLineToRoot(int node, const JInd* person) const {
  // Climbs From links to the root, so the cost grows with the node's generation.
  for (int at = node; at >= 0; at = nodes_[static_cast<std::size_t>(at)].From)
    if (nodes_[static_cast<std::size_t>(at)].Person == person) return true;
  return false;
}

void ChartWalk::Run(const JInd& root) {
  nodes_.clear();
  leftOut_ = 0;
  deepest_ = 0;
  std::unordered_set<PersonGeneration, PersonGenerationHash> followed;
  nodes_.push_back(ChartNode{&root, 0, -1, 0, nullptr, false, 0, 0});
  followed.insert({&root, 0});
  std::size_t next = 0;
  for (; next < nodes_.size(); ++next) {
    // A copy, because push_back below may reallocate nodes_.
    const ChartNode node = nodes_[next];
    // With 4 generations, nodes of generation 3 are shown but not followed.
    if (node.Repeated || node.Generation + 1 >= generations_) continue;
    const std::vector<Step> steps = StepsFrom(*node.Person, direction_);
    if (steps.empty()) continue;
    // A node's steps go in all or none, so its followers stay consecutive and complete; the break
    // leaves this node and all after it unexpanded for CountLeftOut.
    if (nodes_.size() + steps.size() > maxPeople_) break;
    const int first = static_cast<int>(nodes_.size());
    for (const Step& step : steps) {
      ChartNode made{step.Person,
                     node.Generation + 1,
                     static_cast<int>(next),
                     step.Side,
                     step.Family,
                     false,
                     0,
                     0};
      // A node already on the line to the root skips the insert, so it does not take the (person,
      // generation) slot.
      made.Repeated = OnLineToRoot(static_cast<int>(next), step.Person) ||
                      !followed.insert({step.Person, made.Generation}).second;
      nodes_.push_back(made);
    }
    nodes_[next].FirstNext = first;
    nodes_[next].NextCount = static_cast<int>(steps.size());
    deepest_ = node.Generation + 1;
  }
  if (next < nodes_.size()) CountLeftOut(next);
}

// Counts, each person once, whom the nodes from frontier on would still
// have led to within the generation limit and who has no node.
void ChartWalk::CountLeftOut(std::size_t frontier) {
  std::unordered_set<const JInd*> seen;
  for (const ChartNode& node : nodes_)
    seen.insert(node.Person);
  std::deque<std::pair<const JInd*, int>> queue;
  for (std::size_t i = frontier; i < nodes_.size(); ++i)
    if (!nodes_[i].Repeated) queue.emplace_back(nodes_[i].Person, nodes_[i].Generation);
  std::unordered_set<const JInd*> expanded;
  while (!queue.empty()) {
    const auto [person, generation] = queue.front();
    queue.pop_front();
    // Each person is expanded once, at the first generation the queue meets them.
    if (generation + 1 >= generations_ || !expanded.insert(person).second) continue;
    for (const Step& step : StepsFrom(*person, direction_)) {
      // Counted at first sight; still queued on later meetings, where expanded stops a second
      // expansion.
      if (seen.insert(step.Person).second) ++leftOut_;
      queue.emplace_back(step.Person, generation + 1);
    }
  }
}

} // namespace kx
