/*
 * Builds one fixed family with FamilyBuilder and checks TreeViewState node order, node text and
 * pictures, colour lookup, watch alerts, highlight search and the marking helpers. Branch commands
 * go through RunBranchCommand, which changes people's tags and colour codes. It reports back
 * through the TreeMarkFlags that Flags builds from the fixture's tagListChanged and changes
 * fields. Those fields are read after each call and are never reset within a test. TagWholeTree
 * works on a built view's List, so Build must run first.
 */
#include "trees/view/TreeViewState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/JStateChange.h"
#include "model/SurnameForDisplay.h"
#include "tests/trees/FamilyBuilder.h"
#include "trees/view/TreeMarking.h"
#include "trees/view/TreeNodeText.h"

namespace kx {
namespace {

using test::FamilyBuilder;

// G and GW have A and B; A and AW have A1 and A2; B married BH and has B1.
// C is a child of both A1 and B1 (cousins who married), so C appears twice
// in G's descendant tree. P's father is unknown, his mother M.
class TreeViewStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* id : {"G", "A", "A2", "BH", "C"})
      b.Person(id, id, "Test", 'M');
    for (const char* id : {"GW", "B", "AW", "A1", "B1", "M", "P"})
      b.Person(id, id, "Test", 'F');
    // Child order in each family sets node order, so A precedes B and A1 precedes A2.
    b.Family("F1", &b.Get("G"), &b.Get("GW"), {&b.Get("A"), &b.Get("B")});
    b.Family("F2", &b.Get("A"), &b.Get("AW"), {&b.Get("A1"), &b.Get("A2")});
    b.Family("F3", &b.Get("BH"), &b.Get("B"), {&b.Get("B1")});
    // C's parents in the code are A2 and B1, which puts C in both A's and B's lines.
    b.Family("F4", &b.Get("A2"), &b.Get("B1"), {&b.Get("C")});
    b.Family("F5", nullptr, &b.Get("M"), {&b.Get("P")});
  }

  // "ID<parentID" per node in node order, "" parent for the root.
  static std::vector<std::string> Shape(const TreeViewState& view) {
    std::vector<std::string> shape;
    for (int k = 0; k < view.NodeCount(); ++k) {
      const int parent = view.Parent(k);
      std::string line = view.PersonOf(k).ID.str() + "<";
      if (parent >= 0) {
        line += view.PersonOf(parent).ID.str();
        // Child(parent, Row(k)) must give k back, so Row and Child are checked against each other
        // for every non-root node.
        EXPECT_EQ(view.Child(parent, view.Row(k)), k);
      }
      shape.push_back(line);
    }
    return shape;
  }

  // The checks after each command expect these fixture fields to have been set by it.
  TreeMarkFlags Flags() { return {tagListChanged, changes}; }

  FamilyBuilder b;
  // This starts false and is never reset, so a check that it stays false must come before any
  // tagging command in the same test.
  bool tagListChanged = false;
  JStateChange changes;
};

TEST_F(TreeViewStateTest, NodesFollowTheListAndEveryNodeOfAPersonIsFound) {
  TreeViewState view(TreeTarget::Tree1);
  view.Build(b.Get("G"), false, {});
  EXPECT_EQ(Shape(view),
            (std::vector<std::string>{"G<", "A<G", "A1<A", "A2<A", "C<A2", "B<G", "B1<B", "C<B1"}));
  // -1 is the level above the root, holding only the root node.
  EXPECT_EQ(view.ChildCount(-1), 1);
  EXPECT_EQ(view.ChildCount(0), 2);
  // Counts A itself with A1, A2 and C.
  EXPECT_EQ(view.SubtreeSize(1), 4);
  EXPECT_EQ(view.NodesOf(b.Get("C")), (std::vector<int>{4, 7}));

  view.Clear();
  EXPECT_EQ(view.ChildCount(-1), 0);
  EXPECT_TRUE(view.NodesOf(b.Get("C")).empty());
}

TEST_F(TreeViewStateTest, PedigreeWithOnlyTheMotherShowsHerAsTheOnlyChildNode) {
  TreeViewState view(TreeTarget::Tree2);
  // The unknown father adds no node, so M is P's only child node.
  view.Build(b.Get("P"), true, {});
  EXPECT_EQ(Shape(view), (std::vector<std::string>{"P<", "M<P"}));
}

TEST_F(TreeViewStateTest, NodeTextAndPicture) {
  JInd& a = b.Get("A");
  a.BirthDateSort = "1850";
  EXPECT_EQ(TreeNodeText(a, false), "A Test (A)");
  // The birth sort value, a dash and an empty death follow the name. Without a birth date, only
  // the spaces and dash remain.
  EXPECT_EQ(TreeNodeText(a, true), "A Test (A) 1850- ");
  EXPECT_EQ(TreeNodeText(b.Get("G"), true), "G Test (G)  - ");
  EXPECT_EQ(TreeNodeText(a, false, SurnameCase::Upper), "A TEST (A)");

  struct Case {
    char sex;
    bool tagged, watched;
    int picture;
  };
  // Men are 3 or 5 and women 4 or 6, untagged or tagged; unknown sex is 13 or 14, and a tagged
  // watched woman is 8.
  for (const Case& c : std::initializer_list<Case>{{'U', false, false, 13},
                                                   {'U', true, false, 14},
                                                   {'M', false, false, 3},
                                                   {'M', true, false, 5},
                                                   {'F', false, false, 4},
                                                   {'F', true, false, 6},
                                                   {'F', true, true, 8}}) {
    JInd person;
    person.Sex = c.sex;
    person.Tagged = c.tagged;
    person.Watched = c.watched;
    EXPECT_EQ(TreeStatePicture(person), c.picture) << c.sex << c.tagged << c.watched;
  }
}

TEST_F(TreeViewStateTest, ColourCodesOutsideTheTableDrawNothing) {
  const std::vector<JColorCode> codes(7);
  // Code 0, negatives and codes from the table size up give no colour; 6 indexes the seventh
  // entry.
  for (int code : {-5, 0, 7, 100})
    EXPECT_EQ(TreeColorCode(codes, code), nullptr) << code;
  EXPECT_EQ(TreeColorCode(codes, 6), &codes[6]);
}

TEST_F(TreeViewStateTest, WatchAlertsOncePerNodeInListOrder) {
  b.Get("C").Watched = true;
  b.Get("AW").Watched = true;
  TreeViewState view(TreeTarget::Tree2);
  view.Build(b.Get("G"), false, {});
  EXPECT_EQ(view.WatchAlerts(false),
            (std::vector<std::string>{"Watch Found: C Test (C) was found in Tree 2.",
                                      "Watch Found: C Test (C) was found in Tree 2."}));
  // AW is reported only when spouses are included, and she comes first because A's node precedes
  // C's.
  EXPECT_EQ(view.WatchAlerts(true),
            (std::vector<std::string>{
                "Watch Found: AW Test (AW) was found as a Spouse of A Test (A) in Tree 2.",
                "Watch Found: C Test (C) was found in Tree 2.",
                "Watch Found: C Test (C) was found in Tree 2."}));
}

TEST_F(TreeViewStateTest, BranchIsTheWholeTreeOfThePersonNotTheShownNodes) {
  BranchRequest copy;
  copy.Command = BranchCommand::Copy;
  // Copy returns the text and marks no one.
  EXPECT_EQ(RunBranchCommand(b.Get("A1"), copy, Flags()), "A1 Test (A1)\n");
  copy.Pedigree = true;
  EXPECT_EQ(RunBranchCommand(b.Get("A1"), copy, Flags()),
            "A1 Test (A1)\nA Test (A)\nG Test (G)\nGW Test (GW)\nAW Test (AW)\n");
  // Copying alone leaves the tag flag false.
  EXPECT_FALSE(tagListChanged);

  BranchRequest tag;
  tag.Command = BranchCommand::TagSpouses;
  // This tags B, her spouse BH, B1, B1's spouse A2 and their child C, but nobody above B.
  RunBranchCommand(b.Get("B"), tag, Flags());
  EXPECT_TRUE(tagListChanged);
  for (const char* id : {"B", "BH", "B1", "A2", "C"})
    EXPECT_TRUE(b.Get(id).Tagged) << id;
  EXPECT_FALSE(b.Get("G").Tagged);

  BranchRequest colour;
  colour.Command = BranchCommand::Color;
  colour.ColorCode = 3;
  colour.Limits.MaxTreeDepth = 2;
  RunBranchCommand(b.Get("A"), colour, Flags());
  // Colouring is reported through changes rather than the tag flag.
  EXPECT_TRUE(changes.ColorCodesChanged());
  EXPECT_EQ(b.Get("A1").ColorCode, 3);
  // With a limit of 2, A and its children are coloured, but C one level further is not.
  EXPECT_EQ(b.Get("C").ColorCode, 0); // below the depth limit
}

TEST_F(TreeViewStateTest, WholeTreeTagsCollapsedPartsAndSpouses) {
  TreeViewState view(TreeTarget::Tree1);
  view.Build(b.Get("A"), false, {});
  // Built from A, the list holds A, A1, A2 and C. With both flags true, the spouses AW and B1 are
  // tagged as well.
  TagWholeTree(view.List(), true, true, Flags());
  for (const char* id : {"A", "AW", "A1", "A2", "B1", "C"})
    EXPECT_TRUE(b.Get(id).Tagged) << id;
  // With both flags false, C loses its tag but AW, reached only as a spouse, keeps hers.
  TagWholeTree(view.List(), false, false, Flags());
  EXPECT_FALSE(b.Get("C").Tagged);
  EXPECT_TRUE(b.Get("AW").Tagged);
}

TEST_F(TreeViewStateTest, HiliteFindsEveryNodeOrSaysWhy) {
  TreeViewState view(TreeTarget::Tree1);
  EXPECT_EQ(view.FindForHilite(b.model, "C").Warning, "The Tree is empty.");
  view.Build(b.Get("G"), false, {});
  // The lowercase "c" still matches, so the ID match ignores case.
  EXPECT_EQ(view.FindForHilite(b.model, "c").Nodes, (std::vector<int>{4, 7}));
  EXPECT_EQ(view.FindForHilite(b.model, "P").Warning, "P is not in the tree.");
  // An unknown ID yields neither nodes nor a warning; only a known person outside the tree gets
  // one.
  const auto nobody = view.FindForHilite(b.model, "NOBODY");
  EXPECT_TRUE(nobody.Nodes.empty() && nobody.Warning.empty());

  TreeViewState tree2(TreeTarget::Tree2);
  EXPECT_EQ(tree2.FindForHilite(b.model, "C").Warning, "Tree 2 is empty.");
  tree2.Build(b.Get("P"), false, {});
  EXPECT_EQ(tree2.FindForHilite(b.model, "G").Warning, "G is not in tree 2.");

  b.Get("B1").InResults = true;
  // B1's flag is set after Build, and node 6 is still returned.
  EXPECT_EQ(view.ResultNodes(), (std::vector<int>{6}));
}

} // namespace
} // namespace kx
