/*
 * Hands out text bytes from large chunks. A thread_local pointer holds each thread's current
 * arena, which ArenaScope saves when built and restores when destroyed, so scopes nest.
 */
#include "model/StringArena.h"

namespace kx {
namespace {
thread_local StringArena* currentArena = nullptr;
} // namespace

char* StringArena::Allocate(std::size_t size) {
  size = (size + 3) & ~std::size_t(3);
  if (size > left_) {
    // Requests over 256 KiB get a chunk of exactly their size; smaller ones open a new 1 MiB
    // chunk.
    const std::size_t chunk = size > kChunk / 4 ? size : kChunk;
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(chunk));
    next_ = chunks_.back().get();
    left_ = chunk;
    held_ += chunk;
  }
  char* block = next_;
  next_ += size;
  left_ -= size;
  return block;
}

ArenaScope::ArenaScope(StringArena& arena) : previous_(currentArena) {
  currentArena = &arena;
}
ArenaScope::ArenaScope() noexcept : previous_(currentArena) {
  currentArena = nullptr;
}
ArenaScope::~ArenaScope() {
  currentArena = previous_;
}
StringArena* ArenaScope::Current() noexcept {
  return currentArena;
}

} // namespace kx
