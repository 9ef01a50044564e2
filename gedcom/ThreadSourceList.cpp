/*
 * Owns one thread's sources in creation order; index_ maps each identifier to the first source
 * added under it.
 */
#include "gedcom/ThreadSourceList.h"

namespace kx {

JSour* ThreadSourceList::Add(std::unique_ptr<JSour> source) {
  JSour* added = source.get();
  items_.push_back(std::move(source));
  index_.try_emplace(std::string(added->ID.view()), added);
  return added;
}

JSour* ThreadSourceList::Find(std::string_view id) const {
  const auto found = index_.find(id);
  return found == index_.end() ? nullptr : found->second;
}

std::unique_ptr<JSour> ThreadSourceList::Take(int index) {
  std::unique_ptr<JSour>& slot = items_.at(static_cast<std::size_t>(index));
  if (slot) {
    const auto found = index_.find(slot->ID.view());
    // Erase only when the index names this very source, not an earlier one with an equal
    // identifier.
    if (found != index_.end() && found->second == slot.get()) index_.erase(found);
  }
  return std::move(slot);
}

} // namespace kx
