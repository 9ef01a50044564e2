#include "trees/TreeList.h"

#include "model/JInd.h"
#include "model/TStringList.h"

#include <cstdio>

namespace kx {

const JTreeInfo& TreeList::Entry(int index) const {
  if (index < 0 || index >= Count()) {
    char message[80];
    std::snprintf(message, sizeof message, "List index out of bounds (%d)", index);
    throw EStringListError(message);
  }
  return entries_[static_cast<std::size_t>(index)];
}

const KString& TreeList::Strings(int index) const {
  return Entry(index).Person->ID;
}

void TreeList::Clear() noexcept {
  // A big tree should not keep its memory once the list is freed.
  std::vector<JTreeInfo>().swap(entries_);
  cut_ = false;
  shape_ = {};
}

} // namespace kx
