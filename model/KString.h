#pragma once
// KString: the text field of the model objects. A file of a million people
// holds tens of millions of text fields, most of them short (years, IDs,
// state codes, "INVALID") or empty, so the field is one machine word: up to
// seven bytes are kept inline, longer texts in one heap block of their own.
// The bytes are the file's own 8-bit text; nothing is converted.
//
// Made on a thread with a StringArena in use, a longer text lives in that
// arena (see StringArena.h) and is never freed by the KString itself.
//
// A value type: copies are deep, moves are cheap. Not safe for concurrent
// writes to the same object; concurrent reads are fine.

#include <compare>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace kx {

class KString {
public:
  KString() noexcept = default;
  KString(std::string_view text) { assign(text); }
  KString(const char* text) { assign(std::string_view(text)); }
  KString(const std::string& text) { assign(std::string_view(text)); }
  KString(const KString& other) { assign(other.view()); }
  KString(KString&& other) noexcept : bits_(other.bits_) { other.bits_ = 0; }
  ~KString() { release(); }

  KString& operator=(const KString& other) {
    if (this != &other) {
      KString copy(other);
      swap(copy);
    }
    return *this;
  }
  KString& operator=(KString&& other) noexcept {
    if (this != &other) {
      release();
      bits_ = other.bits_;
      other.bits_ = 0;
    }
    return *this;
  }
  KString& operator=(std::string_view text) {
    KString copy(text);
    swap(copy);
    return *this;
  }
  KString& operator=(const char* text) { return *this = std::string_view(text); }
  KString& operator=(const std::string& text) { return *this = std::string_view(text); }

  void swap(KString& other) noexcept { std::swap(bits_, other.bits_); }

  // Writes text over the bytes held, without a new block: how generated
  // identifiers are renumbered after loading, where a copy per identifier
  // would cost memory for as long as the file is open. Returns false, and
  // changes nothing, when text is not exactly as long as the text held.
  bool OverwriteSameLength(std::string_view text) noexcept;

  std::string_view view() const noexcept {
    if (bits_ == 0) return {};
    if (bits_ & 1u) {
      const char* bytes = reinterpret_cast<const char*>(&bits_);
      return {bytes + 1, static_cast<size_t>((bits_ & 0xFFu) >> 1)};
    }
    const char* block = heap();
    std::uint32_t length;
    std::memcpy(&length, block, sizeof length);
    return {block + sizeof length, length};
  }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }

  size_t size() const noexcept { return view().size(); }
  bool empty() const noexcept { return bits_ == 0; }
  void clear() noexcept { release(); }

  // Where a text too long to be inline lives (nullptr for inline text):
  // what a pass over millions of records prefetches ahead of reading.
  const void* HeapBlock() const noexcept {
    return bits_ != 0 && (bits_ & 1u) == 0 ? heap() : nullptr;
  }

  friend bool operator==(const KString& a, const KString& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const KString& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const KString& a, const char* b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const KString& a, const KString& b) noexcept {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const KString& a, std::string_view b) noexcept {
    return a.view() <=> b;
  }

private:
  static constexpr size_t kInlineMax = sizeof(std::uint64_t) - 1;

  // Little-endian layout: the lowest byte holds (length << 1) | 1 for inline
  // text, and the characters follow it. Otherwise the word is a pointer to
  // a block (4-byte length, then the text), aligned to 4: bit 1 set marks a
  // block in an arena, which is not ours to free.
  void assign(std::string_view text);
  // Inline: nearly every call finds inline text or nothing (a moved-from
  // field, a short code), and vectors of records move fields by the million.
  void release() noexcept {
    if (bits_ != 0 && (bits_ & 3u) == 0) std::free(heap());
    bits_ = 0;
  }
  char* heap() const noexcept {
    return reinterpret_cast<char*>(static_cast<std::uintptr_t>(bits_ & ~std::uint64_t(3)));
  }

  std::uint64_t bits_ = 0;
};

static_assert(sizeof(KString) == 8, "KString must stay one machine word");

inline std::string operator+(const std::string& a, const KString& b) {
  std::string r(a);
  r.append(b.view());
  return r;
}
inline std::string operator+(const KString& a, std::string_view b) {
  std::string r(a.view());
  r.append(b);
  return r;
}

} // namespace kx
