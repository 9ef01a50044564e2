#pragma once
// The collapsed pedigree of tests/data/pedigree/collapse41.ged, made in a
// FamilyBuilder: in each of `generations` generations a brother Bg and a
// sister Sg (g = 1 at the bottom); from g = 2 on they are married to each
// other (family Fg) and are the parents of B(g-1) and S(g-1). So every
// person has one place in the tree but 2^level paths lead to him: the
// pedigree of B1 and the descendant tree of the top brother have 2^g - 1
// entries for g generations.

#include "tests/trees/FamilyBuilder.h"

#include <string>

namespace kx::test {

inline void AddCollapsedPedigree(FamilyBuilder& b, int generations) {
  for (int g = 1; g <= generations; ++g) {
    b.Person("B" + std::to_string(g), "Bert", "Gen" + std::to_string(g), 'M');
    b.Person("S" + std::to_string(g), "Sara", "Gen" + std::to_string(g), 'F');
  }
  for (int g = 2; g <= generations; ++g) {
    const std::string n = std::to_string(g);
    const std::string below = std::to_string(g - 1);
    b.Family("F" + n, &b.Get("B" + n), &b.Get("S" + n), {&b.Get("B" + below), &b.Get("S" + below)});
  }
}

} // namespace kx::test
