/*
 * Reads a written copies file twice. The first pass counts person records and gathers every
 * identifier defined, stopping at the first one defined twice unless its source identifier is one
 * the source already duplicated. The second pass counts pointers and stops at the first that names
 * nothing defined, unless its source identifier is one the source left dangling. Run clears the
 * set and the counters first, so one CopyCheck can check several files in turn.
 */
#include "CopyCheck.h"

#include "GedcomLine.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace kx::gen {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Calls `onLine` for every line of the file (without its end of line; a
// "\r\n" gives an empty line too) until it returns false. False when the file cannot be read or
// `onLine` stopped.
bool ForEachLine(const std::string& path, const std::function<bool(std::string_view)>& onLine) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  // A 4 MiB read buffer; a line cut by the buffer's end is gathered in `carry` and finished from
  // the next read.
  std::vector<char> buffer(std::size_t{4} << 20);
  std::string carry;
  for (;;) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
    std::string_view chunk(buffer.data(), got);
    while (!chunk.empty()) {
      // Each "\r" or "\n" ends a line, so "A\r\nB" gives "A", an empty line, then "B".
      const std::size_t end = chunk.find_first_of("\r\n");
      if (end == std::string_view::npos) {
        carry.append(chunk);
        break;
      }
      bool go = true;
      if (carry.empty()) {
        go = onLine(chunk.substr(0, end));
      } else {
        carry.append(chunk.substr(0, end));
        go = onLine(carry);
        carry.clear();
      }
      if (!go) return false;
      chunk.remove_prefix(end + 1);
    }
    // A short read means end of file or a read error, and ferror below tells which.
    if (got < buffer.size()) break;
  }
  if (std::ferror(file.get())) return false;
  // A last line with no end of line still reaches `onLine`.
  return carry.empty() || onLine(carry);
}

// "I1_12" -> "I1": the source's identifier behind a copy's.
std::string_view SourceIdOf(std::string_view id) {
  const std::size_t cut = id.rfind('_');
  // "I1_" and "I1" both give an empty view, and so does "I1_x", since only digits may follow the
  // last "_".
  if (cut == std::string_view::npos || cut + 1 == id.size()) return {};
  for (char c : id.substr(cut + 1))
    if (c < '0' || c > '9') return {};
  return id.substr(0, cut);
}

} // namespace

bool CopyCheck::Run(const std::string& path, std::string& problem) {
  defined_.clear();
  people_ = pointers_ = danglingSeen_ = 0;
  const bool defines = ForEachLine(path, [&](std::string_view text) {
    const GedcomLine line = SplitGedcomLine(text);
    if (line.level == 0 && IsPersonTag(line.tag)) ++people_;
    // A second definition makes emplace fail; only then is the source's own duplicates list
    // consulted.
    if (line.xref.empty() || defined_.emplace(line.xref).second) return true;
    if (sourceDuplicated_.count(std::string(SourceIdOf(line.xref)))) return true;
    problem = "@" + std::string(line.xref) + "@ is defined twice";
    return false;
  });
  if (!defines) {
    // An empty `problem` means the callback never failed, so the file could not be read.
    if (problem.empty()) problem = "cannot read " + path + " back";
    return false;
  }
  std::string key;
  return ForEachLine(path, [&](std::string_view text) {
    const GedcomLine line = SplitGedcomLine(text);
    if (line.pointer.empty()) return true;
    ++pointers_;
    key.assign(line.pointer);
    if (defined_.count(key)) return true;
    // The pointer is undefined; it is accepted only when its "_k" strips off and the source itself
    // left that identifier dangling.
    key.assign(SourceIdOf(line.pointer));
    if (!key.empty() && sourceDangling_.count(key)) {
      ++danglingSeen_;
      return true;
    }
    problem = "@" + std::string(line.pointer) + "@ names no record written";
    return false;
  });
}

} // namespace kx::gen
