/*
 * Finds people who are their own ancestors. It builds a parent-to-children graph in compressed
 * arrays and splits it into strongly connected groups with a Tarjan walk that uses no recursion.
 * For each group of two or more, a breadth-first search from the member with the lowest ID gives
 * the shortest chain back to him. Each such group yields one OwnAncestor row on that member. Every
 * array is indexed by the CheckContext's dense person numbers.
 */
#include "checks/AncestorLoops.h"

#include <algorithm>
#include <string>
#include <vector>

#include "checks/CheckContext.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Parent -> children links in one array, the children of person p at
// Targets[Start[p] .. Start[p+1]).
struct LinkGraph {
  std::vector<int> Start;
  std::vector<int> Targets;

  int Begin(int p) const { return Start[static_cast<std::size_t>(p)]; }
  int End(int p) const { return Start[static_cast<std::size_t>(p) + 1]; }
  int Target(int k) const { return Targets[static_cast<std::size_t>(k)]; }
};

// Calls visit(parent, child) for the husband and wife of each family and each of its children. A
// parent who is the child is skipped, and a wife who is also the husband is visited once. Families
// with no children or no known parent add nothing.
template <class Visit> void ForEachLink(const CheckContext& c, Visit visit) {
  for (const JFam* family : c.Families()) {
    if (family->ChildrenCount() == 0) continue;
    const int h = c.IndexOf(family->Husband);
    const int w = c.IndexOf(family->Wife);
    if (h < 0 && w < 0) continue;
    const auto& children = family->Children();
    for (int k = 0; k < children.Count(); ++k) {
      const int child = c.IndexOf(children.Item(k));
      if (child < 0) continue;
      if (h >= 0 && h != child) visit(h, child);
      if (w >= 0 && w != h && w != child) visit(w, child);
    }
  }
}

// Two passes over the same links. The first counts each parent's children into Start[p+1], and
// prefix sums turn the counts into offsets: counts 2,0,1 give Start 0,2,2,3. The second pass
// writes the children, so both passes must yield identical links.
LinkGraph BuildGraph(const CheckContext& c) {
  LinkGraph g;
  const auto n = static_cast<std::size_t>(c.PersonCount());
  g.Start.assign(n + 1, 0);
  ForEachLink(c, [&](int parent, int) { ++g.Start[static_cast<std::size_t>(parent) + 1]; });
  for (std::size_t p = 0; p < n; ++p)
    g.Start[p + 1] += g.Start[p];
  g.Targets.resize(static_cast<std::size_t>(g.Start[n]));
  // fill[p] is the next free slot of parent p, starting at Start[p].
  std::vector<int> fill(g.Start.begin(), g.Start.end() - 1);
  ForEachLink(c, [&](int parent, int child) {
    g.Targets[static_cast<std::size_t>(fill[static_cast<std::size_t>(parent)]++)] = child;
  });
  return g;
}

// Orders by IdToNumber first, and by the ID text only when the numbers are equal.
bool LowerId(const JInd* a, const JInd* b) {
  const double na = IdToNumber(a->ID.view()), nb = IdToNumber(b->ID.view());
  if (na != nb) return na < nb;
  return a->ID.view() < b->ID.view();
}

// The shortest chain from start back to itself inside group `group`.
std::vector<int> ShortestCycle(const LinkGraph& g, const std::vector<int>& groupOf, int group,
                               int start, std::vector<int>& cameFrom) {
  // Breadth-first search over links that stay inside the group; the first link back to start ends
  // it, with last set to the person who made that link. cameFrom must be all -1 on entry. The
  // entries set are listed in touched and reset before returning, so one buffer serves every loop.
  std::vector<int> queue{start};
  std::vector<int> touched{start};
  cameFrom[static_cast<std::size_t>(start)] = start;
  int last = -1;
  for (std::size_t head = 0; head < queue.size() && last < 0; ++head) {
    const int p = queue[head];
    for (int k = g.Begin(p); k < g.End(p); ++k) {
      const int q = g.Target(k);
      if (groupOf[static_cast<std::size_t>(q)] != group) continue;
      if (q == start) {
        last = p;
        break;
      }
      if (cameFrom[static_cast<std::size_t>(q)] >= 0) continue;
      cameFrom[static_cast<std::size_t>(q)] = p;
      touched.push_back(q);
      queue.push_back(q);
    }
  }
  // The chain is built backwards from last and then reversed between its two starts: for A>B>C>A,
  // walking back gives A C B A, and the reversal makes A B C A.
  std::vector<int> chain{start};
  for (int p = last; p >= 0 && p != start; p = cameFrom[static_cast<std::size_t>(p)])
    chain.push_back(p);
  chain.push_back(start);
  std::reverse(chain.begin() + 1, chain.end() - 1);
  for (int p : touched)
    cameFrom[static_cast<std::size_t>(p)] = -1;
  return chain;
}

} // namespace

std::int64_t CheckAncestorLoops(CheckContext& c) {
  if (!c.On(CheckRule::OwnAncestor)) return 0;
  const LinkGraph g = BuildGraph(c);
  const int n = c.PersonCount();
  const auto size = static_cast<std::size_t>(n);
  // Tarjan's strongly connected groups, walked without recursion: a file
  // may hold chains of a million generations.
  std::vector<int> order(size, -1), low(size, 0), groupOf(size, -1);
  std::vector<char> onStack(size, 0);
  std::vector<int> stack;
  struct Frame {
    int Person;
    int Next; // the next link to follow
  };
  std::vector<Frame> calls;
  int counter = 0, groups = 0;
  std::int64_t visits = 0;
  std::vector<std::vector<int>> loops;
  for (int root = 0; root < n; ++root) {
    if (order[static_cast<std::size_t>(root)] >= 0) continue;
    calls.push_back({root, g.Begin(root)});
    while (!calls.empty()) {
      Frame& f = calls.back();
      const auto p = static_cast<std::size_t>(f.Person);
      // A frame is new while Next still points at its first link and the person has no order, so
      // each person is numbered once.
      if (f.Next == g.Begin(f.Person) && order[p] < 0) {
        order[p] = low[p] = counter++;
        stack.push_back(f.Person);
        onStack[p] = 1;
        ++visits;
      }
      if (f.Next < g.End(f.Person)) {
        const int q = g.Target(f.Next++);
        const auto qi = static_cast<std::size_t>(q);
        // An unvisited child gets its own frame, and its low is folded into p when that frame
        // pops; a child still on the stack lowers low[p] to its order.
        if (order[qi] < 0)
          calls.push_back({q, g.Begin(q)});
        else if (onStack[qi])
          low[p] = std::min(low[p], order[qi]);
        continue;
      }
      // p roots its group: the stack is popped down to p, and every popped person joins the group.
      if (low[p] == order[p]) {
        std::vector<int> members;
        int q = -1;
        do {
          q = stack.back();
          stack.pop_back();
          onStack[static_cast<std::size_t>(q)] = 0;
          groupOf[static_cast<std::size_t>(q)] = groups;
          members.push_back(q);
        } while (q != f.Person);
        ++groups;
        // Single-person groups are not loops, since ForEachLink makes no link from a person to
        // himself.
        if (members.size() > 1) loops.push_back(std::move(members));
      }
      const int done = f.Person;
      calls.pop_back();
      if (!calls.empty()) {
        const auto parent = static_cast<std::size_t>(calls.back().Person);
        // This fold takes the place of the recursive walk's update after its call returns.
        low[parent] = std::min(low[parent], low[static_cast<std::size_t>(done)]);
      }
    }
  }
  std::vector<int> cameFrom(size, -1);
  for (const std::vector<int>& members : loops) {
    // The row goes to the member with the lowest ID.
    const int start = *std::min_element(members.begin(), members.end(), [&](int a, int b) {
      return LowerId(c.Person(a), c.Person(b));
    });
    const std::vector<int> chain =
        ShortestCycle(g, groupOf, groupOf[static_cast<std::size_t>(start)], start, cameFrom);
    std::string facts = "chain";
    for (std::size_t k = 0; k < chain.size(); ++k)
      facts += (k == 0 ? " " : " > ") + c.Person(chain[k])->ID.str();
    // The chain names start twice, so a chain of k+1 IDs covers k people; when the chain misses
    // members, the group's size is added.
    if (members.size() + 1 > chain.size())
      facts += "; " + std::to_string(members.size()) + " people in the loop";
    c.Add(CheckRule::OwnAncestor, c.Person(start), nullptr, std::move(facts));
  }
  return visits;
}

} // namespace kx
