#pragma once
// TextKeyTable: texts to values in one flat array (open addressing, linear
// probing), for counting passes over millions of fields that repeat a few
// thousand distinct texts (places, surnames): a look-up costs about one
// cache miss and no allocation, where a node-based map costs several.
//
// The table does not own its keys: each must stay valid and unchanged as
// long as the table lives (views into the model's fields). Values are
// default-constructed when a key is added. References to values stay valid
// until the next insert that needs room (Reserve first to keep several).
//
// A value type; one thread at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace kx {

template <class Value> class TextKeyTable {
public:
  // The value of key; added tells whether the key was new.
  Value& FindOrAdd(std::string_view key, bool& added) {
    if ((count_ + 1) * 4 > slots_.size() * 3) Rehash(std::max<std::size_t>(64, slots_.size() * 2));
    const std::uint64_t hash = Hash(key);
    for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[at];
      if (!slot.used) {
        slot = Slot{hash, key, Value{}, true};
        ++count_;
        added = true;
        return slot.value;
      }
      if (slot.hash == hash && slot.key == key) {
        added = false;
        return slot.value;
      }
    }
  }
  // Room for count keys without a rehash.
  void Reserve(std::size_t count) {
    std::size_t size = slots_.empty() ? 64 : slots_.size();
    while (count * 4 > size * 3)
      size *= 2;
    if (size != slots_.size()) Rehash(size);
  }
  std::size_t Count() const noexcept { return count_; }
  void Clear() {
    slots_ = {};
    count_ = 0;
  }

private:
  struct Slot {
    std::uint64_t hash = 0;
    std::string_view key;
    Value value{};
    bool used = false;
  };

  static std::uint64_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

  void Rehash(std::size_t size) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    for (Slot& slot : old) {
      if (!slot.used) continue;
      std::size_t at = slot.hash & (size - 1);
      while (slots_[at].used)
        at = (at + 1) & (size - 1);
      slots_[at] = std::move(slot);
    }
  }

  std::vector<Slot> slots_; // a power of two in size, at most three quarters used
  std::size_t count_ = 0;
};

} // namespace kx
