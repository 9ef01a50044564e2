#include "model/KString.h"

#include "model/StringArena.h"

#include <bit>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>

namespace kx {

static_assert(std::endian::native == std::endian::little,
              "KString packs inline text little-endian");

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
  StringArena* arena = ArenaScope::Current();
  // Both malloc and the arena align to at least 4, so the two low bits stay free.
  char* block = arena ? arena->Allocate(sizeof length + text.size())
                      : static_cast<char*>(std::malloc(sizeof length + text.size()));
  if (!block) throw std::bad_alloc();
  std::memcpy(block, &length, sizeof length);
  std::memcpy(block + sizeof length, text.data(), text.size());
  bits_ = reinterpret_cast<std::uintptr_t>(block) | (arena ? 2u : 0u);
}

bool KString::OverwriteSameLength(std::string_view text) noexcept {
  const std::string_view held = view();
  if (held.size() != text.size()) return false;
  if (text.empty()) return true;
  // Every copy has its own bytes (copies are deep), so no other KString
  // sees the change.
  std::memcpy(const_cast<char*>(held.data()), text.data(), text.size());
  return true;
}
} // namespace kx
