#pragma once
// TStringList: the keyed string list that the program's lists are built on.
// Entries are (text, object) pairs in index order; the list never owns the
// objects. When Sorted, texts are kept in order without regard to case
// (CompareText) and Find is a binary search.
//
// Bulk loading: between BeginBulk and EndBulk additions are appended
// unsorted; EndBulk sorts once (stable) and applies the Duplicates rule,
// which gives the same list as adding the entries one by one. Lookups are
// not allowed while a bulk add is open.
//
// Not thread-safe; concurrent const use is fine.

#include "model/KString.h"

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class EStringListError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

enum TDuplicates : unsigned char { dupIgnore, dupAccept, dupError };

struct StringItem {
  KString Text;
  void* Object = nullptr;
};
static_assert(sizeof(StringItem) == 16, "list entries must stay compact");

class TStringList {
public:
  using Compare = std::function<int(const StringItem&, const StringItem&)>;

  int Count() const noexcept { return static_cast<int>(items_.size()); }
  bool Empty() const noexcept { return items_.empty(); }
  // Entries the list has room for: what it costs in memory.
  int Capacity() const noexcept { return static_cast<int>(items_.capacity()); }
  const StringItem* Data() const noexcept { return items_.data(); }
  const KString& Strings(int index) const { return At(index).Text; }
  void* Objects(int index) const { return At(index).Object; }
  void PutObject(int index, void* object) { AtMutable(index).Object = object; }
  const StringItem& Entry(int index) const { return At(index); }
  // The entries, for changing texts in place (the load renumbers generated
  // identifiers so). Unsorted lists only: a changed text could leave a
  // sorted list out of order, so a sorted one raises EStringListError.
  std::span<StringItem> EditableEntries();

  // Adds text (and object). Sorted: see Duplicates; an equal text under
  // dupAccept goes behind the equal ones. Returns the entry's index (the
  // existing entry's under dupIgnore; -1 during a bulk add of a sorted list).
  int Add(std::string_view text) { return AddObject(text, nullptr); }
  int AddObject(std::string_view text, void* object);
  // Only for unsorted lists.
  void Insert(int index, std::string_view text, void* object = nullptr);
  void Delete(int index);
  void Exchange(int index1, int index2);
  void Clear() noexcept;
  void Reserve(int capacity);

  // Sorted lists: binary search, the index of the first equal entry or the
  // position where the text would go.
  bool Find(std::string_view text, int& index) const;
  // Sorted: Find; unsorted: first equal entry, linear. -1 when absent.
  int IndexOf(std::string_view text) const;
  int IndexOfObject(const void* object) const;

  // Name/value access: an entry's name is its text up to the first
  // separator, its value what follows.
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  int IndexOfName(std::string_view name) const;
  std::string Values(std::string_view name) const;
  char NameValueSeparator() const noexcept { return separator_; }
  void SetNameValueSeparator(char separator) noexcept { separator_ = separator; }

  bool Sorted() const noexcept { return sorted_; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates() const noexcept { return duplicates_; }
  void SetDuplicates(TDuplicates duplicates) noexcept { duplicates_ = duplicates; }
  void Sort();
  // Reorders an unsorted list (stable); does nothing when Sorted is on.
  void CustomSort(const Compare& compare);

  void BeginBulk() noexcept { bulk_ = true; }
  // Returns the entries dropped as duplicates (so their objects can be
  // freed). Raises EStringListError under dupError after dropping them.
  std::vector<StringItem> EndBulk();
  bool InBulk() const noexcept { return bulk_; }

  std::vector<StringItem>::const_iterator begin() const noexcept { return items_.begin(); }
  std::vector<StringItem>::const_iterator end() const noexcept { return items_.end(); }

protected:
  // TStringListEx orders by the name part only.
  void SetKeyIsName(bool on) noexcept { keyIsName_ = on; }
  std::string_view KeyOf(std::string_view text) const noexcept;
  // Find by an entry key (the probe itself is not cut at the separator).
  bool FindKey(std::string_view key, int& index) const;
  int CompareKeys(std::string_view a, std::string_view b) const noexcept;
  // Inserts without regard to Sorted; the caller keeps the order.
  void InsertAt(int index, std::string_view text, void* object);
  [[noreturn]] static void IndexError(int index);
  [[noreturn]] static void DuplicateError();

private:
  const StringItem& At(int index) const;
  StringItem& AtMutable(int index);
  int UpperBound(std::string_view key) const;
  void SortEntries();
  std::vector<StringItem> DropLaterDuplicates();

  std::vector<StringItem> items_;
  bool sorted_ = false;
  bool bulk_ = false;
  bool keyIsName_ = false;
  TDuplicates duplicates_ = dupIgnore;
  char separator_ = '=';
};

} // namespace kx
