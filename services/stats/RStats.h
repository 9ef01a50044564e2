#pragma once
// RStats: the statistics record of the open file, shown by the "Statistics"
// command. Set back to empty and zero whenever a file is opened.
//
// Writers: the load (the years), the statistics thread's end handler (the
// counts), the tree builds (the depths) and the "Statistics" command (tags,
// watches, results, tree sizes), all on the user-interface thread.

#include <string>

namespace kx {

struct RStats {
  std::string EarliestYear;
  std::string LatestYear;
  float PersonCount = 0;
  float FamilyCount = 0;
  float NoteCount = 0;
  float SourceCount = 0;
  float TaggedCount = 0;
  float ResultCount = 0;
  float WatchedCount = 0;
  float MaleCount = 0;
  float FemaleCount = 0;
  // Persons without a SEX line; a 'U' is counted nowhere.
  float UnknownSexCount = 0;
  float TreeCount = 0;
  float TreeDepthMax = 0;
  float Tree2Count = 0;
  float Tree2DepthMax = 0;
  float RootCount = 0;
  // Nothing fills these; the window shows them empty.
  std::string CreatedBy;
  std::string CreatedOn;
  // The header's GEDCOM version (GEDC.VERS), as written.
  std::string GedcomVersion;

  void Reset() { *this = RStats(); }
};

} // namespace kx
