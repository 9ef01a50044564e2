#pragma once
// Walks over what a person's criteria look at: the spouse families (the
// placeholder family "0", which an unresolvable FAMS pointer leaves behind,
// stands for no family and is passed over) and the events of the person
// and of those families. Each Any... call stops at the first object for
// which test returns true and says whether there was one.
//
// Read-only; any thread while the model does not change.

#include "model/JFam.h"
#include "model/JGEDEvent.h"
#include "model/JInd.h"

namespace kx {

inline bool IsPlaceholderFamily(const JFam* family) {
  return family == nullptr || family->ID == "0";
}

template <class Test> bool AnySpouseFamily(const JInd& person, Test test) {
  const auto& families = person.SpouseFamilies();
  for (int i = 0; i < families.Count(); ++i) {
    const JFam* family = families.Item(i);
    if (!IsPlaceholderFamily(family) && test(*family)) return true;
  }
  return false;
}

inline int SpouseFamilyCount(const JInd& person) {
  int count = 0;
  AnySpouseFamily(person, [&count](const JFam&) {
    ++count;
    return false;
  });
  return count;
}

template <class Test> bool AnyEventOf(const JStringItemList<JGEDEvent>& events, Test test) {
  for (int i = 0; i < events.Count(); ++i) {
    const JGEDEvent* event = events.Item(i);
    if (event && test(*event)) return true;
  }
  return false;
}

// The person's own events, then those of each spouse family in order.
template <class Test> bool AnyPersonOrFamilyEvent(const JInd& person, Test test) {
  if (AnyEventOf(person.Events(), test)) return true;
  return AnySpouseFamily(person,
                         [&test](const JFam& family) { return AnyEventOf(family.Events(), test); });
}

} // namespace kx
