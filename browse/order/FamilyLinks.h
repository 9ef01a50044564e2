#pragma once
// The person helpers that walk families: parents, spouses and children.
// Every call returns a fresh list, so a caller may walk one while a nested
// call (or another thread) asks for another. Read-only on the model; safe
// from any thread once links are resolved and nothing changes the model.

#include <vector>

namespace kx {

class JFam;
class JInd;

// The husband / wife of the person's parent family; nullptr only when the
// person has no parent family object at all (before links are resolved).
JInd* FatherOf(const JInd& person);
JInd* MotherOf(const JInd& person);

// A spouse together with the family that links the two.
struct SpouseLink {
  JInd* Spouse;
  JFam* Family;
};

// For each spouse family in the person's order: the wife when the person is
// the husband, the husband when the person is the wife (both, when both).
std::vector<SpouseLink> SpouseLinksOf(const JInd& person);
std::vector<JInd*> SpousesOf(const JInd& person);

// The children of every spouse family, family by family, each family's in
// its stored order; none for the placeholder person "0".
std::vector<JInd*> ChildrenOf(const JInd* person);
// The same children appended to out: a walk over many people reuses one
// list instead of making one a person.
void AppendChildrenOf(const JInd* person, std::vector<JInd*>& out);

bool IsPlaceholder(const JInd* person);

} // namespace kx
