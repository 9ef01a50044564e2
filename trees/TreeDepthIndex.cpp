#include "trees/TreeDepthIndex.h"

#include "browse/order/FamilyLinks.h"
#include "model/JFam.h"
#include "model/Model.h"
#include "trees/TreeDepthWalk.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace kx {
namespace {

// The walk's view of the index: positions as nodes, which sort in ID order.
class IndexGraph {
public:
  using Node = std::uint32_t;
  explicit IndexGraph(TreeDepthIndex& index) : index_(index) {}
  const JInd& Person(Node node) const { return index_.Person(node); }
  bool IsPlaceholder(Node node) const { return index_.IsPlaceholder(node); }
  void FirstLevel(Node node, std::vector<Node>& level) { index_.FirstLevel(node, level); }
  void BeginLevel() { index_.BeginLevel(); }
  int AddChildren(Node node, std::vector<Node>& next) { return index_.AddChildren(node, next); }
  void SortLevel(std::vector<Node>& level) { index_.SortLevel(level); }

private:
  TreeDepthIndex& index_;
};

// Person to position in one flat table (open addressing, linear probes):
// a million people are a million look-ups, and a node-based map spends
// most of its time on their allocations and cache misses.
class PositionTable {
public:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  explicit PositionTable(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count)
      size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
  }
  void Add(const JInd* person, std::uint32_t position) {
    std::size_t at = Home(person);
    while (slots_[at].person && slots_[at].person != person)
      at = (at + 1) & mask_;
    slots_[at] = {person, position};
  }
  std::uint32_t Find(const JInd* person) const {
    for (std::size_t at = Home(person); slots_[at].person; at = (at + 1) & mask_)
      if (slots_[at].person == person) return slots_[at].position;
    return kNone;
  }

private:
  struct Slot {
    const JInd* person = nullptr;
    std::uint32_t position = kNone;
  };
  std::size_t Home(const JInd* person) const {
    const auto bits = reinterpret_cast<std::uintptr_t>(person);
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ULL >> 20) & mask_;
  }
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

} // namespace

TreeDepthIndex::TreeDepthIndex(const Model& model) : model_(model) {
  const auto& people = model.Individuals;
  const std::size_t count = static_cast<std::size_t>(people.Count());
  PositionTable positions(count);
  for (std::size_t p = 0; p < count; ++p)
    positions.Add(people.Item(static_cast<int>(p)), static_cast<std::uint32_t>(p));
  offsets_.reserve(count + 1);
  offsets_.push_back(0);
  std::vector<JInd*> kids; // one list for all, not one a person
  for (std::size_t p = 0; p < count; ++p) {
    // Nothing for the placeholder, as TreeDepth expects.
    kids.clear();
    AppendChildrenOf(people.Item(static_cast<int>(p)), kids);
    for (const JInd* child : kids) {
      const std::uint32_t found = positions.Find(child);
      if (found != PositionTable::kNone) children_.push_back(found);
    }
    offsets_.push_back(static_cast<std::uint32_t>(children_.size()));
  }
  stamps_.assign(count, 0);
  depths_.assign(count, kUnknown);
  reach_.assign(count, 0);
  const int placeholder = people.IndexOf("0");
  if (placeholder >= 0) placeholder_ = static_cast<std::uint32_t>(placeholder);
}

namespace {

// The walk's own limits: a level past this many people, or a level this
// deep, ends it as a loop.
constexpr std::uint32_t kWidestLevel = 50000;
constexpr std::int32_t kDeepestLevel = 100;

std::uint32_t AddReach(std::uint32_t a, std::uint32_t b) {
  return std::min<std::uint64_t>(std::uint64_t{a} + b, kWidestLevel + 1);
}

} // namespace

std::uint32_t TreeDepthIndex::Reach(std::uint32_t position) const {
  std::uint32_t reach = 0;
  for (std::uint32_t c = offsets_[position]; c < offsets_[position + 1]; ++c)
    reach = AddReach(reach, reach_[children_[c]]);
  return reach;
}

// Depth-first, without recursion (a chain of a million generations must not
// take the stack), in post order: a person's depth once all children have
// theirs. A child still on the way down is a loop: the walk decides for
// everyone above it.
void TreeDepthIndex::Measure(std::uint32_t start) {
  constexpr std::int32_t kOnTheWay = -3;
  std::vector<Frame>& stack = stack_;
  stack.assign(1, {start, offsets_[start]});
  depths_[start] = kOnTheWay;
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const std::uint32_t position = frame.position;
    if (frame.next < offsets_[position + 1]) {
      const std::uint32_t child = children_[frame.next++];
      ++childVisits_;
      if (depths_[child] == kUnknown) {
        depths_[child] = kOnTheWay;
        stack.push_back({child, offsets_[child]});
      } else if (depths_[child] == kOnTheWay) {
        depths_[position] = kWalk;
      }
      continue;
    }
    std::int32_t depth = depths_[position] == kWalk ? kWalk : 0;
    for (std::uint32_t c = offsets_[position]; c < offsets_[position + 1] && depth != kWalk; ++c) {
      const std::int32_t childDepth = depths_[children_[c]];
      if (childDepth < 0)
        depth = kWalk;
      else
        depth = std::max(depth, childDepth + 1);
    }
    if (depth > kDeepestLevel) depth = kWalk;
    depths_[position] = depth;
    reach_[position] = AddReach(1, Reach(position));
    stack.pop_back();
  }
}

int TreeDepthIndex::TreeDepth(int position, std::string* loopMessage) {
  const auto at = static_cast<std::uint32_t>(position);
  if (depths_[at] == kUnknown) Measure(at);
  // The first level keeps duplicates, so its size is counted from the
  // entries; every later level holds distinct people, so no more than the
  // file has, nor more than the paths below lead to.
  const std::uint32_t entries = offsets_[at + 1] - offsets_[at];
  const bool narrow =
      Reach(at) <= kWidestLevel || (entries <= kWidestLevel && stamps_.size() <= kWidestLevel);
  if (depths_[at] >= 0 && narrow) return depths_[at];
  IndexGraph graph(*this);
  return treedepth::Walk(graph, static_cast<std::uint32_t>(position), loopMessage);
}

const JInd& TreeDepthIndex::Person(std::uint32_t position) const {
  return *model_.Individuals.Item(static_cast<int>(position));
}

bool TreeDepthIndex::IsPlaceholder(std::uint32_t position) const {
  return position == placeholder_;
}

void TreeDepthIndex::FirstLevel(std::uint32_t position, std::vector<std::uint32_t>& level) const {
  level.insert(level.end(), children_.begin() + offsets_[position],
               children_.begin() + offsets_[position + 1]);
}

void TreeDepthIndex::BeginLevel() {
  if (++epoch_ == 0) {
    // After four thousand million levels the stamps start over.
    std::fill(stamps_.begin(), stamps_.end(), 0);
    epoch_ = 1;
  }
}

// A file with a loop in it walks a hundred levels of often thousands of
// people each, and sorting every level was most of that walk. The walk's
// levels past the first hold each position once, so when a level is dense
// enough the positions are marked in a bitmap and read back in order.
void TreeDepthIndex::SortLevel(std::vector<std::uint32_t>& level) {
  const std::size_t words = (stamps_.size() + 63) / 64;
  if (level.size() < 64 || level.size() * 8 < words) {
    std::sort(level.begin(), level.end());
    return;
  }
  levelBits_.assign(words, 0);
  for (const std::uint32_t position : level)
    levelBits_[position >> 6] |= std::uint64_t{1} << (position & 63);
  level.clear();
  for (std::size_t w = 0; w < words; ++w) {
    for (std::uint64_t bits = levelBits_[w]; bits != 0; bits &= bits - 1)
      level.push_back(static_cast<std::uint32_t>(w * 64 + std::countr_zero(bits)));
  }
}

int TreeDepthIndex::AddChildren(std::uint32_t position, std::vector<std::uint32_t>& next) {
  const std::uint32_t begin = offsets_[position];
  const std::uint32_t end = offsets_[position + 1];
  childVisits_ += end - begin;
  for (std::uint32_t c = begin; c < end; ++c) {
    const std::uint32_t child = children_[c];
    if (stamps_[child] != epoch_) {
      stamps_[child] = epoch_;
      next.push_back(child);
    }
  }
  return static_cast<int>(end - begin);
}

} // namespace kx
