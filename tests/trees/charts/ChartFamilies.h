#pragma once
// Invented families for the chart tests and kinvex-chart-bench, made in a
// FamilyBuilder:
//   - FullAncestry: a root "A1" with every ancestor for `generations`
//     generations (Ahnentafel numbers as IDs: A1, A2 father, A3 mother...);
//   - WideFamily: a root "W" with a wife and a second wife, 12 children by
//     the first (every third with 3 children of their own), 2 by the second,
//     and one grandchild with 30 children: narrow and wide subtrees side by
//     side;
//   - LoopFamily: "L1" and "L2", each the other's father;
//   - Descendants: "D0" with `descendants` descendants in families of 0 to 6
//     children (a fixed pattern, breadth first), each with a spouse;
//   - the collapsed pedigree of tests/trees/CollapsedPedigree.h.

#include "tests/trees/CollapsedPedigree.h"
#include "tests/trees/FamilyBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kx::test {

inline void AddFullAncestry(FamilyBuilder& b, int generations) {
  const int people = (1 << generations) - 1;
  for (int n = 1; n <= people; ++n) {
    JInd& person = b.Person("A" + std::to_string(n), "Given" + std::to_string(n),
                            "Line" + std::to_string(n), n % 2 == 0 || n == 1 ? 'M' : 'F');
    person.BirthDateSort = std::to_string(2000 - 25 * (31 - __builtin_clz(n)));
  }
  for (int n = 1; 2 * n + 1 <= people; ++n)
    b.Family("AF" + std::to_string(n), &b.Get("A" + std::to_string(2 * n)),
             &b.Get("A" + std::to_string(2 * n + 1)), {&b.Get("A" + std::to_string(n))});
}

inline void AddWideFamily(FamilyBuilder& b) {
  JInd& root = b.Person("W", "Walter", "Wide");
  JInd& first = b.Person("W1", "Wilma", "First", 'F');
  JInd& second = b.Person("W2", "Wanda", "Second", 'F');
  std::vector<JInd*> children, later;
  for (int c = 1; c <= 12; ++c)
    children.push_back(&b.Person("WC" + std::to_string(c), "Child" + std::to_string(c), "Wide"));
  for (int c = 13; c <= 14; ++c)
    later.push_back(&b.Person("WC" + std::to_string(c), "Child" + std::to_string(c), "Wide"));
  b.Family("WF1", &root, &first, children);
  b.Family("WF2", &root, &second, later);
  for (int c = 3; c <= 12; c += 3) {
    std::vector<JInd*> grand;
    for (int g = 1; g <= 3; ++g)
      grand.push_back(
          &b.Person("WG" + std::to_string(c) + "_" + std::to_string(g), "Grand", "Wide"));
    b.Family("WFC" + std::to_string(c), children[static_cast<std::size_t>(c - 1)], nullptr, grand);
  }
  std::vector<JInd*> many;
  for (int g = 1; g <= 30; ++g)
    many.push_back(&b.Person("WM" + std::to_string(g), "Many", "Wide"));
  b.Family("WFM", &b.Get("WG6_2"), nullptr, many);
}

inline void AddLoopFamily(FamilyBuilder& b) {
  JInd& one = b.Person("L1", "Adam", "Loop");
  JInd& two = b.Person("L2", "Abel", "Loop");
  b.Family("LF1", &one, nullptr, {&two});
  b.Family("LF2", &two, nullptr, {&one});
}

inline void AddDescendants(FamilyBuilder& b, int descendants) {
  std::vector<JInd*> queue{&b.Person("D0", "Root", "Desc")};
  int made = 0;
  for (std::size_t next = 0; next < queue.size() && made < descendants; ++next) {
    const int children = std::min(static_cast<int>((next * 7 + 3) % 7), descendants - made);
    if (children == 0) continue;
    JInd& spouse = b.Person("E" + std::to_string(next), "Spouse", "Other", 'F');
    std::vector<JInd*> kids;
    for (int c = 0; c < children; ++c) {
      ++made;
      kids.push_back(&b.Person("D" + std::to_string(made), "Child" + std::to_string(made),
                               "Desc" + std::to_string(made % 53)));
      queue.push_back(kids.back());
    }
    b.Family("DF" + std::to_string(next), queue[next], &spouse, kids);
  }
}

} // namespace kx::test
