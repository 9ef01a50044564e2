#pragma once
// TreeList: a descendant or pedigree tree flattened in depth-first order,
// one JTreeInfo per entry, as BuildDescendantList and BuildPedigreeList make
// it. An entry's text is its person's ID. A person may appear several times.
//
// Ownership: the list owns its entries, in one contiguous array; the persons
// belong to the Model. Pointers to entries stay valid until the next build
// into the list or FreeTreeList, so a tree view may keep them.
//
// Target: tree lists 1 and 2 sit behind the two tree views, whose depth
// settings and per-person node lists differ; any other list is a caller's
// scratch list.
//
// Not locked: one thread at a time builds or reads a list. A build reads the
// model, which must not change meanwhile; any thread may build.

#include "model/JTreeInfo.h"
#include "model/KString.h"

#include <cstdint>
#include <vector>

namespace kx {

enum class TreeTarget : std::uint8_t { Scratch, Tree1, Tree2 };

class TreeList {
public:
  explicit TreeList(TreeTarget target = TreeTarget::Scratch) : target_(target) {}

  TreeTarget Target() const noexcept { return target_; }
  int Count() const noexcept { return static_cast<int>(entries_.size()); }
  bool Empty() const noexcept { return entries_.empty(); }
  // Throws EStringListError "List index out of bounds (%d)" for a bad index.
  const JTreeInfo& Entry(int index) const;
  // The entry person's ID.
  const KString& Strings(int index) const;
  const std::vector<JTreeInfo>& Entries() const noexcept { return entries_; }

  // For the builders: the entry's Person must be set.
  void Append(const JTreeInfo& entry) { entries_.push_back(entry); }
  // Drops the entries only; FreeTreeList also frees the persons' view nodes.
  void Clear() noexcept;

private:
  TreeTarget target_;
  std::vector<JTreeInfo> entries_;
};

} // namespace kx
