#pragma once
// The relations found through the descendant and ancestor trees: the direct
// line (grandson, great-grandfather, ...) and the collateral line (cousins
// with their removals, uncles, aunts, nephews and nieces with their "Great"
// prefixes). Each text found is added to relations (sorted, duplicates
// ignored), so a relation reached along several paths (pedigree collapse)
// is listed once and its text is made once.
//
// The trees are walked with WalkTreeEntries (no depth limit below 9999
// generations), which gives what the full tree lists would give while
// visiting each (person, generation) pair once: the work is bounded by
// people x generations however often cousins married. Only a data loop
// inside a collapsed pedigree can reach the walk's bound of
// RelationLoopExpansions; relations beyond it are then not named.
//
// Reads the model only; any thread while it does not change.

#include <vector>

#include "model/SurnameForDisplay.h"

namespace kx {

class JInd;
class TStringList;

inline constexpr int RelationTreeDepth = 9999;
inline constexpr long long RelationLoopExpansions = 2000000;

// A person of a tree with the level at which the tree lists him.
struct TreePlace {
  JInd* Person;
  int Level;
};

// second as a descendant or an ancestor of first at least two generations
// away. ancestorsOfFirst receives the places of first's ancestor tree (each
// pair at least once, first's own at the front) for the collateral step.
void AddDirectLine(TStringList& relations, JInd& first, const JInd& second,
                   std::vector<TreePlace>& ancestorsOfFirst);
// second against first through the nearest full siblings of their ancestor
// lines; names the ancestors' parents with surnames in the case given.
void AddCollateralLine(TStringList& relations, const std::vector<TreePlace>& ancestorsOfFirst,
                       JInd& second, SurnameCase names);

} // namespace kx
