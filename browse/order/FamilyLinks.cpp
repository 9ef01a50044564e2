/*
 * Walks a person's family links. Parents come from the husband and wife of the parent family,
 * while spouses and children come from each spouse family in stored order. Every call builds and
 * returns its own vector.
 */
#include "browse/order/FamilyLinks.h"

#include "model/JFam.h"
#include "model/JInd.h"

namespace kx {

bool IsPlaceholder(const JInd* person) {
  // A null pointer counts as the placeholder too, so AppendChildrenOf accepts null.
  return person == nullptr || person->ID == "0";
}

JInd* FatherOf(const JInd& person) {
  return person.ParentFamily ? person.ParentFamily->Husband : nullptr;
}

JInd* MotherOf(const JInd& person) {
  return person.ParentFamily ? person.ParentFamily->Wife : nullptr;
}

std::vector<SpouseLink> SpouseLinksOf(const JInd& person) {
  std::vector<SpouseLink> links;
  const auto& families = person.SpouseFamilies();
  // One link per family is reserved; a person who is both husband and wife of a family adds two.
  links.reserve(static_cast<size_t>(families.Count()));
  for (int i = 0; i < families.Count(); ++i) {
    JFam* family = families.Item(i);
    if (!family) continue;
    if (family->Husband == &person) links.push_back({family->Wife, family});
    if (family->Wife == &person) links.push_back({family->Husband, family});
  }
  return links;
}

std::vector<JInd*> SpousesOf(const JInd& person) {
  std::vector<JInd*> spouses;
  for (const SpouseLink& link : SpouseLinksOf(person))
    spouses.push_back(link.Spouse);
  return spouses;
}

std::vector<JInd*> ChildrenOf(const JInd* person) {
  std::vector<JInd*> children;
  AppendChildrenOf(person, children);
  return children;
}

void AppendChildrenOf(const JInd* person, std::vector<JInd*>& out) {
  // For null or "0", nothing is appended, so ChildrenOf returns an empty list.
  if (IsPlaceholder(person)) return;
  const auto& families = person->SpouseFamilies();
  for (int i = 0; i < families.Count(); ++i) {
    const JFam* family = families.Item(i);
    if (!family) continue;
    const auto& kids = family->Children();
    for (int k = 0; k < kids.Count(); ++k)
      out.push_back(kids.Item(k));
  }
}

} // namespace kx
