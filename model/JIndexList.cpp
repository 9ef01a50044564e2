/*
 * Holds index records in one vector with its own step-grown capacity figure. Add either appends
 * or, on a sorted list, binary-searches the name key without FullText and then folds, rejects or
 * inserts. AssignFolded folds a whole batch with one stable sort and one compaction pass. Bad
 * indexes throw EIndexListError.
 */
#include "model/JIndexList.h"

#include <algorithm>
#include <cstdio>

namespace kx {

JIndexList::JIndexList() {
  SetCapacity(kInitialCapacity);
}

void JIndexList::Error(const char* format, int value) {
  char message[80];
  std::snprintf(message, sizeof message, format, value);
  throw EIndexListError(message);
}

const JIndexRecord& JIndexList::At(int index) const {
  if (index < 0 || index >= Count()) Error("List index out of bounds (%d)", index);
  return records_[static_cast<size_t>(index)];
}

// Shrinking only lowers capacity_; the vector keeps its memory.
void JIndexList::SetCapacity(int capacity) {
  if (capacity < Count() || capacity > kMaxListSize)
    Error("List capacity out of bounds (%d)", capacity);
  if (capacity > capacity_) records_.reserve(static_cast<size_t>(capacity));
  capacity_ = capacity;
}

// From 100 the capacity goes 125, 156, 195; up to 8 it grows by 4, and up to 64 by 16.
void JIndexList::Grow() {
  int delta = 4;
  if (capacity_ > 64)
    delta = capacity_ / 4;
  else if (capacity_ > 8)
    delta = 16;
  SetCapacity(capacity_ + delta);
}

void JIndexList::InsertItem(int index, JIndexRecord record) {
  // index is not checked here; Add passes Count() or a FindKey position.
  if (Count() == capacity_) Grow();
  records_.insert(records_.begin() + index, std::move(record));
}

bool JIndexList::FindKey(const JIndexRecord& probe, bool withFullText, int& index) const {
  // lower_bound gives the first record not less than probe, so among equals it gives the first;
  // for keys B, D and probe C it yields 1 and false.
  auto first = std::lower_bound(records_.begin(), records_.end(), probe,
                                [withFullText](const JIndexRecord& a, const JIndexRecord& b) {
                                  return CompareIndexKeys(a, b, withFullText) < 0;
                                });
  index = static_cast<int>(first - records_.begin());
  return first != records_.end() && CompareIndexKeys(*first, probe, withFullText) == 0;
}

bool JIndexList::Find(const JIndexRecord& probe, int& index) const {
  return FindKey(probe, !probe.FullText.empty(), index);
}

int JIndexList::Add(std::string_view title, std::string_view given, std::uint8_t flag,
                    std::int32_t count, std::string_view fullText, std::string_view suffix,
                    std::string_view mainName) {
  JIndexRecord record{title, given, mainName, suffix, fullText, count, flag};
  if (!sorted_) {
    InsertItem(Count(), std::move(record));
    return Count() - 1;
  }
  int index = 0;
  if (FindKey(record, false, index)) {
    // A fold adds 1 whatever count was passed, and drops the new record's FullText and Flag.
    if (duplicates_ == IndexDuplicates::Fold) {
      ++records_[static_cast<size_t>(index)].Count;
      return index;
    }
    if (duplicates_ == IndexDuplicates::Error)
      throw EIndexListError("String list does not allow duplicates");
  }
  // Under Accept the lower_bound position puts the new record before its equals.
  InsertItem(index, std::move(record));
  return index;
}

void JIndexList::AssignFolded(std::vector<JIndexRecord> records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const JIndexRecord& a, const JIndexRecord& b) {
                     return CompareIndexKeys(a, b, false) < 0;
                   });
  std::size_t kept = 0;
  // kept is the write position. Smith 2, SMITH 3, Jones 1 end as Jones 1, Smith 5.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (kept > 0 && CompareIndexKeys(records[kept - 1], records[i], false) == 0) {
      records[kept - 1].Count += records[i].Count;
      continue;
    }
    if (kept != i) records[kept] = std::move(records[i]);
    ++kept;
  }
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(kept), records.end());
  records_ = std::move(records);
  // The batch is folded whatever duplicates_ says.
  capacity_ = std::max(capacity_, Count());
  sorted_ = true;
}

void JIndexList::RaiseCount(int index, std::int32_t by) {
  if (index < 0 || index >= Count()) Error("List index out of bounds (%d)", index);
  records_[static_cast<size_t>(index)].Count += by;
}

void JIndexList::Delete(int index) {
  // At only checks the index, throwing before erase runs.
  At(index);
  records_.erase(records_.begin() + index);
}

void JIndexList::Exchange(int index1, int index2) {
  At(index1);
  At(index2);
  std::swap(records_[static_cast<size_t>(index1)], records_[static_cast<size_t>(index2)]);
}

void JIndexList::Clear() {
  // Swapping with an empty vector frees the storage, and capacity_ goes to 0 so that SetCapacity
  // reserves again.
  std::vector<JIndexRecord>().swap(records_);
  capacity_ = 0;
  SetCapacity(kInitialCapacity);
}

void JIndexList::SetSorted(bool sorted) {
  // Only turning sorting on reorders; Sort breaks ties by FullText, unlike the search in Add.
  if (sorted && !sorted_) Sort();
  sorted_ = sorted;
}

void JIndexList::Sort() {
  std::stable_sort(records_.begin(), records_.end(),
                   [](const JIndexRecord& a, const JIndexRecord& b) {
                     return CompareIndexKeys(a, b, true) < 0;
                   });
}

void JIndexList::CustomSort(const Compare& compare) {
  std::stable_sort(
      records_.begin(), records_.end(),
      [&compare](const JIndexRecord& a, const JIndexRecord& b) { return compare(a, b) < 0; });
}

} // namespace kx
