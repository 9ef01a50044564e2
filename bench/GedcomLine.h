// GedcomLine: the parts of one GEDCOM line that the copies generator renames,
// as views into the line: "level [@xref@] TAG [value]". A value is a pointer
// only when it is the whole value and has the pointer's shape ("@ID@", no
// blank or "@" inside, not a "@#D...@" calendar escape), and never on a CONC
// or CONT line, whose value is text however it looks. Texts with "@@" or an
// address such as "a@b" are therefore left alone.

#pragma once

#include <string_view>

namespace kx::gen {

struct GedcomLine {
  int level = -1;           // -1: blank or no level number
  std::string_view xref;    // without the "@" signs; empty when the line has none
  std::string_view tag;     // empty when the line has no tag
  std::string_view pointer; // the value's identifier without the "@" signs; else empty
};

// Splits `line` (its end of line, "\r" included, may still be on it; a byte
// order mark before the level is skipped). Views point into `line`.
GedcomLine SplitGedcomLine(std::string_view line);

// True for a level-0 tag naming a person record (any case, as the loader).
bool IsPersonTag(std::string_view tag);

} // namespace kx::gen
