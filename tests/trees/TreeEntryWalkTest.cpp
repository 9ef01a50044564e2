// The walks that stand in for whole tree lists: checked against the lists
// themselves on many small random families, where loops and marriages of
// relatives come by chance, and on the 41-generation collapsed pedigree.

#include "trees/TreeEntryWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/trees/CollapsedPedigree.h"
#include "trees/BuildDescendantList.h"

namespace kx {
namespace {

using test::FamilyBuilder;
using Place = std::pair<const JInd*, int>;

struct Seen {
  std::set<Place> places;
  std::vector<Place> firsts; // each person's first place, in order
  void Add(const JInd& person, int level) {
    places.insert({&person, level});
    if (std::none_of(firsts.begin(), firsts.end(),
                     [&](const Place& p) { return p.first == &person; }))
      firsts.push_back({&person, level});
  }
};

// Nine people and seven families with random partners and children; a
// child listed in a second family keeps his first one as parents.
void AddRandomFamilies(FamilyBuilder& b, std::mt19937& random) {
  constexpr int kPeople = 9;
  for (int i = 0; i < kPeople; ++i)
    b.Person("P" + std::to_string(i), "P", "Random", i % 2 ? 'F' : 'M');
  auto anyone = [&]() -> JInd* {
    const int pick = static_cast<int>(random() % (kPeople + 2));
    return pick < kPeople ? &b.Get("P" + std::to_string(pick)) : nullptr;
  };
  for (int f = 0; f < 7; ++f) {
    JFam& family = b.Family("F" + std::to_string(f), anyone(), anyone());
    const int children = 1 + static_cast<int>(random() % 3);
    for (int c = 0; c < children; ++c)
      if (JInd* child = anyone()) b.AddChild(family, *child);
  }
}

// The people the search's old walk over tree list 1 examined: every entry
// with no tagged person above it on its way from the root.
std::set<const JInd*> UntaggedBranches(const TreeList& list) {
  std::set<const JInd*> examined;
  bool skipping = false;
  int skipLevel = 0;
  for (const JTreeInfo& entry : list.Entries()) {
    if (skipping && entry.Level <= skipLevel) skipping = false;
    if (skipping) continue;
    examined.insert(entry.Person);
    if (entry.Person->Tagged) {
      skipping = true;
      skipLevel = entry.Level;
    }
  }
  return examined;
}

TEST(TreeEntryWalkTest, MeetsWhatTheListsHoldOnRandomFamilies) {
  std::mt19937 random(20240601);
  for (int round = 0; round < 300; ++round) {
    FamilyBuilder b;
    AddRandomFamilies(b, random);
    const int depth = std::vector<int>{0, 0, 3, 5}[round % 4];
    for (int i = 0; i < 9; ++i) {
      JInd& root = b.Get("P" + std::to_string(i));
      for (const TreeKind kind : {TreeKind::Descendants, TreeKind::Pedigree}) {
        TreeList list;
        TreeBuildOptions options;
        options.Depth = depth;
        if (kind == TreeKind::Pedigree)
          BuildPedigreeList(root, list, options);
        else
          BuildDescendantList(root, list, options);
        ASSERT_FALSE(list.Cut());
        Seen listed;
        for (const JTreeInfo& entry : list.Entries())
          listed.Add(*entry.Person, entry.Level);
        Seen walked;
        const bool whole =
            WalkTreeEntries(root, kind, list.Shape().DepthLimit, 1000000,
                            [&](JInd& person, int level) { walked.Add(person, level); });
        const std::string where = "round " + std::to_string(round) + ", root P" +
                                  std::to_string(i) +
                                  (kind == TreeKind::Pedigree ? " pedigree" : "");
        EXPECT_TRUE(whole) << where;
        EXPECT_EQ(walked.places, listed.places) << where;
        EXPECT_EQ(walked.firsts, listed.firsts) << where;

        for (int p = 0; p < 9; ++p)
          b.Get("P" + std::to_string(p)).Tagged = random() % 3 == 0;
        std::set<const JInd*> met;
        WalkTreePeople(list.Shape(), [&](JInd& person) {
          EXPECT_TRUE(met.insert(&person).second) << where << ": met twice";
          return !person.Tagged;
        });
        EXPECT_EQ(met, UntaggedBranches(list)) << where;
      }
    }
  }
}

TEST(TreeEntryWalkTest, CollapsedGenerationsTakeWorkByPeopleNotPaths) {
  FamilyBuilder b;
  test::AddCollapsedPedigree(b, 41);
  long long visits = 0;
  int deepest = 0;
  EXPECT_TRUE(WalkTreeEntries(b.Get("B1"), TreeKind::Pedigree, 9999, 1000, [&](JInd&, int level) {
    ++visits;
    deepest = std::max(deepest, level);
  }));
  EXPECT_EQ(deepest, 40);
  EXPECT_LE(visits, 3 * 82);
  int met = 0;
  WalkTreePeople({&b.Get("B41"), TreeKind::Descendants, 9999}, [&](JInd&) { return ++met > 0; });
  EXPECT_EQ(met, 81); // B41 and both children of each generation below
}

TEST(TreeEntryWalkTest, LoopThroughCollapsedGenerationsStopsAtTheBound) {
  // The bottom couple made the parents of the top brother: every way round
  // is a new path inside one loop, so only the bound ends the walk.
  FamilyBuilder b;
  test::AddCollapsedPedigree(b, 41);
  b.Family("F1", &b.Get("B1"), &b.Get("S1"), {&b.Get("B41")});
  long long visits = 0;
  EXPECT_FALSE(
      WalkTreeEntries(b.Get("B1"), TreeKind::Pedigree, 9999, 10000, [&](JInd&, int) { ++visits; }));
  EXPECT_LE(visits, 3 * 10000 + 1);
}

} // namespace
} // namespace kx
