#include "trees/TreeEntryWalk.h"

#include "browse/order/FamilyLinks.h"
#include "model/JInd.h"
#include "trees/WarmTree.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kx {
namespace {

// The people one level below person, in the builders' order: children
// family by family, or the father and then the mother.
void StepsOf(JInd& person, TreeKind kind, std::vector<JInd*>& out) {
  out.clear();
  if (kind == TreeKind::Descendants) {
    AppendChildrenOf(&person, out);
    std::erase(out, nullptr);
    return;
  }
  for (JInd* parent : {FatherOf(person), MotherOf(person)})
    if (!IsPlaceholder(parent)) out.push_back(parent);
}

// The part of the family graph the tree can reach, numbered from the root,
// with its strongly connected parts: a person in a part of more than one
// person (or his own child or parent) lies on a data loop.
class ReachableGraph {
public:
  ReachableGraph(JInd& root, TreeKind kind) {
    Number(root);
    std::vector<JInd*> steps;
    for (std::size_t n = 0; n < people_.size(); ++n) {
      StepsOf(*people_[n], kind, steps);
      for (JInd* step : steps)
        targets_.push_back(Number(*step));
      offsets_.push_back(static_cast<std::uint32_t>(targets_.size()));
    }
    FindLoops();
  }

  std::uint32_t Size() const { return static_cast<std::uint32_t>(people_.size()); }
  JInd& Person(std::uint32_t n) const { return *people_[n]; }
  std::uint32_t Begin(std::uint32_t n) const { return offsets_[n]; }
  std::uint32_t End(std::uint32_t n) const { return offsets_[n + 1]; }
  std::uint32_t Target(std::uint32_t edge) const { return targets_[edge]; }
  std::uint32_t Part(std::uint32_t n) const { return part_[n]; }
  bool OnLoop(std::uint32_t n) const { return looped_[part_[n]]; }

private:
  std::uint32_t Number(JInd& person) {
    const auto [found, added] =
        numbers_.emplace(&person, static_cast<std::uint32_t>(people_.size()));
    if (added) people_.push_back(&person);
    return found->second;
  }

  // Tarjan's algorithm without recursion (a line may be thousands of
  // generations long).
  void FindLoops() {
    constexpr std::uint32_t unseen = UINT32_MAX;
    const std::uint32_t size = Size();
    std::vector<std::uint32_t> index(size, unseen), low(size, 0);
    std::vector<bool> stacked(size, false);
    std::vector<std::uint32_t> stack;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> calls; // node, next edge
    part_.assign(size, 0);
    std::uint32_t counter = 0;
    for (std::uint32_t start = 0; start < size; ++start) {
      if (index[start] != unseen) continue;
      calls.push_back({start, Begin(start)});
      index[start] = low[start] = counter++;
      stack.push_back(start);
      stacked[start] = true;
      while (!calls.empty()) {
        auto& [node, edge] = calls.back();
        if (edge < End(node)) {
          const std::uint32_t next = Target(edge++);
          if (index[next] == unseen) {
            index[next] = low[next] = counter++;
            stack.push_back(next);
            stacked[next] = true;
            calls.push_back({next, Begin(next)});
          } else if (stacked[next]) {
            low[node] = std::min(low[node], index[next]);
          }
          continue;
        }
        const std::uint32_t done = node;
        calls.pop_back();
        if (!calls.empty()) low[calls.back().first] = std::min(low[calls.back().first], low[done]);
        if (low[done] != index[done]) continue;
        const auto part = static_cast<std::uint32_t>(looped_.size());
        std::uint32_t members = 0;
        std::uint32_t member = 0;
        do {
          member = stack.back();
          stack.pop_back();
          stacked[member] = false;
          part_[member] = part;
          ++members;
        } while (member != done);
        looped_.push_back(members > 1 || StepsToItself(done));
      }
    }
  }

  bool StepsToItself(std::uint32_t n) const {
    for (std::uint32_t edge = Begin(n); edge < End(n); ++edge)
      if (Target(edge) == n) return true;
    return false;
  }

  std::unordered_map<const JInd*, std::uint32_t> numbers_;
  std::vector<JInd*> people_;
  std::vector<std::uint32_t> offsets_{0};
  std::vector<std::uint32_t> targets_;
  std::vector<std::uint32_t> part_;
  std::vector<bool> looped_;
};

} // namespace

bool WalkTreeEntries(JInd& root, TreeKind kind, int depthLimit, long long maxLoopExpansions,
                     const std::function<void(JInd& person, int level)>& visit) {
  visit(root, 0);
  if (depthLimit <= 1) return true;
  if (kind == TreeKind::Pedigree)
    WarmAncestors(root, depthLimit, kWarmedPeople);
  else
    WarmDescendants(root, depthLimit, kWarmedPeople);
  const ReachableGraph graph(root, kind);
  struct Frame {
    std::uint32_t Node;
    int Level;
    std::uint32_t Next;
  };
  std::vector<Frame> frames{{0, 0, graph.Begin(0)}};
  std::vector<bool> onPath(graph.Size(), false);
  onPath[0] = true;
  // (person, level) pairs expanded with a subtree that is the same however
  // they are reached.
  std::unordered_set<std::uint64_t> expanded;
  long long loopExpansions = 0;
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.Next == graph.End(frame.Node)) {
      onPath[frame.Node] = false;
      frames.pop_back();
      continue;
    }
    const std::uint32_t from = frame.Node;
    const std::uint32_t node = graph.Target(frame.Next++);
    const int level = frame.Level + 1;
    visit(graph.Person(node), level);
    if (onPath[node] || level >= depthLimit - 1 || graph.Begin(node) == graph.End(node)) continue;
    // Below a person off any loop, or one just entered from outside his
    // loop, nobody on the way so far can appear again: the subtree depends
    // on the pair alone.
    if (!graph.OnLoop(node) || graph.Part(node) != graph.Part(from)) {
      const std::uint64_t pair = std::uint64_t{node} << 32 | static_cast<std::uint32_t>(level);
      if (!expanded.insert(pair).second) continue;
    } else if (++loopExpansions > maxLoopExpansions) {
      return false;
    }
    onPath[node] = true;
    frames.push_back({node, level, graph.Begin(node)});
  }
  return true;
}

void WalkTreePeople(const TreeShape& shape, const std::function<bool(JInd& person)>& examine) {
  if (!shape.Root) return;
  std::unordered_set<const JInd*> met{shape.Root};
  std::vector<JInd*> generation{shape.Root};
  std::vector<JInd*> next;
  std::vector<JInd*> steps;
  for (int level = 0; !generation.empty(); ++level) {
    next.clear();
    for (JInd* person : generation) {
      if (!examine(*person) || level >= shape.DepthLimit - 1) continue;
      StepsOf(*person, shape.Kind, steps);
      for (JInd* step : steps)
        if (met.insert(step).second) next.push_back(step);
    }
    generation.swap(next);
  }
}

} // namespace kx
