#pragma once
// TreeDepth: the number of descendant generations below a person (0: no
// children, 1: children but no grandchildren, ...), walked breadth-first one
// generation at a time with duplicates folded, so its cost grows with the
// number of descendants rather than the number of paths to them.
//
// A generation of more than 50,000 people, or a 101st generation, is taken
// for a data loop (a person who is his own ancestor): the result is then
// TreeDepthLoop and loopMessage (when given) receives the message with a
// traceback of the walk, for the caller to show.
//
// Reads the model only; any thread while the model does not change.

#include <string>

namespace kx {

class JInd;

inline constexpr int TreeDepthLoop = -999;

// 0 for nullptr and the placeholder person.
int TreeDepth(const JInd* person, std::string* loopMessage = nullptr);

} // namespace kx
