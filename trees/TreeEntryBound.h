#pragma once
// The size bound of a tree list. A pedigree in which cousins married has one
// entry per path, and 41 generations of brother-and-sister marriages give
// 2^41 of them: a build must stop long before memory runs out. Real royal
// pedigrees with heavy collapse stay below a hundred thousand entries, far
// under the bound.
//
// Pure functions apart from reading /proc/meminfo; any thread.

#include <string_view>

namespace kx {

inline constexpr int MaxTreeEntries = 2000000;
// What one entry may cost all told: the entry itself with the list's spare
// capacity, the tree-view node that shows it and the text written for it.
inline constexpr long long BytesPerTreeEntry = 1024;

// MaxTreeEntries, or fewer when availableBytes would not hold that many
// entries at BytesPerTreeEntry each; never less than 1. A negative
// availableBytes means unknown and gives MaxTreeEntries.
int TreeEntryBoundFor(long long availableBytes);

// The MemAvailable line of a /proc/meminfo text, in bytes; -1 without one.
long long AvailableBytesOf(std::string_view meminfo);

// TreeEntryBoundFor the memory available now (MaxTreeEntries where the
// system does not tell).
int DefaultTreeEntryBound();

} // namespace kx
