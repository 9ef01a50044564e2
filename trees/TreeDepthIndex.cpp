#include "trees/TreeDepthIndex.h"

#include "browse/order/FamilyLinks.h"
#include "model/JFam.h"
#include "model/Model.h"
#include "trees/TreeDepthWalk.h"

#include <algorithm>
#include <unordered_map>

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
  void SortLevel(std::vector<Node>& level) { std::sort(level.begin(), level.end()); }

private:
  TreeDepthIndex& index_;
};

} // namespace

TreeDepthIndex::TreeDepthIndex(const Model& model) : model_(model) {
  const auto& people = model.Individuals;
  const std::size_t count = static_cast<std::size_t>(people.Count());
  std::unordered_map<const JInd*, std::uint32_t> positions;
  positions.reserve(count);
  for (std::size_t p = 0; p < count; ++p)
    positions.emplace(people.Item(static_cast<int>(p)), static_cast<std::uint32_t>(p));
  offsets_.reserve(count + 1);
  offsets_.push_back(0);
  for (std::size_t p = 0; p < count; ++p) {
    // ChildrenOf gives nothing for the placeholder, as TreeDepth expects.
    for (const JInd* child : ChildrenOf(people.Item(static_cast<int>(p)))) {
      const auto found = positions.find(child);
      if (found != positions.end()) children_.push_back(found->second);
    }
    offsets_.push_back(static_cast<std::uint32_t>(children_.size()));
  }
  stamps_.assign(count, 0);
  const int placeholder = people.IndexOf("0");
  if (placeholder >= 0) placeholder_ = static_cast<std::uint32_t>(placeholder);
}

int TreeDepthIndex::TreeDepth(int position, std::string* loopMessage) {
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

int TreeDepthIndex::AddChildren(std::uint32_t position, std::vector<std::uint32_t>& next) {
  const std::uint32_t begin = offsets_[position];
  const std::uint32_t end = offsets_[position + 1];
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
