/*
 * Implements the sorted or unsorted string list over a vector of entries. A key is the whole text,
 * or the name before the separator when keyIsName_ is set. FindKey, UpperBound and SortEntries all
 * order by CompareKeys on those keys, and AddObject relies on that order to place each entry by
 * binary search. A bulk add appends without ordering and leaves sorting and duplicate handling to
 * EndBulk.
 */
#include "model/TStringList.h"

#include "search/match/TextRoutines.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace kx {

// The message carries the bad index; At, AtMutable and InsertAt all raise through here.
void TStringList::IndexError(int index) {
  char message[64];
  std::snprintf(message, sizeof message, "List index out of bounds (%d)", index);
  throw EStringListError(message);
}

void TStringList::DuplicateError() {
  throw EStringListError("String list does not allow duplicates");
}

const StringItem& TStringList::At(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return items_[static_cast<size_t>(index)];
}

StringItem& TStringList::AtMutable(int index) {
  if (index < 0 || index >= Count()) IndexError(index);
  return items_[static_cast<size_t>(index)];
}

std::span<StringItem> TStringList::EditableEntries() {
  if (sorted_) throw EStringListError("A sorted list cannot be edited in place");
  return items_;
}

// With keyIsName_ set, "IN=Indiana" keys as "IN"; a text without the separator is its own whole
// key.
std::string_view TStringList::KeyOf(std::string_view text) const noexcept {
  if (!keyIsName_) return text;
  const size_t cut = text.find(separator_);
  return cut == std::string_view::npos ? text : text.substr(0, cut);
}

int TStringList::CompareKeys(std::string_view a, std::string_view b) const noexcept {
  return CompareText(a, b);
}

int TStringList::AddObject(std::string_view text, void* object) {
  if (!sorted_) {
    items_.push_back({KString(text), object});
    return Count() - 1;
  }
  // Bulk entries stay unordered, so no index is known yet; EndBulk places them.
  if (bulk_) {
    items_.push_back({KString(text), object});
    return -1;
  }
  int index = 0;
  const std::string_view key = KeyOf(text);
  // index is set to the insertion point even when nothing equal is found, so the insert below
  // keeps the order.
  if (FindKey(key, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) DuplicateError();
    // Behind the equal entries, so Find keeps returning the first one added.
    index = UpperBound(key);
  }
  items_.insert(items_.begin() + index, {KString(text), object});
  return index;
}

void TStringList::Insert(int index, std::string_view text, void* object) {
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  InsertAt(index, text, object);
}

void TStringList::InsertAt(int index, std::string_view text, void* object) {
  // index may equal Count, which appends.
  if (index < 0 || index > Count()) IndexError(index);
  items_.insert(items_.begin() + index, {KString(text), object});
}

void TStringList::Delete(int index) {
  // Called only for its bounds check, which raises on a bad index before anything is erased.
  At(index);
  items_.erase(items_.begin() + index);
}

void TStringList::Exchange(int index1, int index2) {
  std::swap(AtMutable(index1), AtMutable(index2));
}

void TStringList::Clear() noexcept {
  items_.clear();
  // shrink_to_fit gives the memory back, and a bulk add left open is ended without sorting.
  items_.shrink_to_fit();
  bulk_ = false;
}

void TStringList::Reserve(int capacity) {
  if (capacity > 0) items_.reserve(static_cast<size_t>(capacity));
}

bool TStringList::Find(std::string_view text, int& index) const {
  return FindKey(KeyOf(text), index);
}

bool TStringList::FindKey(std::string_view key, int& index) const {
  auto first = std::lower_bound(items_.begin(), items_.end(), key,
                                [this](const StringItem& item, std::string_view probe) {
                                  return CompareKeys(KeyOf(item.Text), probe) < 0;
                                });
  // With "B" and "D" stored, probing "c" sets index to 1 and returns false.
  index = static_cast<int>(first - items_.begin());
  return first != items_.end() && CompareKeys(KeyOf(first->Text), key) == 0;
}

// Gives the index past the last entry equal to key: with "A", "a" and "B" stored under dupAccept,
// key "A" gives 2.
int TStringList::UpperBound(std::string_view key) const {
  auto last = std::upper_bound(items_.begin(), items_.end(), key,
                               [this](std::string_view probe, const StringItem& item) {
                                 return CompareKeys(probe, KeyOf(item.Text)) < 0;
                               });
  return static_cast<int>(last - items_.begin());
}

int TStringList::IndexOf(std::string_view text) const {
  // During a bulk add the entries are unordered, so the binary search cannot be used.
  if (sorted_ && !bulk_) {
    int index = 0;
    return Find(text, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (SameText(items_[static_cast<size_t>(i)].Text, text)) return i;
  return -1;
}

int TStringList::IndexOfObject(const void* object) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)].Object == object) return i;
  return -1;
}

std::string TStringList::Names(int index) const {
  const std::string_view text = Strings(index);
  const size_t cut = text.find(separator_);
  // A text without the separator has no name, so Names and ValueFromIndex both give empty text;
  // "A=B=C" has the name "A" and the value "B=C".
  return cut == std::string_view::npos ? std::string() : std::string(text.substr(0, cut));
}

std::string TStringList::ValueFromIndex(int index) const {
  const std::string_view text = Strings(index);
  const size_t cut = text.find(separator_);
  return cut == std::string_view::npos ? std::string() : std::string(text.substr(cut + 1));
}

int TStringList::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string_view text = items_[static_cast<size_t>(i)].Text;
    const size_t cut = text.find(separator_);
    if (cut != std::string_view::npos && SameText(text.substr(0, cut), name)) return i;
  }
  return -1;
}

std::string TStringList::Values(std::string_view name) const {
  const int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStringList::SetSorted(bool sorted) {
  // Switching Sorted off keeps the current order; switching it on sorts once.
  if (sorted && !sorted_) SortEntries();
  sorted_ = sorted;
}

void TStringList::Sort() {
  if (!sorted_) SortEntries();
}

// A million identifiers sort by numbers nearly always, and the entries move
// once; ties keep the order added (the first one added is the one kept or
// found first).
void TStringList::SortEntries() {
  // Each entry is ranked by two 64-bit values that UpperKeyPart takes from offsets 0 and 8 of its
  // key, then by CompareKeys, then by its original index, which makes the sort stable.
  struct Keyed {
    std::uint64_t high;
    std::uint64_t low;
    std::uint32_t index;
  };
  std::vector<Keyed> keyed(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::string_view key = KeyOf(items_[i].Text);
    keyed[i] = {UpperKeyPart(key, 0), UpperKeyPart(key, 8), static_cast<std::uint32_t>(i)};
  }
  const auto before = [this](const Keyed& a, const Keyed& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    const int order = CompareKeys(KeyOf(items_[a.index].Text), KeyOf(items_[b.index].Text));
    return order != 0 ? order < 0 : a.index < b.index;
  };
  // Records that come in this order already (identifiers of one width, a
  // file written sorted) need neither the sort nor the move; the look stops
  // at the first pair out of order.
  if (std::is_sorted(keyed.begin(), keyed.end(), before)) return;
  // Only the small Keyed records move during the sort; each StringItem is then moved once into its
  // final place.
  std::sort(keyed.begin(), keyed.end(), before);
  std::vector<StringItem> sorted;
  sorted.reserve(items_.size());
  for (const Keyed& entry : keyed)
    sorted.push_back(std::move(items_[entry.index]));
  items_ = std::move(sorted);
}

void TStringList::CustomSort(const Compare& compare) {
  if (sorted_) return;
  std::stable_sort(
      items_.begin(), items_.end(),
      [&compare](const StringItem& a, const StringItem& b) { return compare(a, b) < 0; });
}

std::vector<StringItem> TStringList::DropLaterDuplicates() {
  std::vector<StringItem> dropped;
  if (items_.empty()) return dropped;
  // Equal keys must lie next to each other, as SortEntries leaves them. Each entry is compared
  // with the last one kept: "A", "a", "B" keep "A" and "B" and return "a".
  size_t kept = 1;
  for (size_t i = 1; i < items_.size(); ++i) {
    if (CompareKeys(KeyOf(items_[kept - 1].Text), KeyOf(items_[i].Text)) == 0)
      dropped.push_back(std::move(items_[i]));
    else
      items_[kept++] = std::move(items_[i]);
  }
  items_.resize(kept);
  return dropped;
}

std::vector<StringItem> TStringList::EndBulk() {
  if (!bulk_) return {};
  bulk_ = false;
  // An unsorted list keeps its entries in the order added, duplicates included.
  if (!sorted_) return {};
  // Stable: equal texts keep the order in which they were added, so the
  // first one added is the one kept (dupIgnore) or found first (dupAccept).
  SortEntries();
  if (duplicates_ == dupAccept) return {};
  std::vector<StringItem> dropped = DropLaterDuplicates();
  // The duplicates are already removed from the list when this raises.
  if (duplicates_ == dupError && !dropped.empty()) DuplicateError();
  return dropped;
}

} // namespace kx
