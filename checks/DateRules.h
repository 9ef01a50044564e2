#pragma once
// The rules on dates: impossible orders (born after death, married before
// birth, a child born after a parent's death, ...) and unlikely ages (died
// older than, married younger than, a mother or father too young or too
// old, spouses or a couple's children too far apart). One pass over the
// people and one over the families; every comparison is between spans, so
// a vague date fires a rule only when every day it allows would.

namespace kx {

class CheckContext;

void CheckDateRules(CheckContext& context);

} // namespace kx
