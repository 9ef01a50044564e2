#pragma once
// JIndexList: a list of JIndexRecord that, when sorted, folds an added
// record equal to an existing one into that one's Count (the surname index,
// the state index, the text viewer's name index). The records are one
// contiguous array whose capacity grows in steps, as the GEDCOM line lists.
//
// Not thread-safe: one writer at a time, and no reader while it writes.

#include "model/JIndexRecord.h"

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kx {

class EIndexListError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// What Add does with a record equal to an existing one in a sorted list.
enum class IndexDuplicates : std::uint8_t { Fold = 0, Accept = 1, Error = 2 };

class JIndexList {
public:
  static constexpr int kInitialCapacity = 100;
  static constexpr int kMaxListSize = 134217727;
  using Compare = std::function<int(const JIndexRecord&, const JIndexRecord&)>;

  JIndexList();

  // Unsorted: appends. Sorted: an equal record (MainName, Given, Suffix,
  // Title) gets Count + 1 under Fold, fails under Error, and under Accept
  // the new record goes before it. Returns the record's index.
  int Add(std::string_view title, std::string_view given, std::uint8_t flag, std::int32_t count,
          std::string_view fullText, std::string_view suffix, std::string_view mainName);
  // Replaces the records with these, as adding them one by one in this order
  // to an empty sorted Fold list would leave them (each key once, with the
  // letter case of its first record and the sum of the Counts), in n log n
  // instead of a shift of the array per record. Sorted afterwards.
  void AssignFolded(std::vector<JIndexRecord> records);
  // Binary search; FullText is compared only when probe has one. Gives the
  // first equal record, or the position where probe would go.
  bool Find(const JIndexRecord& probe, int& index) const;
  JIndexRecord Get(int index) const { return At(index); }
  const JIndexRecord& At(int index) const;
  // Adds by to the record's Count (a fold of several equal records at once).
  void RaiseCount(int index, std::int32_t by);
  void Delete(int index);
  void Exchange(int index1, int index2);
  // Count 0, capacity back to 100.
  void Clear();

  int Count() const noexcept { return static_cast<int>(records_.size()); }
  int Capacity() const noexcept { return capacity_; }
  void SetCapacity(int capacity);
  bool Sorted() const noexcept { return sorted_; }
  void SetSorted(bool sorted);
  IndexDuplicates Duplicates() const noexcept { return duplicates_; }
  void SetDuplicates(IndexDuplicates duplicates) noexcept { duplicates_ = duplicates; }
  void Sort();
  void CustomSort(const Compare& compare);

private:
  void Grow();
  [[noreturn]] static void Error(const char* format, int value);
  void InsertItem(int index, JIndexRecord record);
  bool FindKey(const JIndexRecord& probe, bool withFullText, int& index) const;

  std::vector<JIndexRecord> records_;
  int capacity_ = 0;
  bool sorted_ = false;
  IndexDuplicates duplicates_ = IndexDuplicates::Fold;
};

} // namespace kx
