/*
 * Makes and renumbers generated identifiers of the form prefix plus ten digits. Next takes the
 * kind's next serial from counters_. ShiftSerial parses a finished identifier back and rewrites
 * its digits in place, with the same length, so serials can be moved by a per-kind offset.
 */
#include "model/IdGenerator.h"

#include <cstring>

namespace kx {
namespace {

constexpr std::size_t kPrefixLength = 3;
constexpr std::size_t kDigits = 10;
constexpr std::size_t kIdLength = kPrefixLength + kDigits;
constexpr char kKindLetters[] = "NSCEA"; // in IdKind order

const char* PrefixOf(IdKind kind) {
  switch (kind) {
  case IdKind::Note:
    return "KXN";
  case IdKind::Source:
    return "KXS";
  case IdKind::Citation:
    return "KXC";
  case IdKind::Event:
    return "KXE";
  case IdKind::Attachment:
    return "KXA";
  }
  return "KX?";
}

// "%.*d" with precision 10, written by hand: this runs millions of times.
void WriteDigits(char* digits, std::uint32_t value) {
  // Fills from the right with leading zeros: 7 gives "0000000007".
  for (std::size_t i = kDigits; i-- > 0;) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

} // namespace

KString IdGenerator::Next(IdKind kind) {
  // The counter is incremented before use, so the first note is "KXN0000000001".
  const std::int32_t serial = ++counters_[static_cast<std::size_t>(kind)];
  char text[kIdLength];
  std::memcpy(text, PrefixOf(kind), kPrefixLength);
  WriteDigits(text + kPrefixLength, static_cast<std::uint32_t>(serial));
  return KString(std::string_view(text, kIdLength));
}

bool IdGenerator::ShiftSerial(KString& id, const IdCounts& offsets) noexcept {
  const std::string_view text = id.view();
  if (text.size() != kIdLength || text[0] != 'K' || text[1] != 'X') return false;
  const char* letter = std::strchr(kKindLetters, text[2]);
  // strchr also matches the terminating null, so a '\0' in the third position is rejected here,
  // not taken as a kind.
  if (!letter || !*letter) return false;
  std::uint32_t serial = 0;
  for (std::size_t i = kPrefixLength; i < kIdLength; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    serial = serial * 10 + static_cast<std::uint32_t>(text[i] - '0');
  }
  const std::int32_t offset = offsets[static_cast<std::size_t>(letter - kKindLetters)];
  // A zero offset leaves the text untouched. Otherwise "KXE0000000007" with an Event offset of 100
  // becomes "KXE0000000107", and the result is whatever OverwriteSameLength returns.
  if (offset == 0) return true;
  char shifted[kIdLength];
  std::memcpy(shifted, text.data(), kPrefixLength);
  WriteDigits(shifted + kPrefixLength, serial + static_cast<std::uint32_t>(offset));
  return id.OverwriteSameLength(std::string_view(shifted, kIdLength));
}

} // namespace kx
