#include "model/KString.h"

#include <bit>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>

namespace kx {

static_assert(std::endian::native == std::endian::little, "KString packs inline text little-endian");

void KString::assign(std::string_view text) {
  release();
  if (text.empty()) return;
  if (text.size() <= kInlineMax) {
    std::uint64_t bits = (static_cast<std::uint64_t>(text.size()) << 1) | 1u;
    char* bytes = reinterpret_cast<char*>(&bits);
    std::memcpy(bytes + 1, text.data(), text.size());
    bits_ = bits;
    return;
  }
  if (text.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("KString: text too long");
  auto length = static_cast<std::uint32_t>(text.size());
  // malloc returns memory aligned to at least 8, so the low bit stays free.
  char* block = static_cast<char*>(std::malloc(sizeof length + text.size()));
  if (!block) throw std::bad_alloc();
  std::memcpy(block, &length, sizeof length);
  std::memcpy(block + sizeof length, text.data(), text.size());
  bits_ = reinterpret_cast<std::uintptr_t>(block);
}

void KString::release() noexcept {
  if (bits_ != 0 && (bits_ & 1u) == 0) std::free(heap());
  bits_ = 0;
}

} // namespace kx
