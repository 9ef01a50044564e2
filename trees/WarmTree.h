#pragma once
// Tree walks ask the memory for their people ahead of the walk.
//
// In a file of a million people a descendant walk waits for memory at every
// person it expands: his list of families, its entries, each family, its
// list of children, its entries, each child, one miss after the other.
// These passes go a generation at a time, asking for all of a generation's
// lists, then all their entries, then all the families and so on, so that
// the misses of a generation overlap; the walk that follows finds its
// people in the cache. Hints only: they change nothing, and stop after
// generations generations or most people. Each person is asked for once,
// however many ways lead to him.
//
// The model must not change meanwhile. Any thread that may read the model.

#include <cstddef>

namespace kx {

class JInd;

// More people than the caches hold would only push out the first ones.
inline constexpr std::size_t kWarmedPeople = 16384;

void WarmDescendants(const JInd& root, int generations, std::size_t most);
void WarmAncestors(const JInd& root, int generations, std::size_t most);

} // namespace kx
