/*
 * Reads relations of second to first straight off parent and spouse family links and adds their
 * texts to relations. AddSiblings compares parent family IDs. Only when those differ does it
 * search each parent's other spouse families for half and step siblings. AddParents checks the
 * husband and wife of first's parent family, and reaches step parents through those parents' other
 * families. AddChildren checks whether first is a parent of second, and whether first is the other
 * partner in a family of one of second's parents. Repeated texts are left to the list's duplicate
 * setting.
 */
#include "relations/AddCloseRelations.h"

#include "browse/order/FamilyLinks.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "model/TStringList.h"
#include "relations/RelationWords.h"

namespace kx {
namespace {

void AddBySex(TStringList& relations, char sex, std::string_view male, std::string_view female,
              std::string_view neutral) {
  const std::string_view word = SexWord(sex, male, female, neutral);
  // An empty word from SexWord adds nothing, so a person whose sex code yields no word gets no
  // text here.
  if (!word.empty()) relations.Add(word);
}

bool HasSeveralFamilies(const JInd* person) {
  // A null person counts as having one family or fewer.
  return person && person->SpouseFamiliesCount() > 1;
}

bool SameFamily(const JFam* a, const JFam* b) {
  // Equal pointers, including two nulls, count as one family. So do two distinct families that
  // share an ID.
  return a == b || (a && b && a->ID == b->ID);
}

// Half siblings through parent's other families, and the step siblings that
// the other partner of such a family has by yet another family.
void AddHalfAndStepSiblings(TStringList& relations, const JInd& parent, bool parentIsHusband,
                            const JFam* parentFamily, const JInd& second) {
  const auto& families = parent.SpouseFamilies();
  for (int f = 0; f < families.Count(); ++f) {
    const JFam* family = families.Item(f);
    if (!family || SameFamily(family, parentFamily)) continue;
    // Second was born into another family of this parent, so second shares only this one parent
    // with first.
    if (second.ParentFamilyID == family->ID)
      AddBySex(relations, second.Sex, "-  Half Brother ", "-  Half Sister ", "-  Half Sibling ");
    // The partner who is not first's parent. parentIsHusband picks the wife, and vice versa.
    const JInd* other = parentIsHusband ? family->Wife : family->Husband;
    if (!other) continue;
    const auto& otherFamilies = other->SpouseFamilies();
    for (int g = 0; g < otherFamilies.Count(); ++g) {
      const JFam* step = otherFamilies.Item(g);
      // Second's parent family is one the other partner has with someone else, so second shares no
      // parent with first.
      if (step && !SameFamily(step, family) && second.ParentFamilyID == step->ID)
        AddBySex(relations, second.Sex, "-  Step Brother ", "-  Step Sister ", "-  Step Sibling ");
    }
  }
}

} // namespace

void AddSiblings(TStringList& relations, const JInd& first, const JInd& second) {
  // "0" is the parent family ID of someone without parents, so no sibling of any kind is looked
  // for.
  if (&first == &second || first.ParentFamilyID == "0") return;
  // One parent family means both parents are shared, so the half and step search is skipped.
  if (second.ParentFamilyID == first.ParentFamilyID) {
    AddBySex(relations, second.Sex, "-  Brother ", "-  Sister ", "-  Sibling ");
    return;
  }
  const JFam* parents = first.ParentFamily;
  if (!parents) return;
  // Only a parent with more than one spouse family can give half or step siblings.
  if (HasSeveralFamilies(parents->Husband))
    AddHalfAndStepSiblings(relations, *parents->Husband, true, parents, second);
  if (HasSeveralFamilies(parents->Wife))
    AddHalfAndStepSiblings(relations, *parents->Wife, false, parents, second);
}

void AddParents(TStringList& relations, const JInd& first, const JInd& second) {
  const JFam* parents = first.ParentFamily;
  if (!parents) return;
  const JInd* father = parents->Husband;
  const JInd* mother = parents->Wife;
  // Parents are matched by ID, not by pointer.
  if (father && second.ID == father->ID) relations.Add("-  Father ");
  if (mother && second.ID == mother->ID) relations.Add("-  Mother ");
  // For the father, the wife of his other families is a step mother. For the mother, the husband
  // of hers is a step father.
  auto addStep = [&](const JInd* parent, bool wantWife, std::string_view text) {
    if (!HasSeveralFamilies(parent)) return;
    const auto& families = parent->SpouseFamilies();
    for (int f = 0; f < families.Count(); ++f) {
      const JFam* family = families.Item(f);
      if (!family || SameFamily(family, parents)) continue;
      if ((wantWife ? family->Wife : family->Husband) == &second) relations.Add(text);
    }
  };
  addStep(father, true, "-  Step Mother ");
  addStep(mother, false, "-  Step Father ");
}

void AddChildren(TStringList& relations, const JInd& first, const JInd& second) {
  const JInd* father = FatherOf(second);
  const JInd* mother = MotherOf(second);
  // Second's parents are matched against first by pointer.
  if (&first == father || &first == mother)
    AddBySex(relations, second.Sex, "-  Son ", "-  Daughter ", "-  Child ");
  const JFam* parents = second.ParentFamily;
  // If the father has another family whose wife is first, first is a step mother of second. If the
  // mother has one whose husband is first, first is a step father. A null parent family excludes
  // no family.
  auto addStep = [&](const JInd* parent, bool firstIsWife) {
    if (!HasSeveralFamilies(parent)) return;
    const auto& families = parent->SpouseFamilies();
    for (int f = 0; f < families.Count(); ++f) {
      const JFam* family = families.Item(f);
      if (!family || SameFamily(family, parents)) continue;
      if ((firstIsWife ? family->Wife : family->Husband) == &first)
        AddBySex(relations, second.Sex, "-  Step Son ", "-  Step Daughter ", "-  Step Child ");
    }
  };
  addStep(father, true);
  addStep(mother, false);
}

} // namespace kx
