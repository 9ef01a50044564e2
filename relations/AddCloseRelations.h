#pragma once
// The relations read off the family links directly: siblings with half and
// step siblings, parents with step parents, children with step children.
// Each text found is added to relations (sorted, duplicates ignored).
// Reads the model only; any thread while it does not change.

namespace kx {

class JInd;
class TStringList;

// What second is to first: brothers, sisters and siblings, with their half
// and step forms, when first has a parent family and is not second.
void AddSiblings(TStringList& relations, const JInd& first, const JInd& second);
// "-  Father ", "-  Mother ", "-  Step Mother ", "-  Step Father ".
void AddParents(TStringList& relations, const JInd& first, const JInd& second);
// Sons, daughters and children, with their step forms.
void AddChildren(TStringList& relations, const JInd& first, const JInd& second);

} // namespace kx
