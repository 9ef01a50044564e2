#pragma once
// The orders of the results view (clicking a column): the sort keys of a
// row and a sort of the rows by such keys. Keys are upper-cased unless the
// order says otherwise and compared byte by byte; direction 1 sorts
// descending, anything else ascending. Rows with equal keys keep their
// order, so the same list always sorts the same way.
//
// The name keys are upper-cased whole, so the surname case shown does not
// matter. User-interface thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/find/ResultRow.h"

namespace kx {

class JInd;

// surname + "   " + given names
std::string NameSurnameFirstKey(const JInd& person);
// given names + "   " + surname
std::string NameGivenFirstKey(const JInd& person);
// The cell padded with 50 blanks, cut to 80 (wide) or 20 (narrow)
// characters, then surname + "    " + given names.
std::string WideColumnKey(std::string_view cell, const JInd& person);
std::string NarrowColumnKey(std::string_view cell, const JInd& person);
// The caption padded and cut to 20, then surname + "    " + given names.
std::string CaptionThenNameKey(std::string_view caption, const JInd& person);
// The caption padded with 50 blanks and cut to 20 characters.
std::string CaptionKey(std::string_view caption);

void SortRowsByText(std::vector<ResultRow>& rows,
                    const std::function<std::string(const ResultRow&)>& key, int direction);
void SortRowsByNumber(std::vector<ResultRow>& rows,
                      const std::function<double(const ResultRow&)>& key, int direction);

} // namespace kx
