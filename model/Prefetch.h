#pragma once
// PrefetchObject: asks the memory for an object some steps before a pass
// over a model's records reads it. The lists run in ID order, which in a
// file of a million people (above all one of many merged or copied trees)
// jumps about the memory; asked for ahead, the misses overlap instead of
// being waited for one by one. A hint only: nothing changes if the object
// is never read.

#include <cstddef>

namespace kx {

// How many records ahead a pass asks for.
constexpr int kPrefetchAhead = 16;

template <class T> void PrefetchObject(const T* object) noexcept {
#if defined(__GNUC__)
  if (!object) return;
  const char* bytes = reinterpret_cast<const char*>(object);
  for (std::size_t at = 0; at < sizeof(T); at += 64)
    __builtin_prefetch(bytes + at);
#else
  static_cast<void>(object);
#endif
}

// The bytes [data, data + size), for a list's entries.
inline void PrefetchRange(const void* data, std::size_t size) noexcept {
#if defined(__GNUC__)
  const char* bytes = static_cast<const char*>(data);
  for (std::size_t at = 0; bytes && at < size; at += 64)
    __builtin_prefetch(bytes + at);
#else
  static_cast<void>(data);
  static_cast<void>(size);
#endif
}

} // namespace kx
