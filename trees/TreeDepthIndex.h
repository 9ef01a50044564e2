#pragma once
// TreeDepthIndex: TreeDepth for many persons of one model, as the statistics
// thread measures every root person. The children of every person are taken
// once into two contiguous arrays indexed by the person's position in
// Individuals (which is ID order), so the walks touch no list of the model
// and fold duplicates with a per-level stamp instead of a set.
//
// Most people's depth is 1 + the greatest depth of their children, so
// depths are kept once found: every root of a file costs a few steps, not a
// walk of all its descendants. The breadth-first walk still runs where its
// own limits could speak (a loop, a hundred generations, a wide level), so
// its result and message stay what they always were.
//
// Gives exactly what TreeDepth gives. Reads the model when constructed and
// afterwards only the persons' names for a loop message; the model must not
// change while the object is used. One thread at a time.

#include <cstdint>
#include <string>
#include <vector>

namespace kx {

class JInd;
class Model;

class TreeDepthIndex {
public:
  explicit TreeDepthIndex(const Model& model);

  // TreeDepth of the person at position of Individuals.
  int TreeDepth(int position, std::string* loopMessage = nullptr);

  // For the walk.
  const JInd& Person(std::uint32_t position) const;
  bool IsPlaceholder(std::uint32_t position) const;
  void FirstLevel(std::uint32_t position, std::vector<std::uint32_t>& level) const;
  void BeginLevel();
  int AddChildren(std::uint32_t position, std::vector<std::uint32_t>& next);
  // Into position order (ID order); the level holds each position once.
  void SortLevel(std::vector<std::uint32_t>& level);

  // Children looked at so far, by the kept depths and the walks together:
  // the work the index did.
  std::uint64_t ChildVisits() const noexcept { return childVisits_; }

private:
  // The depth kept for a position, or kWalk when only the walk can say.
  static constexpr std::int32_t kUnknown = -1;
  static constexpr std::int32_t kWalk = -2;
  void Measure(std::uint32_t start);
  std::uint32_t Reach(std::uint32_t position) const;

  const Model& model_;
  // The children of position p are children_[offsets_[p] .. offsets_[p+1]).
  std::vector<std::uint32_t> offsets_;
  std::vector<std::uint32_t> children_;
  std::vector<std::uint32_t> stamps_;
  std::vector<std::uint64_t> levelBits_; // SortLevel's marks, kept from level to level
  std::uint32_t epoch_ = 0;
  std::uint32_t placeholder_ = UINT32_MAX;
  // Depth of every position measured so far, and an upper bound of how many
  // people below it one level can hold (paths counted, saturated).
  std::vector<std::int32_t> depths_;
  std::vector<std::uint32_t> reach_;
  std::uint64_t childVisits_ = 0;
  // Measure's stack, kept from root to root.
  struct Frame {
    std::uint32_t position;
    std::uint32_t next; // the next child entry to look at
  };
  std::vector<Frame> stack_;
};

} // namespace kx
