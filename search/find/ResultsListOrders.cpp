/*
 * Builds the upper-case text keys the results view sorts by, and sorts rows by any key. A column
 * key is the cell cut to a width, then the surname and given names, so rows with equal cells fall
 * back to name order. SortRowsBy works out each key once, stably sorts a vector of indices, and
 * then rearranges the rows.
 */
#include "search/find/ResultsListOrders.h"

#include <algorithm>
#include <numeric>

#include "model/JInd.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Appends 50 blanks, then cuts to width. "Ann" with width 20 gives "Ann" and 17 blanks, and a
// 30-character text keeps its first 20 characters.
std::string PaddedCut(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.append(50, ' ');
  padded.resize(std::min(padded.size(), width));
  return padded;
}

std::string ColumnThenName(std::string_view text, std::size_t width, const JInd& person) {
  // Four blanks separate the surname from the given names inside the key.
  return UpperCase(PaddedCut(text, width) + person.Surname + "    " + person.GivenName.str());
}

// Computes every key once, then orders the rows by them.
template <class Key>
void SortRowsBy(std::vector<ResultRow>& rows, const std::function<Key(const ResultRow&)>& key,
                int direction) {
  std::vector<Key> keys;
  keys.reserve(rows.size());
  for (const ResultRow& row : rows)
    keys.push_back(key(row));
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // 1 means descending; any other value means ascending, as with ResultColumn::DirectionTag.
  const bool descending = direction == 1;
  // The sort is stable, and descending swaps the compared keys instead of reversing the result, so
  // rows with equal keys keep their current order in both directions.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return descending ? keys[b] < keys[a] : keys[a] < keys[b];
  });
  std::vector<ResultRow> sorted;
  sorted.reserve(rows.size());
  for (std::size_t index : order)
    sorted.push_back(rows[index]);
  rows.swap(sorted);
}

} // namespace

std::string NameSurnameFirstKey(const JInd& person) {
  // Upper-casing makes the order ignore letter case; three blanks separate the two names.
  return UpperCase(person.Surname.str() + "   " + person.GivenName.str());
}

std::string NameGivenFirstKey(const JInd& person) {
  return UpperCase(person.GivenName.str() + "   " + person.Surname);
}

std::string WideColumnKey(std::string_view cell, const JInd& person) {
  return ColumnThenName(cell, 80, person);
}

std::string NarrowColumnKey(std::string_view cell, const JInd& person) {
  return ColumnThenName(cell, 20, person);
}

std::string CaptionThenNameKey(std::string_view caption, const JInd& person) {
  return ColumnThenName(caption, 20, person);
}

std::string CaptionKey(std::string_view caption) {
  return UpperCase(PaddedCut(caption, 20));
}

void SortRowsByText(std::vector<ResultRow>& rows,
                    const std::function<std::string(const ResultRow&)>& key, int direction) {
  SortRowsBy<std::string>(rows, key, direction);
}

void SortRowsByNumber(std::vector<ResultRow>& rows,
                      const std::function<double(const ResultRow&)>& key, int direction) {
  SortRowsBy<double>(rows, key, direction);
}

} // namespace kx
