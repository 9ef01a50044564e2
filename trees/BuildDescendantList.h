#pragma once
// The tree list builders: a person's descendants or ancestors flattened in
// depth-first pre-order, each entry with its generation level and the person
// through whom it was reached.
//
// Bounds: one entry per path, so a pedigree in which cousins married grows
// with the number of paths, not people. A build stops at the size bound
// (TreeBuildOptions::MaxEntries, by default DefaultTreeEntryBound: at most
// 2,000,000 entries, fewer when memory is short), marks the list Cut and
// says once through TreeBuildOptions::Messages that the tree was cut. A data
// loop (a person who is his own ancestor) does not run the walk to the depth
// limit: a person already on the way from the root to the entry being
// expanded is listed but not expanded again. Walks that only need each
// person or each (person, level) once use TreeEntryWalk.h instead.
//
// The window work around a build (menus, clearing the tree view, the
// hourglass) is the caller's; the builders only fill the list and write the
// debug log line. Callable from any thread while the model does not change;
// FreeTreeList of tree list 1 or 2 also empties the persons' node lists,
// which only the user-interface thread uses. The cut message is shown on the
// thread of the build, so only a user-interface-thread build passes one.

#include "trees/TreeList.h"

#include <string>
#include <string_view>

namespace kx {

class FrontEnd;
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
  // The size bound; 0 takes DefaultTreeEntryBound.
  int MaxEntries = 0;
  // Shows TreeCutMessage when the list is cut; nullptr: the Cut mark only.
  FrontEnd* Messages = nullptr;
};

// "The tree has more than " + bound + " entries; it was cut at that size."
std::string TreeCutMessage(int bound);

// The depth limit a build into list uses.
int TreeDepthLimit(const TreeList& list, const TreeBuildOptions& options);

// Both return the deepest level listed (0: the root alone), which raises the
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
