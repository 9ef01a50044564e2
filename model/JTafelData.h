#pragma once
// JTafelData: one ancestor of an Ahnentafel report. Owned by the report's
// generation lists; the person belongs to the Model.

#include <cstdint>

namespace kx {

class JInd;

struct JTafelData {
  JInd* Person = nullptr;
  std::int32_t Generation = -1;
  std::int32_t Number = -1;
  char ColorLine = ' ';
  char SymbolLine = ' ';
};

} // namespace kx
