#pragma once
// The tree, relate and stats verbs of kinvex-cli, over a file already open
// (and its background threads done). Each writes its result to out and its
// failure to err, and returns the exit status: 0 done, 1 failed.
//
// User-interface thread of the caller (the one that owns frontEnd).

#include <ostream>
#include <string_view>

namespace kx {

class FrontEnd;
class Model;
class Settings;
class Statistics;

// Tree list 1 from person id: descendants, or ancestors with pedigree; depth
// 0 takes "MaxTreeDepth" from settings. One line per entry: level, TAB, ID,
// TAB, given names + " " + surname. An id that is no person of the file:
// "ID not found" and status 1. A tree cut at its size bound is printed up to
// the cut, with the cut message through frontEnd (when given), status 0.
int RunTreeVerb(Model& model, Settings& settings, std::string_view id, bool pedigree, int depth,
                std::ostream& out, std::ostream& err, FrontEnd* frontEnd = nullptr);

// The relationship message of second to first, every CR LF a line break.
// Either id no person of the file (or "0"): "Please enter 2 valid ID
// numbers" and status 1.
int RunRelateVerb(Model& model, std::string_view firstId, std::string_view secondId,
                  std::ostream& out, std::ostream& err);

// The statistics window's detail text for the open file, without the
// memory lines, every CR LF a line break; statistics is the open file's,
// its thread ended. fileName is the GEDCOM file (its folder is left out).
// When the thread did not complete (a probable data loop shows its message
// through frontEnd): status 1.
int RunStatsVerb(Statistics& statistics, const Model& model, FrontEnd& frontEnd,
                 std::string_view fileName, std::ostream& out, std::ostream& err);

} // namespace kx
