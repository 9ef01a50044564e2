/*
 * Records, for each group in turn, its identifier counts and how far the person, family, note,
 * source and citation lists grew, as a compact byte stream kept in fixed-size chunks. Add encodes
 * one group against the list ends of the previous Add. Reader decodes the groups in the same order
 * and rebuilds each group's Begin and End by summing the counts.
 */
#include "gedcom/GroupTallies.h"

#include <array>

namespace kx {

namespace {

constexpr std::uint8_t kRecordNote = 1;
constexpr std::uint8_t kPerson = 2; // a group makes at most one person
constexpr std::uint8_t kFamily = 4; // and at most one family
constexpr std::size_t kCounts = 8;  // five kinds of identifier, notes, sources, citations

} // namespace

// A chunk is allocated whenever size_ is a multiple of kChunk, the first byte included, so the
// back chunk always has room and earlier bytes never move.
void GroupTallies::PutByte(std::uint8_t byte) {
  if (size_ % kChunk == 0) chunks_.push_back(std::make_unique<std::uint8_t[]>(kChunk));
  chunks_.back()[size_ % kChunk] = byte;
  ++size_;
}

// Seven bits per byte, lowest first, with the high bit set on all but the last byte: 300 gives
// 0xAC, then 0x02.
void GroupTallies::Put(std::uint32_t number) {
  while (number >= 0x80) {
    PutByte(static_cast<std::uint8_t>(number | 0x80));
    number >>= 7;
  }
  PutByte(static_cast<std::uint8_t>(number));
}

void GroupTallies::Add(const IdCounts& ids, const ListEnds& end, bool endsWithRecordNote) {
  // Each list's count is its growth since the previous call's ends; ends_ is replaced by end at
  // the close of the call.
  const std::uint32_t persons = end.Individuals - ends_.Individuals;
  const std::uint32_t families = end.Families - ends_.Families;
  std::array<std::uint32_t, kCounts> counts{};
  for (std::size_t kind = 0; kind < ids.size(); ++kind)
    counts[kind] = static_cast<std::uint32_t>(ids[kind]);
  counts[5] = end.Notes - ends_.Notes;
  counts[6] = end.Sources - ends_.Sources;
  counts[7] = end.Citations - ends_.Citations;
  // One bit per count that is not zero, and only those counts are written, so a group with no
  // counts and no explicit person or family numbers takes two bytes.
  std::uint8_t present = 0;
  for (std::size_t i = 0; i < kCounts; ++i)
    if (counts[i] != 0) present |= static_cast<std::uint8_t>(1u << i);
  // More than one person or family is not made by the parsers; should it
  // be, the counts go as numbers instead of flags.
  const bool small = persons <= 1 && families <= 1;
  std::uint8_t flags = endsWithRecordNote ? kRecordNote : 0;
  if (small)
    flags |= (persons ? kPerson : 0) | (families ? kFamily : 0);
  else
    flags |= 0x80;
  PutByte(flags);
  if (!small) {
    Put(persons);
    Put(families);
  }
  PutByte(present);
  for (std::size_t i = 0; i < kCounts; ++i)
    if (counts[i] != 0) Put(counts[i]);
  ends_ = end;
  ++count_;
}

std::uint8_t GroupTallies::Reader::Byte() {
  const std::uint8_t byte = tallies_.chunks_[position_ / kChunk][position_ % kChunk];
  ++position_;
  return byte;
}

std::uint32_t GroupTallies::Reader::Number() {
  std::uint32_t number = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = Byte();
    number |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return number;
  }
}

// Fields are read in the order Add writes them; Begin is the reader's running ends, and End adds
// this group's counts to it.
bool GroupTallies::Reader::Next(GroupTally& tally) {
  if (read_ >= tallies_.count_) return false;
  ++read_;
  const std::uint8_t flags = Byte();
  tally.EndsWithRecordNote = (flags & kRecordNote) != 0;
  std::uint32_t persons = (flags & kPerson) ? 1 : 0;
  std::uint32_t families = (flags & kFamily) ? 1 : 0;
  if (flags & 0x80) {
    persons = Number();
    families = Number();
  }
  const std::uint8_t present = Byte();
  std::array<std::uint32_t, kCounts> counts{};
  for (std::size_t i = 0; i < kCounts; ++i)
    if (present & (1u << i)) counts[i] = Number();
  for (std::size_t kind = 0; kind < tally.Ids.size(); ++kind)
    tally.Ids[kind] = static_cast<std::int32_t>(counts[kind]);
  tally.Begin = ends_;
  ends_.Individuals += persons;
  ends_.Families += families;
  ends_.Notes += counts[5];
  ends_.Sources += counts[6];
  ends_.Citations += counts[7];
  tally.End = ends_;
  return true;
}

} // namespace kx
