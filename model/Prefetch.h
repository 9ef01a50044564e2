#pragma once
// PrefetchObject: asks the memory for an object some steps before a pass
// over a model's records reads it. The lists run in ID order, which in a
// file of a million people (above all one of many merged or copied trees)
// jumps about the memory; asked for ahead, the misses overlap instead of
// being waited for one by one. A hint only: nothing changes if the object
// is never read.

#include <cstddef>

#include "model/KString.h"

namespace kx {

// How many records ahead a pass asks for.
constexpr int kPrefetchAhead = 16;

// The cache line that holds address.
inline void PrefetchLine(const void* address) noexcept {
#if defined(__GNUC__)
  __builtin_prefetch(address);
#else
  static_cast<void>(address);
#endif
}

// The bytes [data, data + size), for a list's entries.
inline void PrefetchRange(const void* data, std::size_t size) noexcept {
  const char* bytes = static_cast<const char*>(data);
  for (std::size_t at = 0; bytes && at < size; at += 64)
    PrefetchLine(bytes + at);
}

template <class T> void PrefetchObject(const T* object) noexcept {
  PrefetchRange(object, sizeof(T));
}

// Where a text too long to lie in its field is kept; nothing for the others.
inline void PrefetchText(const KString& text) noexcept {
  if (const void* block = text.HeapBlock()) PrefetchLine(block);
}

} // namespace kx
