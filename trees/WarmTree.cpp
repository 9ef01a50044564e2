#include "trees/WarmTree.h"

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
  PrefetchRange(&family->Husband, 2 * sizeof(JInd*));
  PrefetchRange(family->ChildrenField(), 1);
}

template <class T> void PrefetchEntries(const JStringItemList<T>& list) {
  PrefetchRange(list.Data(), static_cast<std::size_t>(list.Count()) * sizeof(StringItem));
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
  for (int generation = 0; generation < generations && !level.empty(); ++generation) {
    familyLists.clear();
    for (const JInd* person : level) {
      PrefetchNames(*person);
      if (const auto* list = person->SpouseFamiliesIfAny()) {
        PrefetchObject(list);
        familyLists.push_back(list);
      }
    }
    for (const auto* list : familyLists)
      PrefetchEntries(*list);
    families.clear();
    for (const auto* list : familyLists)
      for (const StringItem& entry : *list)
        if (const auto* family = static_cast<const JFam*>(entry.Object)) {
          PrefetchFamily(family);
          families.push_back(family);
        }
    childLists.clear();
    for (const JFam* family : families)
      if (const auto* list = family->ChildrenIfAny()) {
        PrefetchObject(list);
        childLists.push_back(list);
      }
    for (const auto* list : childLists)
      PrefetchEntries(*list);
    next.clear();
    for (const auto* list : childLists)
      for (const StringItem& entry : *list) {
        if (people >= most) break;
        if (const auto* child = static_cast<const JInd*>(entry.Object)) {
          PrefetchPerson(child);
          next.push_back(child);
          ++people;
        }
      }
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
