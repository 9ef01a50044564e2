#pragma once
// TreeDepthIndex: TreeDepth for many persons of one model, as the statistics
// thread measures every root person. The children of every person are taken
// once into two contiguous arrays indexed by the person's position in
// Individuals (which is ID order), so the walks touch no list of the model
// and fold duplicates with a per-level stamp instead of a set.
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

private:
  const Model& model_;
  // The children of position p are children_[offsets_[p] .. offsets_[p+1]).
  std::vector<std::uint32_t> offsets_;
  std::vector<std::uint32_t> children_;
  std::vector<std::uint32_t> stamps_;
  std::uint32_t epoch_ = 0;
  std::uint32_t placeholder_ = UINT32_MAX;
};

} // namespace kx
