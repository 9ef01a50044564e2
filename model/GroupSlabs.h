#pragma once
// GroupSlabs: the memory of the record groups a reader keeps, cut from large
// slabs instead of one heap block a group.
//
// A large file has a million groups; each was a block of its own, made by the
// reader and freed by the parse thread that parsed it, so the two fought over
// the allocator's lock a million times. A slab holds the groups read one
// after another, and goes back to the system when the last of them is
// released, whichever thread releases it.
//
// Threads: Allocate on one thread (the reader's); Release on any thread, at
// any time, also after the GroupSlabs object is gone.

#include <atomic>
#include <cstddef>

namespace kx {

class GroupSlabs {
public:
  struct Slab;
  // Blocks larger than this come from the heap, not from a slab.
  static constexpr std::size_t kLargest = std::size_t(64) << 10;

  GroupSlabs() = default;
  GroupSlabs(const GroupSlabs&) = delete;
  GroupSlabs& operator=(const GroupSlabs&) = delete;
  ~GroupSlabs();

  // bytes (at most kLargest) aligned to 16, and the slab to hand to Release
  // when done with them. Throws std::bad_alloc.
  std::byte* Allocate(std::size_t bytes, Slab*& slab);
  static void Release(Slab* slab) noexcept;

  // Deleter of a block: releases it when it came from a slab, else frees a
  // block made with new std::byte[].
  struct BlockRelease {
    Slab* slab = nullptr;
    void operator()(std::byte* block) const noexcept {
      if (slab)
        Release(slab);
      else
        delete[] block;
    }
  };

private:
  Slab* current_ = nullptr;
  std::size_t used_ = 0;
};

} // namespace kx
