#pragma once
// StringArena: where the long texts of a load live. A parse thread makes
// tens of millions of texts that all live until the file is closed; taking
// each from malloc costs a header, rounding and a shared lock. While a
// thread has an arena in use (ArenaScope), every KString it makes keeps its
// longer text in the arena instead, and the arena is handed to the Model,
// which frees it with everything else when the file is closed.
//
// One thread uses an arena at a time; it may be moved to another owner
// after that thread is done with it. Texts in it must not be read after the
// arena is gone.

#include <cstddef>
#include <memory>
#include <vector>

namespace kx {

class StringArena {
public:
  StringArena() = default;
  StringArena(StringArena&&) noexcept = default;
  StringArena& operator=(StringArena&&) noexcept = default;

  // size bytes aligned to 4; never null.
  char* Allocate(std::size_t size);
  std::size_t BytesHeld() const noexcept { return held_; }

private:
  static constexpr std::size_t kChunk = std::size_t(1) << 20;
  std::vector<std::unique_ptr<char[]>> chunks_;
  char* next_ = nullptr;
  std::size_t left_ = 0;
  std::size_t held_ = 0;
};

// Makes arena the one the calling thread's KStrings use, until destroyed.
class ArenaScope {
public:
  explicit ArenaScope(StringArena& arena);
  ~ArenaScope();
  ArenaScope(const ArenaScope&) = delete;
  ArenaScope& operator=(const ArenaScope&) = delete;

  // The arena in use on this thread, or null.
  static StringArena* Current() noexcept;

private:
  friend class NoArenaScope;
  ArenaScope() noexcept;
  StringArena* previous_;
};

// Texts made while it lives go to the heap even on a thread with an arena
// in use: for objects that outlive the load, such as the program's lazily
// built reference tables.
class NoArenaScope {
public:
  NoArenaScope() noexcept = default;
  NoArenaScope(const NoArenaScope&) = delete;
  NoArenaScope& operator=(const NoArenaScope&) = delete;

private:
  ArenaScope scope_;
};

} // namespace kx
