/*
 * Flattens a person's descendants or ancestors into a TreeList in depth-first pre-order. Build
 * clears the list, picks the depth limit and size bound, warms the people it will visit, and runs
 * one generic Walk with either a children or a parents expander. Walk keeps one reusable vector
 * per level and a set of the people on the current path, so a data loop is listed but never
 * expanded. The public entry points only choose the kind (the Pedigree option for tree lists 1 and
 * 2) or look the root up by ID, and FreeTreeList also empties the persons' node lists for tree
 * lists 1 and 2.
 */
#include "trees/BuildDescendantList.h"

#include "browse/order/FamilyLinks.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "services/base/FrontEnd.h"
#include "services/base/Log.h"
#include "services/base/Settings.h"
#include "trees/TreeEntryBound.h"
#include "trees/WarmTree.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace kx {
namespace {

// The entries of one level below the current person, taken from the front.
struct LevelList {
  // Filled by one expand call and swapped in whole; nothing is removed from it while it is read.
  std::vector<JTreeInfo> Items;
  // Index of the next entry to list; equal to Items.size() once the level is used up.
  std::size_t Next = 0;
  bool Exhausted() const noexcept { return Next == Items.size(); }
};

// The depth-first walk both builders share. expand(person, level, out)
// appends the entries one level below person. Level lists are reused, so a
// build allocates little beyond the list itself, which stops at bound
// entries.
template <class Expand> int Walk(JInd& root, TreeList& list, int limit, int bound, Expand expand) {
  // The root is always listed first, at level 0 with no parent and no spouse, even when limit is 1
  // or less.
  list.Append({&root, nullptr, 0, nullptr});
  if (limit <= 1) return 0;
  std::vector<LevelList> levels(1);
  // path[k] is the person whose entries fill level list k + 1.
  std::vector<JInd*> path;
  std::unordered_set<const JInd*> onPath;
  std::vector<JTreeInfo> below;
  JInd* current = &root;
  int level = 0;
  int deepest = 0;
  while (true) {
    below.clear();
    // A person already on the path is not expanded again, which ends a loop. If A's child is B and
    // B's child is A, the second A is listed under B but has nothing below it.
    if (!onPath.contains(current)) expand(*current, level + 1, below);
    // Nothing below the root: the list holds the root alone and the result is 0.
    if (below.empty() && level == 0) break;
    // With limit 3 the walk opens levels 1 and 2 only; people at level 2 are listed but not
    // expanded, so the deepest level is 2.
    if (!below.empty() && level < limit - 1) {
      ++level;
      if (static_cast<int>(levels.size()) <= level) levels.emplace_back();
      // The swap hands the filled buffer to the level and gives below the level's old capacity, so
      // neither vector allocates again once warm.
      levels[static_cast<std::size_t>(level)].Items.swap(below);
      levels[static_cast<std::size_t>(level)].Next = 0;
      path.push_back(current);
      onPath.insert(current);
    }
    // Backs up through every used-up level, taking the person who filled it off the path; reaching
    // level 0 means every root branch is done.
    while (levels[static_cast<std::size_t>(level)].Exhausted()) {
      levels[static_cast<std::size_t>(level)].Items.clear();
      onPath.erase(path.back());
      path.pop_back();
      if (--level == 0) return deepest;
    }
    // Checked only when another entry is waiting, so a list that ends exactly at the bound is not
    // marked Cut. With bound 3: root and two entries are listed, then the next waiting entry cuts.
    if (list.Count() >= bound) {
      list.SetCut();
      return deepest;
    }
    LevelList& take = levels[static_cast<std::size_t>(level)];
    const JTreeInfo& entry = take.Items[take.Next++];
    list.Append(entry);
    deepest = std::max(deepest, entry.Level);
    // The entry just listed becomes the next to expand, which gives pre-order.
    current = entry.Person;
  }
  return deepest;
}

// kids is the caller's scratch list, so that a build makes no list a person.
void AddChildren(JInd& person, int level, std::vector<JTreeInfo>& out, std::vector<JInd*>& kids) {
  kids.clear();
  AppendChildrenOf(&person, kids);
  for (JInd* child : kids) {
    if (!child) continue;
    // The child's other parent: his father, unless the father is the person.
    JInd* father = FatherOf(*child);
    // Tom and Ann's child reached from Tom gets Ann as spouse; reached from Ann, it gets Tom.
    JInd* spouse = father == &person ? MotherOf(*child) : father;
    out.push_back({child, &person, level, spouse});
  }
}

void AddParents(JInd& person, int level, std::vector<JTreeInfo>& out) {
  // Placeholder parents are left out, so a person with no known parents adds nothing.
  for (JInd* parent : {FatherOf(person), MotherOf(person)})
    if (!IsPlaceholder(parent)) out.push_back({parent, &person, level, nullptr});
}

int Build(JInd& root, TreeList& list, const TreeBuildOptions& options, TreeKind kind) {
  // Clearing first also empties the old entries' node lists for tree lists 1 and 2.
  FreeTreeList(list);
  const int limit = TreeDepthLimit(list, options);
  list.SetShape({&root, kind, limit});
  // A MaxEntries of 0 or less takes the default bound.
  const int bound = options.MaxEntries > 0 ? options.MaxEntries : DefaultTreeEntryBound();
  // Warming covers at most the bound or kWarmedPeople, whichever is smaller.
  const std::size_t warmed = std::min<std::size_t>(static_cast<std::size_t>(bound), kWarmedPeople);
  if (kind == TreeKind::Pedigree)
    WarmAncestors(root, limit, warmed);
  else
    WarmDescendants(root, limit, warmed);
  std::vector<JInd*> kids;
  const int deepest =
      kind == TreeKind::Pedigree
          ? Walk(root, list, limit, bound, AddParents)
          : Walk(root, list, limit, bound, [&kids](JInd& person, int level, auto& out) {
              AddChildren(person, level, out, kids);
            });
  // A cut is logged and, when Messages is set, shown once after the walk.
  if (list.Cut()) {
    const std::string message = TreeCutMessage(bound);
    Log(1, message);
    if (options.Messages) options.Messages->Message(message);
  }
  return deepest;
}

int LimitSetting(const Settings& settings, std::string_view key) {
  return settings.GetInt(key, TreeDepthLimits::Default);
}

} // namespace

std::string TreeCutMessage(int bound) {
  return "The tree has more than " + std::to_string(bound) + " entries; it was cut at that size.";
}

TreeDepthLimits TreeDepthLimits::FromSettings(const Settings& settings) {
  return {LimitSetting(settings, "MaxTreeDepth"), LimitSetting(settings, "MaxTree2Depth")};
}

int TreeDepthLimit(const TreeList& list, const TreeBuildOptions& options) {
  // Tree list 2 ignores options.Depth.
  if (list.Target() == TreeTarget::Tree2) return options.Limits.MaxTree2Depth;
  return options.Depth != 0 ? options.Depth : options.Limits.MaxTreeDepth;
}

int BuildDescendantList(JInd& root, TreeList& list, const TreeBuildOptions& options) {
  // Scratch lists always get descendants, whatever Pedigree says.
  if (options.Pedigree && list.Target() != TreeTarget::Scratch)
    return BuildPedigreeList(root, list, options);
  Log(1, "============BUILDING TREELIST DSC=============");
  return Build(root, list, options, TreeKind::Descendants);
}

int BuildPedigreeList(JInd& root, TreeList& list, const TreeBuildOptions& options) {
  Log(1, "============BUILDING TREELIST PED=============");
  return Build(root, list, options, TreeKind::Pedigree);
}

int BuildDescendantList(const Model& model, std::string_view rootId, TreeList& list,
                        const TreeBuildOptions& options) {
  if (JInd* root = model.Individuals.ItemOf(rootId))
    return BuildDescendantList(*root, list, options);
  // An unknown ID still leaves the list freed, as if it had been built empty.
  FreeTreeList(list);
  return -1;
}

int BuildPedigreeList(const Model& model, std::string_view rootId, TreeList& list,
                      const TreeBuildOptions& options) {
  if (JInd* root = model.Individuals.ItemOf(rootId)) return BuildPedigreeList(*root, list, options);
  FreeTreeList(list);
  return -1;
}

void FreeTreeList(TreeList& list) {
  const TreeTarget target = list.Target();
  if (target != TreeTarget::Scratch) {
    for (const JTreeInfo& entry : list.Entries()) {
      JInd& person = *entry.Person;
      if (target == TreeTarget::Tree1 && person.TreeNodes1Count() > 0)
        std::vector<void*>().swap(person.TreeNodes1());
      if (target == TreeTarget::Tree2 && person.TreeNodes2Count() > 0)
        std::vector<void*>().swap(person.TreeNodes2());
    }
  }
  list.Clear();
}

} // namespace kx
