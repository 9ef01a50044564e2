#pragma once
// JTreeInfo: one entry of a descendant or pedigree tree list. Owned by its
// tree list; the persons belong to the Model.

#include <cstdint>

namespace kx {

class JInd;

struct JTreeInfo {
  JInd* Person = nullptr;
  JInd* FromPerson = nullptr;
  std::int32_t Level = -1;
  JInd* Spouse = nullptr;
};

} // namespace kx
