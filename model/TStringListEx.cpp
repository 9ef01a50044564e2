/*
 * Looks up and adds "name<separator>value" entries by their name part. FindName chooses between a
 * binary search and a linear scan, and ValueOf and AddEntry both work from the index it returns.
 */
#include "model/TStringListEx.h"

#include "search/match/TextRoutines.h"

namespace kx {

bool TStringListEx::FindName(std::string_view name, int& index) const {
  // Only a sorted list outside bulk mode is searched with FindKey. Otherwise index ends at Count()
  // when nothing matches.
  if (Sorted() && !InBulk()) return FindKey(name, index);
  // An unsorted list has no order to search in: look at every name.
  for (index = 0; index < Count(); ++index)
    if (SameText(KeyOf(Strings(index)), name)) return true;
  return false;
}

std::string TStringListEx::ValueOf(std::string_view name) const {
  int index = 0;
  if (!FindName(name, index)) return {};
  const std::string_view text = Strings(index);
  // The value starts one character after the name, skipping the separator. For name "NAME" and
  // entry "NAME=John", from is 5 and the result is "John". For "NAME=" the result is empty.
  const size_t from = name.size() + 1;
  return from < text.size() ? std::string(text.substr(from)) : std::string();
}

int TStringListEx::AddEntry(std::string_view text) {
  if (!Sorted() || InBulk()) return AddObject(text, nullptr);
  int index = 0;
  if (FindName(KeyOf(text), index)) {
    if (Duplicates() == dupIgnore) return index;
    if (Duplicates() == dupError) DuplicateError();
  }
  InsertAt(index, text, nullptr);
  return index;
}

} // namespace kx
