// The tidy tree on irregular trees: deep and shallow subtrees of mixed
// breadth side by side are where contour threads and shifts go wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "trees/charts/TidyTree.h"

namespace kx::test {
namespace {

struct Tree {
  std::vector<TidyTree::Node> nodes;
  std::vector<int> depth;
};

// Breadth first, so that each node's children are consecutive, as the
// chart walk makes them.
Tree RandomTree(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  Tree tree;
  tree.nodes.push_back({0, 0, 40});
  tree.depth.push_back(0);
  for (std::size_t next = 0;
       next < tree.nodes.size() && static_cast<int>(tree.nodes.size()) < count; ++next) {
    // Mostly few children, now and then a wide family, sometimes none.
    const int roll = static_cast<int>(random() % 20);
    const int children = roll < 6 ? 0 : roll < 17 ? roll % 4 + 1 : 12 + roll;
    tree.nodes[next].FirstChild = static_cast<int>(tree.nodes.size());
    tree.nodes[next].ChildCount = children;
    for (int c = 0; c < children; ++c) {
      tree.nodes.push_back({0, 0, 20.0 + static_cast<double>(random() % 5) * 30});
      tree.depth.push_back(tree.depth[next] + 1);
    }
  }
  return tree;
}

TEST(TidyTreeTest, RowsKeepTheirGapAndParentsAreCentred) {
  constexpr double kGap = 10;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    const Tree tree = RandomTree(seed, 3000);
    const std::vector<double> x = TidyTree(tree.nodes, kGap).Place();
    EXPECT_EQ(x[0], 0);
    std::map<int, std::vector<std::size_t>> rows;
    for (std::size_t i = 0; i < x.size(); ++i)
      rows[tree.depth[i]].push_back(i);
    for (auto& [depth, row] : rows) {
      // Walk order is left to right within a row.
      for (std::size_t k = 1; k < row.size(); ++k) {
        const double need =
            (tree.nodes[row[k - 1]].Breadth + tree.nodes[row[k]].Breadth) / 2 + kGap;
        ASSERT_GE(x[row[k]] - x[row[k - 1]], need - 1e-6) << "row " << depth << " at " << k;
      }
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
      const TidyTree::Node& node = tree.nodes[i];
      if (node.ChildCount == 0) continue;
      const auto first = static_cast<std::size_t>(node.FirstChild);
      const auto last = static_cast<std::size_t>(node.FirstChild + node.ChildCount - 1);
      ASSERT_NEAR(x[i], (x[first] + x[last]) / 2, 1e-6) << i;
    }
  }
}

// Siblings that are leaves sit side by side at exactly the gap: nothing is
// spread wider than the subtrees need.
TEST(TidyTreeTest, LeavesArePacked) {
  std::vector<TidyTree::Node> nodes{{1, 5, 10}};
  for (int i = 0; i < 5; ++i)
    nodes.push_back({0, 0, 10});
  const std::vector<double> x = TidyTree(nodes, 4).Place();
  for (int i = 2; i <= 5; ++i)
    EXPECT_DOUBLE_EQ(x[static_cast<std::size_t>(i)] - x[static_cast<std::size_t>(i - 1)], 14);
  EXPECT_DOUBLE_EQ(x[0], (x[1] + x[5]) / 2);
}

} // namespace
} // namespace kx::test
