#include "model/GroupSlabs.h"

#include <cstdlib>
#include <new>

namespace kx {

namespace {
constexpr std::size_t kSlabBytes = std::size_t(512) << 10;
constexpr std::size_t kAlign = 16;
} // namespace

// The count of blocks handed out and not released, plus one while the slab
// is the one being cut.
struct alignas(kAlign) GroupSlabs::Slab {
  std::atomic<std::size_t> holds{1};
  std::byte* data() { return reinterpret_cast<std::byte*>(this + 1); }
};

GroupSlabs::~GroupSlabs() {
  if (current_) Release(current_);
}

std::byte* GroupSlabs::Allocate(std::size_t bytes, Slab*& slab) {
  bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
  if (!current_ || used_ + bytes > kSlabBytes) {
    void* memory = std::aligned_alloc(kAlign, sizeof(Slab) + kSlabBytes);
    if (!memory) throw std::bad_alloc();
    if (current_) Release(current_);
    current_ = new (memory) Slab;
    used_ = 0;
  }
  current_->holds.fetch_add(1, std::memory_order_relaxed);
  slab = current_;
  std::byte* block = current_->data() + used_;
  used_ += bytes;
  return block;
}

void GroupSlabs::Release(Slab* slab) noexcept {
  if (slab->holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  slab->~Slab();
  std::free(slab);
}

} // namespace kx
