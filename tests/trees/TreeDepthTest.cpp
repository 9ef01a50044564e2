#include "trees/TreeDepth.h"
#include "trees/TreeDepthIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/SurnameForDisplay.h"
#include "tests/trees/FamilyBuilder.h"

namespace kx {
namespace {

using test::FamilyBuilder;

// TreeDepth, checked against the statistics thread's TreeDepthIndex, which
// must give the same result and message.
int Depth(FamilyBuilder& b, const JInd* person, std::string* message) {
  const int depth = TreeDepth(person, message);
  if (person) {
    TreeDepthIndex index(b.model);
    std::string indexMessage = message ? *message : std::string();
    EXPECT_EQ(index.TreeDepth(b.model.Individuals.IndexOf(person->ID), &indexMessage), depth);
    if (message) {
      EXPECT_EQ(indexMessage, *message);
    }
  }
  return depth;
}

// A chain of generations below P: the person at generation g is "G<g>".
std::vector<JInd*> Chain(FamilyBuilder& b, JInd& top, int generations) {
  std::vector<JInd*> chain{&top};
  for (int g = 1; g <= generations; ++g) {
    JInd& child = b.Person("G" + std::to_string(g), "Gen", "Chain");
    b.Family("FG" + std::to_string(g), chain.back(), nullptr, {&child});
    chain.push_back(&child);
  }
  return chain;
}

TEST(TreeDepthTest, CountsDescendantGenerations) {
  FamilyBuilder b;
  JInd& top = b.Person("P", "Pat", "Top");
  const std::vector<JInd*> chain = Chain(b, top, 3);
  // A second branch one generation shorter changes nothing.
  JInd& other = b.Person("O", "Other", "Top");
  b.Family("FO", &top, nullptr, {&other});
  struct Case {
    const JInd* person;
    int depth;
  };
  for (const Case& c : std::vector<Case>{{&top, 3},
                                         {chain[1], 2},
                                         {chain[3], 0},
                                         {nullptr, 0},
                                         {b.model.PlaceholderPerson(), 0}}) {
    std::string message = "untouched";
    EXPECT_EQ(Depth(b, c.person, &message), c.depth) << (c.person ? c.person->ID.str() : "null");
    EXPECT_EQ(message, "untouched");
  }
}

TEST(TreeDepthTest, TwoPeopleWhoAreEachOthersChildAreALoop) {
  FamilyBuilder b;
  JInd& a = b.Person("A", "Al", "Loop");
  JInd& c = b.Person("B", "Bo", "Loop");
  b.Family("F1", &a, nullptr, {&c});
  b.Family("F2", &c, nullptr, {&a});
  std::string message;
  EXPECT_EQ(Depth(b, &a, &message), TreeDepthLoop);
  // Levels 0 (B), 1 (A), ... 100 (B); A was the last one examined.
  const std::string head = "Probable Data Loop detected for descendants of A Al Loop. Check the "
                           "GEDCOM file and/or contact Kinvex support.  (Tree Depth for A).  "
                           "Traceback of last few levels of Individuals: \r\n"
                           "\r\n -> Level[0] has 1 items. -> Level[1] has 1 items.";
  EXPECT_EQ(message.substr(0, head.size()), head);
  const std::string tail = " -> Level[97] has 1 items. -> A {98} -> Level[98] has 1 items.\r\n"
                           " -> B {99} -> Level[99] has 1 items. -> A {100}"
                           " -> Level[100] has 1 items.";
  ASSERT_GE(message.size(), tail.size());
  EXPECT_EQ(message.substr(message.size() - tail.size()), tail);
}

TEST(TreeDepthTest, LoopMessageNamesTheLastPersonInIdOrderAsTheFileSpellsIt) {
  FamilyBuilder b;
  JInd& a = b.Person("A", "Al", "Loop");
  JInd& low = b.Person("b9", "Bee", "Low");
  JInd& m = b.Person("M", "Mo", "Mid");
  b.Family("F1", &a, nullptr, {&m, &low});
  b.Family("F2", &low, nullptr, {&a});
  b.Family("F3", &m, nullptr, {&a});
  std::string message;
  EXPECT_EQ(Depth(b, &low, &message), TreeDepthLoop);
  // Level 99 holds b9 and M, sorted by ID without regard to case.
  EXPECT_EQ(message.rfind("Probable Data Loop detected for descendants of M Mo Mid. ", 0), 0u)
      << message.substr(0, 80);
  EXPECT_NE(message.find("(Tree Depth for b9)."), std::string::npos);
  EXPECT_NE(message.find(" -> b9 {100} -> M {100} -> Level[100] has 1 items."), std::string::npos);
}

TEST(TreeDepthTest, GenerationOfMoreThan50000IsALoop) {
  FamilyBuilder b;
  JInd& top = b.Person("P", "Pat", "Top");
  JFam& family = b.Family("F", &top, nullptr);
  for (int i = 0; i < 50001; ++i)
    b.AddChild(family, b.Person("C" + std::to_string(i), "", ""));
  std::string message;
  EXPECT_EQ(Depth(b, &top, &message), TreeDepthLoop);
  EXPECT_EQ(message.rfind("Probable Data Loop detected for descendants of P Pat Top.", 0), 0u);
  EXPECT_NE(message.find("\r\n -> Level[0] has 50001 items."), std::string::npos);
}

TEST(TreeDepthTest, TraceNamesLargeFamiliesFromTheTwentiethGenerationOn) {
  FamilyBuilder b;
  JInd& top = b.Person("P", "Pat", "Top");
  const std::vector<JInd*> chain = Chain(b, top, 20);
  // G20 (level 19 of the walk) has 11 children; the last goes back to P.
  JFam& big = b.Family("FB", chain[20], nullptr);
  for (int i = 0; i < 10; ++i)
    b.AddChild(big, b.Person("K" + std::to_string(i), "", ""));
  big.Children().AddItem("P", &top);
  std::string message;
  EXPECT_EQ(Depth(b, &top, &message), TreeDepthLoop);
  EXPECT_NE(message.find(" -> G20 (pos 0 in level 19) has 11 children."), std::string::npos);
}

// The statistics thread asks one index for every person in turn, so depths
// kept from earlier people must give what a walk of each would: people
// below a loop, below a chain too deep, below a level too wide, and people
// who share descendants.
TEST(TreeDepthTest, OneIndexForEveryPersonGivesWhatEachWalkGives) {
  FamilyBuilder b;
  JInd& deep = b.Person("D", "Deep", "Top");
  const std::vector<JInd*> chain = Chain(b, deep, 102);
  JInd& share = b.Person("S", "Shares", "Chain");
  b.Family("FS", &share, nullptr, {chain[3]});
  JInd& wide = b.Person("W", "Wide", "Top");
  JInd& middle = b.Person("WM", "", "");
  b.Family("FW", &wide, nullptr, {&middle});
  JFam& many = b.Family("FM", &middle, nullptr);
  for (int i = 0; i < 50001; ++i)
    b.AddChild(many, b.Person("WC" + std::to_string(i), "", ""));
  JInd& a = b.Person("LA", "Al", "Loop");
  JInd& c = b.Person("LB", "Bo", "Loop");
  b.Family("FL1", &a, nullptr, {&c});
  b.Family("FL2", &c, nullptr, {&a});
  JInd& above = b.Person("LT", "Above", "Loop");
  b.Family("FL3", &above, nullptr, {&a, chain[100]});
  // A loop through a level wide enough to be put in order from marks
  // rather than sorted: the trace names its people in ID order.
  JInd& broad = b.Person("BL", "Broad", "Loop");
  JFam& broadKids = b.Family("FBL", &broad, nullptr);
  JInd* backToBroad = nullptr;
  for (int i = 0; i < 120; ++i) {
    JInd& kid = b.Person("BK" + std::to_string(i), "", "");
    b.AddChild(broadKids, kid);
    if (i == 7) backToBroad = &kid;
  }
  b.Family("FBK", backToBroad, nullptr, {&broad});
  // Two parents of one child of a collapsed line.
  JInd& p1 = b.Person("C1", "", "");
  JInd& p2 = b.Person("C2", "", "");
  b.Family("FC", &p1, &p2, {chain[99], chain[99]});

  const auto& people = b.model.Individuals;
  for (bool backwards : {false, true}) {
    TreeDepthIndex index(b.model);
    for (int n = 0; n < people.Count(); ++n) {
      const int i = backwards ? people.Count() - 1 - n : n;
      std::string walked;
      std::string kept;
      const int depth = TreeDepth(people.Item(i), &walked);
      EXPECT_EQ(index.TreeDepth(i, &kept), depth) << people.Item(i)->ID.str();
      EXPECT_EQ(kept, walked) << people.Item(i)->ID.str();
    }
  }
}

// Many roots above one long line: each root's depth comes from the line's
// kept depths, so the work grows with the people, not roots times line.
TEST(TreeDepthTest, RootsAboveOneLineCostTheirOwnChildrenOnly) {
  FamilyBuilder b;
  JInd& top = b.Person("P", "Pat", "Top");
  const std::vector<JInd*> chain = Chain(b, top, 90);
  constexpr int kRoots = 500;
  for (int r = 0; r < kRoots; ++r) {
    JInd& root = b.Person("R" + std::to_string(r), "", "");
    b.Family("FR" + std::to_string(r), &root, nullptr, {chain[1]});
  }
  TreeDepthIndex index(b.model);
  const auto& people = b.model.Individuals;
  for (int i = 0; i < people.Count(); ++i)
    if (people.Item(i)->ID.str().front() == 'R') {
      EXPECT_EQ(index.TreeDepth(i), 90);
    }
  // One look at every child entry of the line and of each root; a walk per
  // root would look at 89 entries for each of them.
  EXPECT_LE(index.ChildVisits(), static_cast<std::uint64_t>(kRoots + 100));
}

} // namespace
} // namespace kx
