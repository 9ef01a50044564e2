#pragma once
// TStringListEx: a list of "name<separator>value" entries. When sorted it is
// ordered and searched by the name part only (without regard to case), so
// look-ups by name are binary searches. Thread rules as TStringList.

#include "model/TStringList.h"

#include <string>
#include <string_view>

namespace kx {

class TStringListEx : public TStringList {
public:
  TStringListEx() { SetKeyIsName(true); }

  // Sorted lists: the first entry whose name equals name, or the position
  // where it would go.
  bool FindName(std::string_view name, int& index) const;
  // The value of the entry FindName finds, or empty text.
  std::string ValueOf(std::string_view name) const;
  // Sorted: placed by its name part under the Duplicates rule (an equal name
  // under dupAccept goes before the equal ones). Unsorted: appended.
  int AddEntry(std::string_view text);
};

} // namespace kx
