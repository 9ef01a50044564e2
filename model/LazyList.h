#pragma once
// LazyList: a list field of a model object that stays absent (one null
// pointer) until something is added to it or a caller asks for it, so a
// million people without notes pay nothing for their notes.
//
// Get() creates the list; Count() and View() never do. With OwnsObjects set
// (JStringItemList fields only), the objects in the list are deleted with it:
// a person's events and attachments. Otherwise they belong elsewhere.
//
// Thread rules as the object that holds the field.

#include "model/JStringItemList.h"

#include <memory>
#include <vector>

namespace kx {

inline int CountOf(const TStringList& list) noexcept {
  return list.Count();
}
template <class T> int CountOf(const std::vector<T>& list) noexcept {
  return static_cast<int>(list.size());
}

template <class List, bool OwnsObjects = false> class LazyList {
public:
  LazyList() = default;
  LazyList(const LazyList&) = delete;
  LazyList& operator=(const LazyList&) = delete;
  ~LazyList() { Reset(); }

  List& Get() {
    if (!list_) list_ = std::make_unique<List>();
    return *list_;
  }
  // The list, or a shared empty one when absent.
  const List& View() const {
    static const List empty;
    return list_ ? *list_ : empty;
  }
  bool Exists() const noexcept { return list_ != nullptr; }
  // The list, or nullptr when absent (passes that only prefetch).
  const List* IfAny() const noexcept { return list_.get(); }
  int Count() const noexcept { return list_ ? CountOf(*list_) : 0; }

  // Forgets the list (freeing its objects when it owns them).
  void Reset() noexcept {
    if constexpr (OwnsObjects) {
      if (list_)
        for (int i = 0; i < list_->Count(); ++i)
          delete list_->Item(i);
    }
    list_.reset();
  }

private:
  std::unique_ptr<List> list_;
};

} // namespace kx
