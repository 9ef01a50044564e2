/*
 * Builds one small hand-made family with FamilyBuilder and checks TreeViewState against it, along
 * with the node-text and picture helpers, colour lookup, branch collection and highlight search.
 * SetUp makes the family that every test shares. Build must run before any node query, and Clear
 * empties the view again. Nodes come out depth first from the root, so a person reached through
 * two lines of descent gets two node numbers, and the watch, highlight and result checks all rely
 * on that. CollectBranch is given a person and a request, not a view, so it reads family links
 * rather than built nodes.
 */
#include "trees/view/TreeViewState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The second argument appears in node text as the given name, so person A reads "A Test (A)";
    // the last argument is the sex.
    for (const char* id : {"G", "A", "A2", "BH", "C"})
      b.Person(id, id, "Test", 'M');
    for (const char* id : {"GW", "B", "AW", "A1", "B1", "M", "P"})
      b.Person(id, id, "Test", 'F');
    // Families list husband, wife, then children in order, and that child order sets node order: A
    // comes before B, and A1 before A2.
    b.Family("F1", &b.Get("G"), &b.Get("GW"), {&b.Get("A"), &b.Get("B")});
    b.Family("F2", &b.Get("A"), &b.Get("AW"), {&b.Get("A1"), &b.Get("A2")});
    b.Family("F3", &b.Get("BH"), &b.Get("B"), {&b.Get("B1")});
    // In the code C's parents are A2 and B1, so C sits under both A's and B's lines of G's
    // descendant tree.
    b.Family("F4", &b.Get("A2"), &b.Get("B1"), {&b.Get("C")});
    // A null husband leaves P with a mother only, which the pedigree test depends on.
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
        // Row is a node's place among its siblings and Child maps that place back, so every
        // non-root node checks that the two agree.
        EXPECT_EQ(view.Child(parent, view.Row(k)), k);
      }
      shape.push_back(line);
    }
    return shape;
  }

  FamilyBuilder b;
};

TEST_F(TreeViewStateTest, NodesFollowTheListAndEveryNodeOfAPersonIsFound) {
  TreeViewState view(TreeTarget::Tree1);
  view.Build(b.Get("G"), false, {});
  // Node order is depth first: C appears once under A2 as node 4, and again under B1 as node 7.
  EXPECT_EQ(Shape(view),
            (std::vector<std::string>{"G<", "A<G", "A1<A", "A2<A", "C<A2", "B<G", "B1<B", "C<B1"}));
  // Parent -1 stands for the level above the root, which holds only the one root node.
  EXPECT_EQ(view.ChildCount(-1), 1);
  EXPECT_EQ(view.ChildCount(0), 2);
  // SubtreeSize counts the node itself: A plus A1, A2 and C gives 4.
  EXPECT_EQ(view.SubtreeSize(1), 4);
  EXPECT_EQ(view.NodesOf(b.Get("C")), (std::vector<int>{4, 7}));

  // Clear drops every node and also empties the person-to-node index.
  view.Clear();
  EXPECT_EQ(view.ChildCount(-1), 0);
  EXPECT_TRUE(view.NodesOf(b.Get("C")).empty());
}

TEST_F(TreeViewStateTest, PedigreeWithOnlyTheMotherShowsHerAsTheOnlyChildNode) {
  TreeViewState view(TreeTarget::Tree2);
  // With the second argument true the tree runs through ancestors; the unknown father adds no
  // node, so M is P's only child node.
  view.Build(b.Get("P"), true, {});
  EXPECT_EQ(Shape(view), (std::vector<std::string>{"P<", "M<P"}));
}

TEST_F(TreeViewStateTest, NodeTextAndPicture) {
  JInd& a = b.Get("A");
  a.BirthDateSort = "1850";
  // Plain text is given name, surname and the ID in parentheses.
  EXPECT_EQ(TreeNodeText(a, false), "A Test (A)");
  // With dates on, the birth sort value, a dash and an empty death follow. A person with no birth
  // date still gets the spaces and the dash.
  EXPECT_EQ(TreeNodeText(a, true), "A Test (A) 1850- ");
  EXPECT_EQ(TreeNodeText(b.Get("G"), true), "G Test (G)  - ");
  EXPECT_EQ(TreeNodeText(a, false, SurnameCase::Upper), "A TEST (A)");

  struct Case {
    char sex;
    bool tagged, watched;
    int picture;
  };
  // The picture depends on sex, tag and watch: men are 3 untagged and 5 tagged, women 4 and 6,
  // unknown sex 13 and 14, and a tagged watched woman is 8.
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
  // There are seven entries. 0, negatives and anything from the table size up give no colour,
  // while 6 indexes straight into the table.
  const std::vector<JColorCode> codes(7);
  for (int code : {-5, 0, 7, 100})
    EXPECT_EQ(TreeColorCode(codes, code), nullptr) << code;
  EXPECT_EQ(TreeColorCode(codes, 6), &codes[6]);
}

TEST_F(TreeViewStateTest, WatchAlertsOncePerNodeInListOrder) {
  b.Get("C").Watched = true;
  b.Get("AW").Watched = true;
  TreeViewState view(TreeTarget::Tree2);
  view.Build(b.Get("G"), false, {});
  // Without spouses only C alerts, once for each of its two nodes, and the message names Tree 2
  // for this target.
  EXPECT_EQ(view.WatchAlerts(false),
            (std::vector<std::string>{"Watch Found: C Test (C) was found in Tree 2.",
                                      "Watch Found: C Test (C) was found in Tree 2."}));
  // With spouses, AW is reported through A's node, which comes before C's nodes in list order, so
  // her alert comes first.
  EXPECT_EQ(view.WatchAlerts(true),
            (std::vector<std::string>{
                "Watch Found: AW Test (AW) was found as a Spouse of A Test (A) in Tree 2.",
                "Watch Found: C Test (C) was found in Tree 2.",
                "Watch Found: C Test (C) was found in Tree 2."}));
}

// A build announces its watched people once; the refresh of the marks
// that follows a marker change finds nothing to announce until the next
// build, and a cleared tree nothing at all.
TEST_F(TreeViewStateTest, EachBuildAnnouncesItsWatchesOnce) {
  b.Get("C").Watched = true;
  TreeViewState view(TreeTarget::Tree1);
  view.Build(b.Get("G"), false, {});
  // Tree1 messages end "in Tree." where Tree2 messages say "in Tree 2.".
  const std::vector<std::string> twice(2, "Watch Found: C Test (C) was found in Tree.");
  EXPECT_EQ(view.TakeBuildAlerts(false), twice);
  // Taking the alerts empties them until the next Build.
  EXPECT_TRUE(view.TakeBuildAlerts(false).empty());
  view.Build(b.Get("A"), false, {});
  // Built from A, C is reached only through A2, so there is one alert.
  EXPECT_EQ(view.TakeBuildAlerts(false), std::vector<std::string>{twice.front()});
  view.Build(b.Get("G"), false, {});
  // Clear right after a build discards the alerts that build queued.
  view.Clear();
  EXPECT_TRUE(view.TakeBuildAlerts(false).empty());
}

TEST_F(TreeViewStateTest, BranchIsTheWholeTreeOfThePersonNotTheShownNodes) {
  auto ids = [](const BranchWork& work) {
    std::vector<std::string> list;
    for (const JInd* person : work.People)
      list.push_back(person->ID.str());
    return list;
  };
  BranchRequest copy;
  copy.Command = BranchCommand::Copy;
  // A1 has no family of her own, so the copy holds her alone. Copy fills only the text and leaves
  // People empty.
  EXPECT_EQ(CollectBranch(b.Get("A1"), copy).Copied, "A1 Test (A1)\n");
  EXPECT_TRUE(CollectBranch(b.Get("A1"), copy).People.empty());
  copy.Pedigree = true;
  copy.Names = SurnameCase::Upper;
  // The pedigree copy walks ancestors depth first, the father's line before the mother's: A, then
  // G and GW, then AW.
  EXPECT_EQ(CollectBranch(b.Get("A1"), copy).Copied,
            "A1 TEST (A1)\nA TEST (A)\nG TEST (G)\nGW TEST (GW)\nAW TEST (AW)\n");

  // Each person's spouses follow him; C, a child of both cousins' lines,
  // is in the branch of B through B1.
  BranchRequest tag;
  tag.Command = BranchCommand::TagSpouses;
  // Each person is followed by spouses: B by BH, B1 by A2, then their child C.
  EXPECT_EQ(ids(CollectBranch(b.Get("B"), tag)),
            (std::vector<std::string>{"B", "BH", "B1", "A2", "C"}));
  tag.Command = BranchCommand::UnTag;
  // UnTag leaves the spouses out, so only B and her descendants remain.
  EXPECT_EQ(ids(CollectBranch(b.Get("B"), tag)), (std::vector<std::string>{"B", "B1", "C"}));

  BranchRequest colour;
  colour.Command = BranchCommand::Color;
  colour.ColorCode = 3;
  // A limit of 2 keeps A and its children and cuts C, one level further down.
  colour.Limits.MaxTreeDepth = 2;
  // C is below the depth limit.
  EXPECT_EQ(ids(CollectBranch(b.Get("A"), colour)), (std::vector<std::string>{"A", "A1", "A2"}));
  // Collecting only lists people; their tags and colour codes stay unchanged.
  for (const char* id : {"A", "A1", "B"})
    EXPECT_FALSE(b.Get(id).Tagged || b.Get(id).ColorCode != 0) << "collecting marks nobody";
}

TEST_F(TreeViewStateTest, HiliteFindsEveryNodeOrSaysWhy) {
  TreeViewState view(TreeTarget::Tree1);
  // An empty tree gives the target's own warning before any ID lookup.
  EXPECT_EQ(view.FindForHilite(b.model, "C").Warning, "The Tree is empty.");
  view.Build(b.Get("G"), false, {});
  // The ID match ignores case, and every node of C is returned.
  EXPECT_EQ(view.FindForHilite(b.model, "c").Nodes, (std::vector<int>{4, 7}));
  // A known person missing from the tree gets a warning; an unknown ID gets neither nodes nor a
  // warning.
  EXPECT_EQ(view.FindForHilite(b.model, "P").Warning, "P is not in the tree.");
  const auto nobody = view.FindForHilite(b.model, "NOBODY");
  EXPECT_TRUE(nobody.Nodes.empty() && nobody.Warning.empty());

  TreeViewState tree2(TreeTarget::Tree2);
  EXPECT_EQ(tree2.FindForHilite(b.model, "C").Warning, "Tree 2 is empty.");
  tree2.Build(b.Get("P"), false, {});
  // Tree2's missing-person message uses a lowercase "tree 2".
  EXPECT_EQ(tree2.FindForHilite(b.model, "G").Warning, "G is not in tree 2.");

  b.Get("B1").InResults = true;
  // InResults is set after Build and B1's node 6 is still returned, so ResultNodes reads the flag
  // at the time of the call.
  EXPECT_EQ(view.ResultNodes(), (std::vector<int>{6}));
}

} // namespace
} // namespace kx
