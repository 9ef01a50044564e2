#pragma once
// The rules on how people and families are linked: a child listed twice in
// one family, a person both spouse and child of one family, a family with
// nobody in it, a person husband in one family and wife in another, and a
// spouse whose sex is not known. One pass over the families, one over the
// people.

namespace kx {

class CheckContext;

void CheckStructureRules(CheckContext& context);

} // namespace kx
