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
// Size: where cousins married, a tree has far more entries than people (one
// per path), so a build stops at a size bound and marks the list Cut; the
// entries up to the cut are those of the whole tree, in the same order. The
// list also remembers how it was built (root, kind, depth limit), so that a
// walk over the people of the tree need not read every entry.
//
// Not locked: one thread at a time builds or reads a list. A build reads the
// model, which must not change meanwhile; any thread may build.

#include "model/JTreeInfo.h"
#include "model/KString.h"

#include <cstdint>
#include <vector>

namespace kx {

enum class TreeTarget : std::uint8_t { Scratch, Tree1, Tree2 };
enum class TreeKind : std::uint8_t { Descendants, Pedigree };

// How a list was built; Root is nullptr for a list never built or freed.
struct TreeShape {
  JInd* Root = nullptr;
  TreeKind Kind = TreeKind::Descendants;
  // Levels including the root, as the builder used it.
  int DepthLimit = 0;
};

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
  // True when the build stopped at its size bound with entries left over.
  bool Cut() const noexcept { return cut_; }
  const TreeShape& Shape() const noexcept { return shape_; }

  // For the builders: the entry's Person must be set.
  void Append(const JTreeInfo& entry) { entries_.push_back(entry); }
  void SetCut() noexcept { cut_ = true; }
  void SetShape(const TreeShape& shape) noexcept { shape_ = shape; }
  // Drops the entries, the cut mark and the shape; FreeTreeList also frees
  // the persons' view nodes.
  void Clear() noexcept;

private:
  TreeTarget target_;
  std::vector<JTreeInfo> entries_;
  bool cut_ = false;
  TreeShape shape_;
};

} // namespace kx
