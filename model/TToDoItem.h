#pragma once
// TToDoItem: one to-do of a person. Owned by the Model's ToDoItems list.
// The Reserved fields come from the marker state file and go back to it
// unchanged. User-interface thread only.

#include "model/KString.h"

#include <cstdint>

namespace kx {

struct TToDoItem {
  KString Reserved1;
  KString PersonID;
  std::int16_t Reserved2 = 0;
  bool Done = false;
  KString Text;
  KString Created;
  KString Modified;
  KString Checked;
  KString Reserved3;
  std::uint8_t Reserved4 = 0;
  KString Category;
};

} // namespace kx
