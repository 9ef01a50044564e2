#pragma once
// JStringItemList<T>: a TStringList whose objects are T. It owns nothing;
// whoever fills a list of model objects frees them (the Model, or the
// person or family for its events and attachments).
//
// Thread rules as TStringList.

#include "model/TStringList.h"

#include <functional>
#include <vector>

namespace kx {

template <class T> class JStringItemList : public TStringList {
public:
  T* Item(int index) const { return static_cast<T*>(Objects(index)); }
  void SetItem(int index, T* object) { PutObject(index, object); }
  int AddItem(std::string_view text, T* object) { return AddObject(text, object); }

  // The object of the entry IndexOf(text) finds, or nullptr.
  T* ItemOf(std::string_view text) const {
    const int index = IndexOf(text);
    return index < 0 ? nullptr : Item(index);
  }

  // Orders an unsorted list by its objects (stable); see CustomSort.
  void SortItems(const std::function<int(T*, T*)>& compare) {
    CustomSort([&compare](const StringItem& a, const StringItem& b) {
      return compare(static_cast<T*>(a.Object), static_cast<T*>(b.Object));
    });
  }

  // Ends a bulk add; returns the objects of the entries dropped as
  // duplicates so the caller can free them.
  std::vector<T*> EndBulkItems() {
    std::vector<T*> objects;
    for (StringItem& item : EndBulk())
      objects.push_back(static_cast<T*>(item.Object));
    return objects;
  }
};

} // namespace kx
