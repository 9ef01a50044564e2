#pragma once
// YearRange: the earliest and latest year met in the dates of one load,
// for the statistics. The parse threads widen it at the same time, so every
// widening is one step under a lock. A year already inside the range is
// recognised without the lock (two atomics that only ever widen), so the
// common case of a file costs no locking at all.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace kx {

class YearRange {
public:
  // Widens the range by a four-digit year text.
  void Widen(std::string_view year);
  // Not to be called while another thread widens.
  void Reset();
  // Empty texts until a year was seen.
  std::string EarliestYear() const;
  std::string LatestYear() const;

private:
  void WidenLocked(std::string_view year);

  mutable std::mutex lock_;
  std::string earliest_;
  std::string latest_;
  // The range packed as big-endian four-byte keys, whose numeric order is
  // the byte order of the texts; empty range = (max, 0).
  std::atomic<std::uint32_t> low_{UINT32_MAX};
  std::atomic<std::uint32_t> high_{0};
};

} // namespace kx
