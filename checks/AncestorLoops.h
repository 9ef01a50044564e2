#pragma once
// The rule on people who are their own ancestors. The file's parent-child
// links (every husband and wife of a family to each of its children) form
// a graph that must have no cycle; each group of people tied together by
// cycles (a strongly connected group) is one loop, reported once, on the
// person of the group with the lowest ID, with the shortest chain of
// parents and children from him back to himself.
//
// Bounded by people and links, not by paths: a collapsed pedigree costs
// what its people and links cost. A person who is parent of himself (a
// spouse and child of one family) is the structure rule's and not a loop
// here.

#include <cstdint>

namespace kx {

class CheckContext;

// Returns the number of person visits the walk made (each person is
// entered once): a measure of work for tests.
std::int64_t CheckAncestorLoops(CheckContext& context);

} // namespace kx
