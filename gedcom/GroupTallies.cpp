#include "gedcom/GroupTallies.h"

namespace kx {

namespace {
constexpr std::uint8_t kRecordNote = 1;
} // namespace

void GroupTallies::Put(std::uint32_t number) {
  while (number >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(number | 0x80));
    number >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(number));
}

void GroupTallies::Add(const IdCounts& ids, const ListEnds& end, bool endsWithRecordNote) {
  bytes_.push_back(endsWithRecordNote ? kRecordNote : 0);
  for (const std::int32_t count : ids)
    Put(static_cast<std::uint32_t>(count));
  Put(end.Individuals - ends_.Individuals);
  Put(end.Families - ends_.Families);
  Put(end.Notes - ends_.Notes);
  Put(end.Sources - ends_.Sources);
  Put(end.Citations - ends_.Citations);
  ends_ = end;
  ++count_;
}

std::uint32_t GroupTallies::Reader::Number() {
  std::uint32_t number = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = tallies_.bytes_[offset_++];
    number |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return number;
  }
}

bool GroupTallies::Reader::Next(GroupTally& tally) {
  if (read_ >= tallies_.count_) return false;
  ++read_;
  tally.EndsWithRecordNote = (tallies_.bytes_[offset_++] & kRecordNote) != 0;
  for (std::int32_t& count : tally.Ids)
    count = static_cast<std::int32_t>(Number());
  tally.Begin = ends_;
  ends_.Individuals += Number();
  ends_.Families += Number();
  ends_.Notes += Number();
  ends_.Sources += Number();
  ends_.Citations += Number();
  tally.End = ends_;
  return true;
}

} // namespace kx
