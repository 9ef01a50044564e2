#pragma once
// Walks over a descendant or pedigree tree that need not hold one entry per
// path. Where cousins married, a tree list has far more entries than the
// tree has people (2^41 for 41 generations of brother-and-sister
// marriages); these walks give the same answers from far less work.
//
// WalkTreeEntries meets the entries BuildDescendantList or BuildPedigreeList
// would list, in their order, but does not walk a repeated subtree again:
// an entry whose (person, level) pair was expanded before with the same
// subtree below it is visited and not expanded. So every (person, level)
// pair of the list is visited, each person's first entry comes in list
// order, and the work is bounded by people x generations. Inside a data
// loop (a person who is his own ancestor) the subtree below an entry
// depends on the way taken, because a person already on the way is listed
// but not expanded; there the walk follows every way as the builder does,
// and stops after maxLoopExpansions such expansions.
//
// WalkTreePeople meets each person of a tree once, generation by generation
// from the root, each at the nearest generation at which the tree lists
// him: bounded by the people of the tree.
//
// Both read the model only; any thread while it does not change.

#include "trees/TreeList.h"

#include <functional>

namespace kx {

class JInd;

// visit(person, level) for every entry met; depthLimit counts levels
// including the root, as TreeDepthLimit gives it. False when the walk
// stopped at maxLoopExpansions.
bool WalkTreeEntries(JInd& root, TreeKind kind, int depthLimit, long long maxLoopExpansions,
                     const std::function<void(JInd& person, int level)>& visit);

// examine(person) for each person of the tree shape describes (nothing for a
// shape without a root); the walk goes on below a person only when examine
// returns true, so a person reached only through such people is not met.
void WalkTreePeople(const TreeShape& shape, const std::function<bool(JInd& person)>& examine);

} // namespace kx
