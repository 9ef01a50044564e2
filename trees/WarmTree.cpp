/*
 * Issues prefetch hints for the people and families a tree walk will read next, one generation at
 * a time. WarmDescendants goes from a generation's people to their spouse-family lists, the
 * families, their child lists and then the children. WarmAncestors goes from each person's parent
 * family to its husband and wife. Each pass asks for all objects of one kind before moving to the
 * next kind, and one Seen per call asks for each person or family only once.
 */
#include "trees/WarmTree.h"

#include <cstdint>
#include <vector>

#include "model/JFam.h"
#include "model/JInd.h"
#include "model/Prefetch.h"

namespace kx {
namespace {

// The texts a tree list shows of each person.
void PrefetchNames(const JInd& person) {
  PrefetchText(person.ID);
  PrefetchText(person.GivenName);
  PrefetchText(person.Surname);
}

// Only the lines a tree walk reads: the whole object is several times that.
void PrefetchPerson(const JInd* person) {
  PrefetchLine(&person->ID);
  PrefetchLine(&person->GivenName);
  PrefetchLine(&person->Surname);
  PrefetchLine(&person->ParentFamily);
  PrefetchLine(person->SpouseFamiliesField());
}
void PrefetchFamily(const JFam* family) {
  PrefetchLine(&family->Husband);
  PrefetchLine(&family->Wife);
  PrefetchLine(family->ChildrenField());
}

// Each person and family once: pedigree collapse would otherwise ask again
// for a person's ancestors on every path to him, twice as many paths each
// generation. Open addressing over pointers, grown by doubling.
class Seen {
public:
  // The table stays at most half full: the first Add grows it from empty to 256 slots, and the
  // size stays a power of two so the mask wraps the probe. A null pointer marks a free slot, so
  // object must not be null.
  bool Add(const void* object) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Home(object) & mask;; at = (at + 1) & mask) {
      if (slots_[at] == object) return false;
      if (!slots_[at]) {
        slots_[at] = object;
        ++count_;
        return true;
      }
    }
  }

private:
  // Drops the low four bits, which alignment leaves mostly zero, then multiplies and folds the
  // high half into the low half so that the mask sees bits from the whole product.
  static std::size_t Home(const void* object) {
    std::uint64_t bits = (reinterpret_cast<std::uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(bits ^ (bits >> 32));
  }
  // Reinserting through Add cannot grow the table again: at most half the old slots were used, and
  // the new table is twice as big.
  void Grow() {
    std::vector<const void*> old = std::move(slots_);
    slots_.assign(old.empty() ? 256 : old.size() * 2, nullptr);
    count_ = 0;
    for (const void* object : old)
      if (object) Add(object);
  }
  std::vector<const void*> slots_;
  std::size_t count_ = 0;
};

template <class T> void PrefetchEntries(const JStringItemList<T>& list) {
  PrefetchRange(list.Data(), static_cast<std::size_t>(list.Count()) * sizeof(StringItem));
}

// The owners' lists (those that have one), asked for, then their entries.
template <class Owner, class List, class ListOf>
void TakeLists(const std::vector<const Owner*>& owners, ListOf listOf,
               std::vector<const List*>& lists) {
  // All lists of the level are asked for before any entries are read, so their misses overlap
  // rather than follow one another.
  lists.clear();
  for (const Owner* owner : owners)
    if (const List* list = listOf(*owner)) {
      PrefetchObject(list);
      lists.push_back(list);
    }
  for (const List* list : lists)
    PrefetchEntries(*list);
}

// The objects the lists' entries name that were not seen before, each
// asked for; at most most.
template <class T, class Ask>
void TakeObjects(const std::vector<const JStringItemList<T>*>& lists, Ask ask, Seen& seen,
                 std::vector<const T*>& objects, std::size_t most) {
  objects.clear();
  for (const auto* list : lists)
    for (const StringItem& entry : *list) {
      // Objects past the cap are not added to seen, so they stay unmarked.
      if (objects.size() >= most) return;
      const auto* object = static_cast<const T*>(entry.Object);
      if (object && seen.Add(object)) {
        ask(object);
        objects.push_back(object);
      }
    }
}

} // namespace

void WarmDescendants(const JInd& root, int generations, std::size_t most) {
  std::vector<const JInd*> level{&root};
  std::vector<const JInd*> next;
  std::vector<const JStringItemList<JFam>*> familyLists;
  std::vector<const JFam*> families;
  std::vector<const JStringItemList<JInd>*> childLists;
  std::size_t people = 1;
  Seen seen;
  seen.Add(&root);
  PrefetchPerson(&root);
  for (int generation = 0; generation < generations && !level.empty() && people < most;
       ++generation) {
    for (const JInd* person : level)
      PrefetchNames(*person);
    TakeLists(
        level, [](const JInd& person) { return person.SpouseFamiliesIfAny(); }, familyLists);
    // Families have no cap, but children are capped at what is left of most, so people never
    // passes most.
    TakeObjects(familyLists, PrefetchFamily, seen, families, SIZE_MAX);
    TakeLists(
        families, [](const JFam& family) { return family.ChildrenIfAny(); }, childLists);
    TakeObjects(childLists, PrefetchPerson, seen, next, most - people);
    people += next.size();
    level.swap(next);
  }
}

void WarmAncestors(const JInd& root, int generations, std::size_t most) {
  std::vector<const JInd*> level{&root};
  std::vector<const JInd*> next;
  std::vector<const JFam*> families;
  std::size_t people = 1;
  Seen seen;
  seen.Add(&root);
  PrefetchPerson(&root);
  // Unlike WarmDescendants, this loop does not test most. Once most is reached no parent is added,
  // so next stays empty and the loop ends after this generation.
  for (int generation = 0; generation < generations && !level.empty(); ++generation) {
    families.clear();
    for (const JInd* person : level) {
      PrefetchNames(*person);
      // Siblings share a parent family, so that family is asked for once for all of them.
      if (person->ParentFamily && seen.Add(person->ParentFamily)) {
        PrefetchFamily(person->ParentFamily);
        families.push_back(person->ParentFamily);
      }
    }
    next.clear();
    for (const JFam* family : families)
      for (const JInd* parent : {family->Husband, family->Wife})
        if (parent && people < most && seen.Add(parent)) {
          PrefetchPerson(parent);
          next.push_back(parent);
          ++people;
        }
    level.swap(next);
  }
}

} // namespace kx
