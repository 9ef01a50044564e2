#pragma once
// GroupTallies: what each record group that a parse thread parsed made:
// how many identifiers of each kind it numbered and where its objects lie
// in the thread's lists (each group's follow those of the group before
// it). The merge needs this to take the groups in file order and to shift
// their identifiers (see ThreadResultMerger).
//
// A file of a million records has a million groups, and the tallies live
// while the model is at its largest, so a group takes a few bytes: a byte
// of flags, a byte marking which counts are not zero, and those counts as
// variable-length numbers (one byte each below 128), in chunks that never
// move or grow by copying.
//
// Appended by the parse thread; read in order by the merge once the thread
// has ended. One thread at a time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/IdGenerator.h"

namespace kx {

// Sizes of a parse thread's lists.
struct ListEnds {
  std::uint32_t Individuals = 0;
  std::uint32_t Families = 0;
  std::uint32_t Notes = 0;
  std::uint32_t Sources = 0;
  std::uint32_t Citations = 0;
};

struct GroupTally {
  IdCounts Ids{};
  // The group's objects are [Begin.X, End.X) of each list.
  ListEnds Begin;
  ListEnds End;
  // The group is a level-0 note: the last of its notes is that record,
  // whose identifier is the file's own.
  bool EndsWithRecordNote = false;
};

class GroupTallies {
public:
  // The next group made ids and what lies between the ends before it and
  // end.
  void Add(const IdCounts& ids, const ListEnds& end, bool endsWithRecordNote);
  std::size_t Count() const noexcept { return count_; }

  class Reader {
  public:
    explicit Reader(const GroupTallies& tallies) : tallies_(tallies) {}
    // The next group's tally; false after the last one.
    bool Next(GroupTally& tally);

  private:
    std::uint8_t Byte();
    std::uint32_t Number();

    const GroupTallies& tallies_;
    std::size_t position_ = 0;
    std::size_t read_ = 0;
    ListEnds ends_;
  };

private:
  static constexpr std::size_t kChunk = std::size_t(1) << 16;
  void PutByte(std::uint8_t byte);
  void Put(std::uint32_t number);

  std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
  std::size_t size_ = 0;
  std::size_t count_ = 0;
  ListEnds ends_;
};

} // namespace kx
