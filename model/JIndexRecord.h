#pragma once
// JIndexRecord: one entry of a JIndexList (a name, place or surname with the
// number of times it was added). A plain value.

#include "model/KString.h"

#include <cstdint>

namespace kx {

struct JIndexRecord {
  KString Title;
  KString Given;
  KString MainName;
  KString Suffix;
  KString FullText;
  // Wide enough for a surname or place shared by every person of a file.
  std::int32_t Count = 0;
  std::uint8_t Flag = 0;
};

// Key order of two records: MainName, Given, Suffix and Title, each cut or
// padded with blanks to 30, 30, 10 and 10 characters, then FullText when
// withFullText is set; letter case is ignored.
int CompareIndexKeys(const JIndexRecord& a, const JIndexRecord& b, bool withFullText) noexcept;

} // namespace kx
