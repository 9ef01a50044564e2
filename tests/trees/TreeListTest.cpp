/*
 * Tests the depth-first descendant and pedigree lists built by BuildDescendantList and
 * BuildPedigreeList, where each entry holds a level, a person, the person it was reached from and
 * a spouse. The fixture builds one small family of three generations in SetUp. Its Descendants and
 * Pedigree helpers build a list at a chosen depth and render it as one string per entry, so a
 * whole list is checked in order with one comparison. Separate tests without the fixture build
 * loops by hand.
 */
#include "trees/BuildDescendantList.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "model/TStringList.h"
#include "tests/trees/FamilyBuilder.h"

namespace kx {
namespace {

using test::FamilyBuilder;

// "level ID from spouse", "-" for an empty reference.
std::vector<std::string> Rendered(const TreeList& list) {
  std::vector<std::string> lines;
  // An empty reference renders as "-", which keeps it apart from the placeholder person "0".
  auto id = [](const JInd* person) { return person ? person->ID.str() : std::string("-"); };
  for (const JTreeInfo& entry : list.Entries())
    lines.push_back(std::to_string(entry.Level) + " " + id(entry.Person) + " " +
                    id(entry.FromPerson) + " " + id(entry.Spouse));
  return lines;
}

// Grandparents G and GW have A and B; A and his wife AW have A1 and A2
// (A1 married AH and has A11); B married BH and has B1. P's father is F,
// his mother M, her parents MF and MM.
class TreeListTest : public ::testing::Test {
protected:
  // The fourth argument is the sex: the first loop makes the men, the second the women.
  void SetUp() override {
    for (const char* id : {"G", "A", "A2", "AH", "B1", "F", "MF", "BH"})
      b.Person(id, id, "Test", 'M');
    for (const char* id : {"GW", "B", "AW", "A1", "A11", "M", "MM", "P"})
      b.Person(id, id, "Test", 'F');
    b.Family("F1", &b.Get("G"), &b.Get("GW"), {&b.Get("A"), &b.Get("B")});
    b.Family("F2", &b.Get("A"), &b.Get("AW"), {&b.Get("A1"), &b.Get("A2")});
    b.Family("F3", &b.Get("AH"), &b.Get("A1"), {&b.Get("A11")});
    b.Family("F4", &b.Get("BH"), &b.Get("B"), {&b.Get("B1")});
    b.Family("F5", &b.Get("F"), &b.Get("M"), {&b.Get("P")});
    b.Family("F6", &b.Get("MF"), &b.Get("MM"), {&b.Get("M")});
  }

  // The default Scratch target takes its depth from the options alone; Tree1 and Tree2 can
  // override it.
  std::vector<std::string> Descendants(const char* root, int depth,
                                       TreeTarget target = TreeTarget::Scratch) {
    TreeList list(target);
    TreeBuildOptions options;
    options.Depth = depth;
    BuildDescendantList(b.Get(root), list, options);
    return Rendered(list);
  }
  std::vector<std::string> Pedigree(const char* root, int depth) {
    TreeList list;
    TreeBuildOptions options;
    options.Depth = depth;
    BuildPedigreeList(b.Get(root), list, options);
    return Rendered(list);
  }

  FamilyBuilder b;
};

struct DepthCase {
  int depth;
  std::vector<std::string> expected;
};

TEST_F(TreeListTest, DescendantListIsDepthFirstAndCutAtTheDepthLimit) {
  const std::vector<std::string> all = {"0 G - -",   "1 A G GW", "2 A1 A AW", "3 A11 A1 AH",
                                        "2 A2 A AW", "1 B G GW", "2 B1 B BH"};
  // Depth counts generations including the root: depth 2 keeps levels 0 and 1, and a negative
  // depth keeps only the root, like depth 1.
  const std::vector<DepthCase> cases = {
      {0, all}, // 0: MaxTreeDepth, 9999 by default
      {9999, all},
      {1, {"0 G - -"}},
      {-3, {"0 G - -"}},
      {2, {"0 G - -", "1 A G GW", "1 B G GW"}},
      {3, {"0 G - -", "1 A G GW", "2 A1 A AW", "2 A2 A AW", "1 B G GW", "2 B1 B BH"}},
  };
  for (const DepthCase& c : cases)
    EXPECT_EQ(Descendants("G", c.depth), c.expected) << "depth " << c.depth;
}

// Father's side first and depth-first: F has no parents, so M's parents MF and MM come right after
// M. Pedigree entries carry no spouse.
TEST_F(TreeListTest, PedigreeListsFatherSideFirst) {
  const std::vector<DepthCase> cases = {
      {0, {"0 P - -", "1 F P -", "1 M P -", "2 MF M -", "2 MM M -"}},
      {1, {"0 P - -"}},
      {2, {"0 P - -", "1 F P -", "1 M P -"}},
  };
  for (const DepthCase& c : cases)
    EXPECT_EQ(Pedigree("P", c.depth), c.expected) << "depth " << c.depth;
}

TEST_F(TreeListTest, OneEntryWithoutChildrenOrParents) {
  // P has no children and G has no parents, so each list holds only its root.
  EXPECT_EQ(Descendants("P", 0), std::vector<std::string>{"0 P - -"});
  EXPECT_EQ(Pedigree("G", 0), std::vector<std::string>{"0 G - -"});
}

TEST_F(TreeListTest, MotherAloneFollowsTheRoot) {
  JInd& child = b.Person("C", "C", "Test");
  // A family with no father: the mother still comes at level 1.
  b.Family("F9", nullptr, &b.Get("MM"), {&child});
  EXPECT_EQ(Pedigree("C", 0), (std::vector<std::string>{"0 C - -", "1 MM C -"}));
}

TEST_F(TreeListTest, SpouseIsTheOtherParentOfTheChild) {
  // A's child by AW lists AW; the mother's tree lists the father.
  EXPECT_EQ(Descendants("AW", 2), (std::vector<std::string>{"0 AW - -", "1 A1 AW A", "1 A2 AW A"}));
}

TEST_F(TreeListTest, ChildOfTwoOfHisFathersFamiliesAppearsTwice) {
  JInd& second = b.Person("W2", "W2", "Test", 'F');
  JFam& again = b.Family("F7", &b.Get("A"), &second);
  b.AddChild(again, b.Get("A1"));
  // A1 is listed under both of A's families, but the second time the spouse is still AW. The
  // spouse comes from A1's first family, not from F7, the family being walked.
  EXPECT_EQ(Descendants("A", 0),
            (std::vector<std::string>{"0 A - -", "1 A1 A AW", "2 A11 A1 AH", "1 A2 A AW",
                                      "1 A1 A AW", "2 A11 A1 AH"}));
}

TEST_F(TreeListTest, MarriedCousinsChildUnderEachParent) {
  // A2 (son of A) and B1's sister B2 are first cousins with a child K.
  JInd& cousin = b.Person("B2", "B2", "Test", 'F');
  // B2 becomes B's daughter, a sister of B1 and a first cousin of A2.
  b.AddChild(*b.model.Families.ItemOf("F4"), cousin);
  JInd& child = b.Person("K", "K", "Test");
  b.Family("F8", &b.Get("A2"), &cousin, {&child});
  // K is listed once under each parent, each time with the other parent as spouse, so the list
  // grows with paths, not people.
  const std::vector<std::string> list = Descendants("G", 0);
  EXPECT_EQ(list, (std::vector<std::string>{"0 G - -", "1 A G GW", "2 A1 A AW", "3 A11 A1 AH",
                                            "2 A2 A AW", "3 K A2 B2", "1 B G GW", "2 B1 B BH",
                                            "2 B2 B BH", "3 K B2 A2"}));
}

TEST_F(TreeListTest, TargetChoosesDepthSettingAndPedigreeOption) {
  TreeBuildOptions options;
  options.Depth = 9999;
  // Tree2 always uses the second limit, 2: only G, A and B, deepest level 1. Tree1 with Depth 0
  // uses the first limit, 3: six entries, deepest level 2.
  options.Limits = {3, 2};
  TreeList tree2(TreeTarget::Tree2);
  EXPECT_EQ(BuildDescendantList(b.Get("G"), tree2, options), 1);
  EXPECT_EQ(tree2.Count(), 3); // MaxTree2Depth 2, whatever the caller asks
  TreeList tree1(TreeTarget::Tree1);
  options.Depth = 0;
  EXPECT_EQ(BuildDescendantList(b.Get("G"), tree1, options), 2);
  EXPECT_EQ(tree1.Count(), 6);

  options.Pedigree = true;
  // With Pedigree set, Tree1 builds P's ancestors: P, F, M, MF and MM, five entries down to level
  // 2.
  EXPECT_EQ(BuildDescendantList(b.Get("P"), tree1, options), 2);
  EXPECT_EQ(tree1.Count(), 5);
  TreeList scratch;
  BuildDescendantList(b.Get("P"), scratch, options);
  // The scratch list ignores Pedigree and lists descendants; P has none, so only P is listed.
  EXPECT_EQ(scratch.Count(), 1) << "a scratch list has no window option";
}

TEST_F(TreeListTest, ByIdAndUnknownId) {
  TreeList list;
  // The ID lookup ignores case ("g" finds G), and the return value is the deepest level, 3.
  // Strings(1) gives the ID of entry 1.
  EXPECT_EQ(BuildDescendantList(b.model, "g", list, {}), 3);
  EXPECT_EQ(list.Count(), 7);
  EXPECT_EQ(list.Strings(1), "A");
  // An unknown ID returns -1 and leaves the list empty, so Entry(0) throws.
  EXPECT_EQ(BuildPedigreeList(b.model, "nobody", list, {}), -1);
  EXPECT_TRUE(list.Empty());
  EXPECT_THROW(list.Entry(0), EStringListError);
}

TEST_F(TreeListTest, FreeingTree1EmptiesTheNodeListsOfItsPersons) {
  TreeList tree1(TreeTarget::Tree1);
  BuildDescendantList(b.Get("B"), tree1, {});
  int node = 0;
  // The int only supplies an address to push; only tree 1's node list should be emptied.
  b.Get("B1").TreeNodes1().push_back(&node);
  b.Get("B1").TreeNodes2().push_back(&node);
  FreeTreeList(tree1);
  EXPECT_TRUE(tree1.Empty());
  EXPECT_EQ(b.Get("B1").TreeNodes1Count(), 0);
  EXPECT_EQ(b.Get("B1").TreeNodes2Count(), 1) << "tree 2's nodes are not tree 1's";
}

TEST(TreeListLoopTest, PersonOnTheWayFromTheRootIsListedButNotExpanded) {
  FamilyBuilder b;
  JInd& a = b.Person("A", "A", "Loop");
  JInd& c = b.Person("B", "B", "Loop", 'F');
  b.Family("F1", &a, nullptr, {&c});
  b.Family("F2", nullptr, &c, {&a});
  TreeList list;
  BuildDescendantList(a, list, {});
  // Nobody's other parent is the placeholder "0".
  EXPECT_EQ(Rendered(list), (std::vector<std::string>{"0 A - -", "1 B A 0", "2 A B 0"}));
  BuildPedigreeList(a, list, {});
  EXPECT_EQ(Rendered(list), (std::vector<std::string>{"0 A - -", "1 B A -", "2 A B -"}));
}

TEST(TreeListLoopTest, LongLoopEndsWithOneEntryPerPerson) {
  // 30,000 generations that close into a loop, each with a second child
  // who has no children: without the check this would run to 9999 levels
  // on every turn; with it, every person is listed once more at most.
  FamilyBuilder b;
  constexpr int kGenerations = 30000;
  std::vector<JInd*> chain;
  for (int i = 0; i < kGenerations; ++i)
    chain.push_back(&b.Person("I" + std::to_string(i), "X", "Chain"));
  for (int i = 0; i < kGenerations; ++i) {
    JInd& leaf = b.Person("L" + std::to_string(i), "Y", "Chain");
    // Each chain person has the next one (I29999 wraps back to I0) and a childless leaf as
    // children.
    b.Family("F" + std::to_string(i), chain[i], nullptr, {chain[(i + 1) % kGenerations], &leaf});
  }
  TreeList list;
  TreeBuildOptions options;
  options.Depth = 1000000;
  // I0 to I29999 fill levels 0 to 29999, and I0 comes back at level 30000 unexpanded, which is the
  // deepest level returned. That gives 30000 chain entries, the repeat and 30000 leaves: 60001 in
  // all. Right after the repeat comes L29999, the leaf of the deepest chain person.
  EXPECT_EQ(BuildDescendantList(*chain[0], list, options), kGenerations);
  EXPECT_EQ(list.Count(), 2 * kGenerations + 1);
  EXPECT_EQ(list.Entry(kGenerations).Person, chain[0]);
  EXPECT_EQ(list.Entry(kGenerations).Level, kGenerations);
  EXPECT_EQ(list.Entry(kGenerations + 1).Person->ID.str(), "L" + std::to_string(kGenerations - 1));
}

} // namespace
} // namespace kx
