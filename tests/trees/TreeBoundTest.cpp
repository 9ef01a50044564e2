// The size bound of tree lists: where cousins married a tree has one entry
// per path, and the builders must stop before memory runs out.

#include "trees/BuildDescendantList.h"
#include "trees/TreeEntryBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/RecordingFrontEnd.h"
#include "tests/trees/CollapsedPedigree.h"

namespace kx {
namespace {

using test::FamilyBuilder;

// Negative bytes map to MaxTreeEntries, zero or under 1 KiB to 1, and 512 MiB (536870912 bytes) to
// 524288, one entry per 1024 bytes; 64 GiB is capped at MaxTreeEntries.
TEST(TreeEntryBoundTest, FollowsAvailableMemoryUpToTwoMillion) {
  struct Case {
    long long bytes;
    int bound;
  };
  for (const Case& c : std::vector<Case>{{-1, MaxTreeEntries},
                                         {0, 1},
                                         {1023, 1},
                                         {512LL << 20, 524288},
                                         {64LL << 30, MaxTreeEntries}})
    EXPECT_EQ(TreeEntryBoundFor(c.bytes), c.bound) << c.bytes << " bytes";
  // Only the MemAvailable line counts, read in kB: 2048 kB gives 2097152 bytes.
  EXPECT_EQ(AvailableBytesOf("MemTotal:  4096 kB\nMemFree: 5 kB\nMemAvailable:   2048 kB\n"),
            2048 * 1024);
  // A key that merely ends in MemAvailable, or a value that is not a number, gives -1.
  EXPECT_EQ(AvailableBytesOf("MemTotal:  4096 kB\nXMemAvailable: 5 kB\n"), -1);
  EXPECT_EQ(AvailableBytesOf("MemAvailable: none\n"), -1);
  // The default depends on the machine running the test, so only its range is checked.
  const int now = DefaultTreeEntryBound();
  EXPECT_GE(now, 1);
  EXPECT_LE(now, MaxTreeEntries);
}

// One "level ID" string per entry, so two lists compare entry by entry in order.
std::vector<std::string> Rendered(const TreeList& list) {
  std::vector<std::string> lines;
  for (const JTreeInfo& entry : list.Entries())
    lines.push_back(std::to_string(entry.Level) + " " + entry.Person->ID.str());
  return lines;
}

// Builds the whole list once without a bound, then with bounds 255, 254 and 1. A cut list must be
// the start of the whole list, and the message is sent once, only when something was cut. A bound
// equal to the count is not a cut.
TEST(TreeCutTest, ListUpToTheCutIsTheStartOfTheWholeList) {
  FamilyBuilder b;
  test::AddCollapsedPedigree(b, 8); // 255 entries each way
  for (const bool pedigree : {true, false}) {
    // The two ends of the collapsed pedigree: B1 at the bottom for ancestors, B8 at the top for
    // descendants.
    JInd& root = b.Get(pedigree ? "B1" : "B8");
    TreeBuildOptions options;
    options.Pedigree = pedigree;
    TreeList whole(TreeTarget::Tree1);
    BuildDescendantList(root, whole, options);
    ASSERT_EQ(whole.Count(), 255);
    ASSERT_FALSE(whole.Cut());
    struct Case {
      int bound;
      int count;
      bool cut;
    };
    for (const Case& c : std::vector<Case>{{255, 255, false}, {254, 254, true}, {1, 1, true}}) {
      // A new front end for each case, so it records only the messages of this build.
      test::RecordingFrontEnd frontEnd;
      options.MaxEntries = c.bound;
      options.Messages = &frontEnd;
      TreeList list(TreeTarget::Tree1);
      BuildDescendantList(root, list, options);
      EXPECT_EQ(list.Count(), c.count) << c.bound;
      EXPECT_EQ(list.Cut(), c.cut) << c.bound;
      const std::vector<std::string> all = Rendered(whole);
      EXPECT_EQ(Rendered(list), std::vector<std::string>(all.begin(), all.begin() + c.count));
      const std::vector<std::string> said =
          c.cut ? std::vector<std::string>{TreeCutMessage(c.bound)} : std::vector<std::string>{};
      EXPECT_EQ(frontEnd.messages, said) << c.bound;
    }
    // Freeing also clears the cut flag and the shape's root.
    FreeTreeList(whole);
    EXPECT_FALSE(whole.Cut());
    EXPECT_EQ(whole.Shape().Root, nullptr);
  }
  EXPECT_EQ(TreeCutMessage(1000), "The tree has more than 1000 entries; it was cut at that size.");
}

// 41 generations of brother-and-sister marriages: 2^41 - 1 entries each
// way, so without the bound both builds run until memory is gone.
TEST(TreeCutTest, FortyOneCollapsedGenerationsAreCutOnceWithTheMessage) {
  FamilyBuilder b;
  test::AddCollapsedPedigree(b, 41);
  for (const bool pedigree : {true, false}) {
    test::RecordingFrontEnd frontEnd;
    TreeBuildOptions options;
    options.Pedigree = pedigree;
    // The bound is far below the 2^41 - 1 entries of the whole tree, so this build must be cut.
    options.MaxEntries = 100000;
    options.Messages = &frontEnd;
    TreeList list(TreeTarget::Tree1);
    const int deepest = BuildDescendantList(b.Get(pedigree ? "B1" : "B41"), list, options);
    EXPECT_EQ(list.Count(), 100000);
    EXPECT_TRUE(list.Cut());
    EXPECT_EQ(frontEnd.messages,
              std::vector<std::string>{
                  "The tree has more than 100000 entries; it was cut at that size."});
    // The first line runs straight to the far end of the tree.
    EXPECT_EQ(deepest, 40);
    // Entries 0 to 40 are the first line, one person per generation, ending at the far end of the
    // pedigree.
    EXPECT_EQ(list.Entry(40).Person->ID.str(), pedigree ? "B41" : "B1");
    EXPECT_EQ(list.Shape().Kind, pedigree ? TreeKind::Pedigree : TreeKind::Descendants);
  }
}

} // namespace
} // namespace kx
