#pragma once
// The one walk every record parser makes over a record's lines. The walk
// hands visit each line in turn with its index, visit(line, i), and visit
// says where to go on: i + 1 for the next line (the line's own sub-lines,
// if any, come next), or the index past the lines it has read itself
// (SkipSubtree, a sub-parser's result, a joined continuation). visit never
// returns an index at or before i, so the walk always ends.
//
// Header-only so that the visit inlines into the loop: the loader runs it
// for every line of the file. Reads the group only; any thread that may
// read the group.

#include "model/JGEDList.h"
#include "model/JGEDRecord.h"

namespace kx {

// The lines beneath the line at index; returns the index of the first line
// after them (Count at the end of the group).
template <class Visit>
[[gnu::always_inline]] inline int ForEachChildLine(const JGEDList& group, int index,
                                                   Visit&& visit) {
  const int level = group.LevelAt(index);
  const int count = group.Count();
  int i = index + 1;
  while (i < count && group.LevelAt(i) > level)
    i = visit(group.Get(i), i);
  return i;
}

// The record's lines from first to the end of the group, whatever their
// level; returns Count.
template <class Visit>
[[gnu::always_inline]] inline int ForEachRecordLine(const JGEDList& group, int first,
                                                    Visit&& visit) {
  const int count = group.Count();
  int i = first;
  while (i < count)
    i = visit(group.Get(i), i);
  return i;
}

} // namespace kx
