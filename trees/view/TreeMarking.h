#pragma once
// What the "Branch" submenu of the tree views acts on: a scratch
// descendant or pedigree list of the selected node's person (the whole
// tree of that person up to the depth limits, not only the nodes shown
// below it). The marks themselves (tags, colour codes) are set by the
// marker library's commands, which the window calls with these people, so
// that tree marks raise the change flags, restart the autosave and refresh
// the views as every other mark does.
//
// User-interface thread only, like the model.

#include <string>
#include <vector>

#include "model/SurnameForDisplay.h"
#include "trees/BuildDescendantList.h"

namespace kx {

class JInd;

enum class BranchCommand { Tag, UnTag, TagSpouses, UnTagSpouses, Copy, Color };

struct BranchRequest {
  BranchCommand Command = BranchCommand::Tag;
  int ColorCode = 0;                          // Color: 0 (reset) to 6
  bool Pedigree = false;                      // the view's "Pedigree" button
  bool WithDates = false;                     // "DisDatesOnTrees", for Copy
  SurnameCase Names = SurnameCase::AsWritten; // "UpperDsp", for Copy
  TreeDepthLimits Limits;                     // MaxTreeDepth for both views
};

struct BranchWork {
  // Whom the command marks, in list order: every person of the branch and,
  // for TagSpouses and UnTagSpouses, each one's spouses after him. Empty
  // for Copy.
  std::vector<JInd*> People;
  // Copy: one line per person of the branch, as the node texts read.
  std::string Copied;
};

BranchWork CollectBranch(JInd& person, const BranchRequest& request);

} // namespace kx
