/*
 * Keeps the earliest and latest year texts under a mutex. It also mirrors the four-digit bounds
 * into two packed atomics, so Widen can skip the lock for a year that is already inside.
 */
#include "gedcom/YearRange.h"

namespace kx {

namespace {

// Packs the bytes big-endian: "1850" becomes 0x31383530. For texts of equal length, the order of
// the keys equals the byte order of the texts.
std::uint32_t PackYear(std::string_view year) {
  std::uint32_t key = 0;
  for (char c : year)
    key = (key << 8) | static_cast<unsigned char>(c);
  return key;
}

} // namespace

void YearRange::Widen(std::string_view year) {
  if (year.size() == 4) {
    // The atomics only widen, so a year seen inside them is inside the
    // strings too; only a year outside takes the lock.
    const std::uint32_t key = PackYear(year);
    if (low_.load(std::memory_order_relaxed) <= key && key <= high_.load(std::memory_order_relaxed))
      return;
  }
  std::lock_guard guard(lock_);
  WidenLocked(year);
}

void YearRange::WidenLocked(std::string_view year) {
  if (earliest_.empty() || year < std::string_view(earliest_)) earliest_ = year;
  if (latest_.empty() || year > std::string_view(latest_)) latest_ = year;
  // Keys are stored only when both bounds are four-byte texts, because PackYear keeps text order
  // only at equal lengths.
  if (earliest_.size() == 4 && latest_.size() == 4) {
    low_.store(PackYear(earliest_), std::memory_order_relaxed);
    high_.store(PackYear(latest_), std::memory_order_relaxed);
  }
}

void YearRange::Reset() {
  std::lock_guard guard(lock_);
  earliest_.clear();
  latest_.clear();
  // (max, 0) is an empty range: no key satisfies low <= key <= high, so the next Widen takes the
  // lock.
  low_.store(UINT32_MAX, std::memory_order_relaxed);
  high_.store(0, std::memory_order_relaxed);
}

std::string YearRange::EarliestYear() const {
  std::lock_guard guard(lock_);
  return earliest_;
}

std::string YearRange::LatestYear() const {
  std::lock_guard guard(lock_);
  return latest_;
}

} // namespace kx
