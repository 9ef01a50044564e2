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
  PrefetchRange(person.ID.HeapBlock(), 64);
  PrefetchRange(person.GivenName.HeapBlock(), 64);
  PrefetchRange(person.Surname.HeapBlock(), 64);
}

// Only the lines a tree walk reads: the whole object is several times that.
void PrefetchPerson(const JInd* person) {
  PrefetchRange(&person->ID, 1);
  PrefetchRange(&person->GivenName, 1);
  PrefetchRange(&person->Surname, 1);
  PrefetchRange(&person->ParentFamily, 1);
  PrefetchRange(person->SpouseFamiliesField(), 1);
}
void PrefetchFamily(const JFam* family) {
  PrefetchRange(&family->Husband, 1);
  PrefetchRange(&family->Wife, 1);
  PrefetchRange(family->ChildrenField(), 1);
}

template <class T> void PrefetchEntries(const JStringItemList<T>& list) {
  PrefetchRange(list.Data(), static_cast<std::size_t>(list.Count()) * sizeof(StringItem));
}

// The owners' lists (those that have one), asked for, then their entries.
template <class Owner, class List, class ListOf>
void TakeLists(const std::vector<const Owner*>& owners, ListOf listOf,
               std::vector<const List*>& lists) {
  lists.clear();
  for (const Owner* owner : owners)
    if (const List* list = listOf(*owner)) {
      PrefetchObject(list);
      lists.push_back(list);
    }
  for (const List* list : lists)
    PrefetchEntries(*list);
}

// The objects the lists' entries name, each asked for; at most most.
template <class T, class Ask>
void TakeObjects(const std::vector<const JStringItemList<T>*>& lists, Ask ask,
                 std::vector<const T*>& objects, std::size_t most) {
  objects.clear();
  for (const auto* list : lists)
    for (const StringItem& entry : *list) {
      if (objects.size() >= most) return;
      if (const auto* object = static_cast<const T*>(entry.Object)) {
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
  PrefetchPerson(&root);
  for (int generation = 0; generation < generations && !level.empty() && people < most;
       ++generation) {
    for (const JInd* person : level)
      PrefetchNames(*person);
    TakeLists(
        level, [](const JInd& person) { return person.SpouseFamiliesIfAny(); }, familyLists);
    TakeObjects(familyLists, PrefetchFamily, families, SIZE_MAX);
    TakeLists(
        families, [](const JFam& family) { return family.ChildrenIfAny(); }, childLists);
    TakeObjects(childLists, PrefetchPerson, next, most - people);
    people += next.size();
    level.swap(next);
  }
}

void WarmAncestors(const JInd& root, int generations, std::size_t most) {
  std::vector<const JInd*> level{&root};
  std::vector<const JInd*> next;
  std::vector<const JFam*> families;
  std::size_t people = 1;
  PrefetchPerson(&root);
  for (int generation = 0; generation < generations && !level.empty(); ++generation) {
    families.clear();
    for (const JInd* person : level) {
      PrefetchNames(*person);
      if (person->ParentFamily) {
        PrefetchFamily(person->ParentFamily);
        families.push_back(person->ParentFamily);
      }
    }
    next.clear();
    for (const JFam* family : families)
      for (const JInd* parent : {family->Husband, family->Wife})
        if (parent && people < most) {
          PrefetchPerson(parent);
          next.push_back(parent);
          ++people;
        }
    level.swap(next);
  }
}

} // namespace kx
