#pragma once
// The people a chart shows: a breadth-first walk from the root through
// parents (ancestors) or through the children of each spouse family
// (descendants), one generation after another, up to the generation limit.
//
// Bounds: a person is followed at most once per generation; meeting them
// again in the same generation (a collapsed pedigree), or meeting someone
// who is already on the line from the root to them (a loop in the data),
// gives a node marked Repeated that is not followed. So the walk visits at
// most people x generations nodes however many paths lead to them. Past
// maxPeople nodes it stops adding and only counts, each person once, the
// people it would still have reached and did not show (LeftOut).
//
// Nodes are in walk order: by generation, and the nodes one node leads to
// are consecutive (FirstNext, NextCount), in family order (father before
// mother; the children of the first spouse family first). Reads the model
// only; any thread while the model does not change.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kx {

class JFam;
class JInd;

struct ChartNode {
  const JInd* Person = nullptr;
  int Generation = 0; // steps from the root
  int From = -1;      // the node this one was reached from
  // Ancestors: 0 father, 1 mother. Descendants: the family of From (its
  // index among From's spouse families) this child belongs to.
  int Side = 0;
  const JFam* Family = nullptr; // descendants: the family of From this child is of
  bool Repeated = false;
  int FirstNext = 0;
  int NextCount = 0;
};

enum class ChartDirection : std::uint8_t { Ancestors, Descendants };

class ChartWalk {
public:
  // generations: levels including the root (at least 1, at most
  // kChartMaxGenerations).
  ChartWalk(ChartDirection direction, int generations, std::size_t maxPeople);

  void Run(const JInd& root);

  const std::vector<ChartNode>& Nodes() const noexcept { return nodes_; }
  std::size_t LeftOut() const noexcept { return leftOut_; }
  int Deepest() const noexcept { return deepest_; }

  // The parents (father, mother; none for the placeholder) or the children
  // (family by family) of a person, with their side and family.
  struct Step {
    const JInd* Person;
    int Side;
    const JFam* Family;
  };
  static std::vector<Step> StepsFrom(const JInd& person, ChartDirection direction);

private:
  bool OnLineToRoot(int node, const JInd* person) const;
  void CountLeftOut(std::size_t frontier);

  ChartDirection direction_;
  int generations_;
  std::size_t maxPeople_;
  std::vector<ChartNode> nodes_;
  std::size_t leftOut_ = 0;
  int deepest_ = 0;
};

} // namespace kx
