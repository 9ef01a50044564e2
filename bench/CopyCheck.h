// CopyCheck: reads a written copies file back and checks its links: every
// identifier a record names is named once, and every pointer names a record
// of the file, except where the source itself had the fault: an identifier
// whose source identifier (without the copy's "_k") is in `sourceDuplicated`
// may be named more than once, a pointer to one in `sourceDangling` may
// dangle. Two passes over the file; holds the set of identifiers defined.
// Not thread-safe.

#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

namespace kx::gen {

class CopyCheck {
public:
  CopyCheck(const std::unordered_set<std::string>& sourceDangling,
            const std::unordered_set<std::string>& sourceDuplicated)
      : sourceDangling_(sourceDangling), sourceDuplicated_(sourceDuplicated) {}

  // False, with `problem` set to the first fault found (or the read error).
  bool Run(const std::string& path, std::string& problem);

  std::uint64_t People() const { return people_; }
  std::uint64_t Pointers() const { return pointers_; }
  // Pointers left dangling as the source left them.
  std::uint64_t SourceDangling() const { return danglingSeen_; }

private:
  const std::unordered_set<std::string>& sourceDangling_;
  const std::unordered_set<std::string>& sourceDuplicated_;
  std::unordered_set<std::string> defined_;
  std::uint64_t people_ = 0;
  std::uint64_t pointers_ = 0;
  std::uint64_t danglingSeen_ = 0;
};

} // namespace kx::gen
