#pragma once
// ThreadSourceList: the sources one parse thread made, in the order made,
// with an index by identifier (without regard to case) so that a citation
// finds an earlier source without a scan. With equal identifiers, Find gives
// the first one added.
//
// Ownership: the list owns its sources. Take hands one over and leaves an
// empty slot (Item gives nullptr there); what is not taken is freed with the
// list. One thread at a time.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gedcom/NoCaseHash.h"
#include "model/JSour.h"

namespace kx {

class ThreadSourceList {
public:
  ThreadSourceList() = default;
  ThreadSourceList(const ThreadSourceList&) = delete;
  ThreadSourceList& operator=(const ThreadSourceList&) = delete;

  // Appends source and returns it.
  JSour* Add(std::unique_ptr<JSour> source);
  JSour* Find(std::string_view id) const;
  int Count() const noexcept { return static_cast<int>(items_.size()); }
  JSour* Item(int index) const { return items_.at(static_cast<std::size_t>(index)).get(); }
  // Hands the source at index over; Find no longer finds it.
  std::unique_ptr<JSour> Take(int index);

private:
  std::vector<std::unique_ptr<JSour>> items_;
  std::unordered_map<std::string, JSour*, NoCaseHash, NoCaseEqual> index_;
};

} // namespace kx
