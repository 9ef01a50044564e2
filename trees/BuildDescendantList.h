#pragma once
// The tree list builders: a person's descendants or ancestors flattened in
// depth-first pre-order, each entry with its generation level and the person
// through whom it was reached.
//
// A data loop (a person who is his own ancestor) does not run the walk to
// the depth limit: a person already on the way from the root to the entry
// being expanded is listed but not expanded again, so a build ends in time
// linear in the size of the file. Files without loops are not affected.
//
// The window work around a build (menus, clearing the tree view, the
// hourglass) is the caller's; the builders only fill the list and write the
// debug log line. Callable from any thread while the model does not change;
// FreeTreeList of tree list 1 or 2 also empties the persons' node lists,
// which only the user-interface thread uses.

#include "trees/TreeList.h"

#include <string_view>

namespace kx {

class JInd;
class Model;
class Settings;

// "MaxTreeDepth" (tree list 1 and scratch lists) and "MaxTree2Depth" (tree
// list 2); a setting that is not an integer counts as 9999.
struct TreeDepthLimits {
  static constexpr int Default = 9999;
  int MaxTreeDepth = Default;
  int MaxTree2Depth = Default;

  static TreeDepthLimits FromSettings(const Settings& settings);
};

struct TreeBuildOptions {
  // Levels including the root (1 or less: the root alone); 0 takes
  // MaxTreeDepth. Tree list 2 always uses MaxTree2Depth.
  int Depth = 0;
  TreeDepthLimits Limits;
  // The "Pedigree" option of the window behind tree list 1 or 2: makes
  // BuildDescendantList build the pedigree. Ignored for scratch lists.
  bool Pedigree = false;
};

// The depth limit a build into list uses.
int TreeDepthLimit(const TreeList& list, const TreeBuildOptions& options);

// Both return the deepest level made (0: the root alone), which raises the
// tree's depth statistic when list is tree list 1 or 2.
int BuildDescendantList(JInd& root, TreeList& list, const TreeBuildOptions& options);
int BuildPedigreeList(JInd& root, TreeList& list, const TreeBuildOptions& options);
// By ID (case ignored); an ID that is no person of Individuals leaves the
// list freed and returns -1.
int BuildDescendantList(const Model& model, std::string_view rootId, TreeList& list,
                        const TreeBuildOptions& options);
int BuildPedigreeList(const Model& model, std::string_view rootId, TreeList& list,
                      const TreeBuildOptions& options);

// Empties the list; for tree list 1 (2) every entry person's TreeNodes1
// (TreeNodes2) list is emptied too (the view owns and frees the nodes).
void FreeTreeList(TreeList& list);

} // namespace kx
