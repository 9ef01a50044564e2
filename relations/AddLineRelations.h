#pragma once
// The relations found through the tree lists: the direct line (grandson,
// great-grandfather, ...) and the collateral line (cousins with their
// removals, uncles, aunts, nephews and nieces with their "Great" prefixes).
// Each text found is added to relations (sorted, duplicates ignored), so a
// relation reached along several paths (pedigree collapse) is listed once
// and its text is made once.
//
// Builds private tree lists (no depth limit below 9999 generations); reads
// the model only; any thread while it does not change.

#include "model/SurnameForDisplay.h"

namespace kx {

class JInd;
class TStringList;
class TreeList;

inline constexpr int RelationTreeDepth = 9999;

// second as a descendant or an ancestor of first at least two generations
// away. ancestorsOfFirst receives first's pedigree list for the collateral
// step.
void AddDirectLine(TStringList& relations, JInd& first, const JInd& second,
                   TreeList& ancestorsOfFirst);
// second against first through the nearest full siblings of their ancestor
// lines; names the ancestors' parents with surnames in the case given.
void AddCollateralLine(TStringList& relations, const TreeList& ancestorsOfFirst, JInd& second,
                       SurnameCase names);

} // namespace kx
