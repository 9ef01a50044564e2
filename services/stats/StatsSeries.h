#pragma once
// The figures behind the statistics window's pictures: births and deaths
// per decade, ages at death in bands of ten years, the most frequent
// surnames and the people per generation of tree list 1. Counting only;
// the window draws them.
//
// Value type, made on the user-interface thread from a loaded model that
// nothing changes meanwhile (years are the parse's "DateSort" texts, so the
// state thread may still be running). One walk over the people, one over
// the tree list.

#include <cstddef>
#include <string>
#include <vector>

#include "model/JTreeInfo.h"

namespace kx {

class Model;

struct DecadeCount {
  int Decade = 0; // the decade's first year: 1850 for 1850-1859
  std::size_t Births = 0;
  std::size_t Deaths = 0;
};

struct NamedCount {
  std::string Name; // the file's bytes
  std::size_t Count = 0;
};

class StatsSeries {
public:
  // Years outside this range are taken for typing errors and left out of
  // the decades (they would stretch the picture over centuries of nothing).
  static constexpr int kFirstYear = 1000;
  static constexpr int kLastYear = 2199;
  // Ages at death from 0 to 109 in bands of ten; older ones in the last
  // band, "110+". Negative ages (death before birth) are left out.
  static constexpr int kAgeBands = 12;
  static constexpr std::size_t kSurnameCount = 20;

  // tree1: the entries of tree list 1, or nullptr / empty when none is
  // built.
  static StatsSeries Count(const Model& model, const std::vector<JTreeInfo>* tree1);

  // Every decade from the first to the last that has a birth or a death,
  // those between with zeros.
  std::vector<DecadeCount> Decades;
  std::size_t YearsLeftOut = 0; // birth and death years outside the range
  // kAgeBands counts: [0] ages 0-9, [1] 10-19, ...
  std::vector<std::size_t> AgesAtDeath = std::vector<std::size_t>(kAgeBands);
  // The most frequent surnames, most first, then by name; people without
  // a surname are not a surname.
  std::vector<NamedCount> Surnames;
  // Distinct people on each level of tree list 1, the root's first; empty
  // when no tree is built.
  std::vector<std::size_t> PerGeneration;
  bool TreeBuilt = false;
};

} // namespace kx
