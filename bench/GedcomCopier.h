// GedcomCopier: writes a large file made of many copies of one real GEDCOM
// file. The source's header goes out once, then every other level-0 record
// of the source again and again, then the trailer once. Every cross-reference
// identifier of copy k (1-based), where a record names itself ("0 @I1@ INDI")
// and where a value points to one ("1 FAMS @F2@"), becomes ID + "_" + k, so
// identifiers stay unique and each pointer stays inside its own copy; the
// header's pointers go to copy 1. A pointer the source itself leaves
// dangling is renamed the same way and dangles once per copy.
//
// Holds the whole source in memory; not thread-safe.

#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "GedcomSink.h"

namespace kx::gen {

class GedcomCopier {
public:
  // Reads and splits the source. False, with `error` set, when it does not
  // begin with a header (UTF-16 files do not, to this reader) or has no person.
  bool Load(const std::string& path, std::string& error);

  std::uint32_t PeoplePerCopy() const { return peoplePerCopy_; }
  // Identifiers the source points to but never defines.
  const std::unordered_set<std::string>& Dangling() const { return dangling_; }
  // Identifiers the source defines more than once (each copy does so too).
  const std::unordered_set<std::string>& Duplicated() const { return duplicated_; }

  // Header, copies 1..copies of the records, trailer.
  void Write(GedcomSink& out, std::uint32_t copies) const;

private:
  // One source line: bytes [start, start + length) of text_, its end of line
  // (the `terminator` bytes after it; none on a last line), and where the
  // copy's suffix goes (just before the closing "@" of each identifier).
  struct Line {
    std::size_t start = 0;
    std::size_t length = 0;
    std::uint32_t cuts[2] = {0, 0}; // offsets within the line, ascending
    std::uint8_t cutCount = 0;
    std::uint8_t terminator = 0;
  };

  void WriteLines(GedcomSink& out, std::size_t first, std::size_t last,
                  std::string_view suffix) const;

  std::string text_;
  std::vector<Line> lines_;
  std::size_t bodyBegin_ = 0; // lines_[0, bodyBegin_) is the header
  std::size_t bodyEnd_ = 0;   // lines_[bodyEnd_, size) is the trailer and what follows it
  bool hasTrailer_ = false;
  std::uint32_t peoplePerCopy_ = 0;
  std::unordered_set<std::string> dangling_;
  std::unordered_set<std::string> duplicated_;
};

} // namespace kx::gen
