#pragma once
// The marker changes the tree views make on people: tags (with or without
// spouses), colour codes and the copied name lines, on selected nodes, on a
// branch or on a whole tree. The caller refreshes the views afterwards.
//
// User-interface thread only, like the model.

#include <string>
#include <vector>

#include "trees/BuildDescendantList.h"

namespace kx {

class JInd;
class JStateChange;
class TreeList;

// Where the marks go: the session's tag change flag and the marker change
// flags (ColorCodesChanged).
struct TreeMarkFlags {
  bool& TagListChanged;
  JStateChange& Changes;
};

// Sets or clears one person's tag and raises the tag change flag. Kept
// apart so the tag operation of the marker library can take its place.
void SetTaggedFromTree(JInd& person, bool tagged, TreeMarkFlags flags);

enum class BranchCommand { Tag, UnTag, TagSpouses, UnTagSpouses, Copy, Color };

struct BranchRequest {
  BranchCommand Command = BranchCommand::Tag;
  int ColorCode = 0;      // Color: 0 (reset) to 6
  bool Pedigree = false;  // the view's "Pedigree" button
  bool WithDates = false; // "DisDatesOnTrees", for Copy
  TreeDepthLimits Limits; // MaxTreeDepth for both views
};

// Runs request on every person of the branch: a scratch descendant or
// pedigree list of person (not only the nodes shown below it). Returns the
// copied text (empty unless Copy).
std::string RunBranchCommand(JInd& person, const BranchRequest& request, TreeMarkFlags flags);

// Every entry of list (also in collapsed parts) and, with spouses, every
// spouse of each.
void TagWholeTree(const TreeList& list, bool tagged, bool withSpouses, TreeMarkFlags flags);

void TagPeople(const std::vector<JInd*>& people, bool tagged, TreeMarkFlags flags);
// Tree 1 raises ColorCodesChanged when anyone was coloured; tree 2 does not.
void ColorPeople(const std::vector<JInd*>& people, int code, bool raiseChanged,
                 JStateChange& changes);

} // namespace kx
