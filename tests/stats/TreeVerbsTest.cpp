/*
 * Runs the cli verbs tree, relate and stats against a small Stone family and checks the exit code,
 * standard output and error text. The fixture builds G and W as parents of A and C, and A as the
 * mother of K with no husband. The Tree and Relate helpers capture the exit code and both streams.
 * The settings file lives in the fixture's temporary folder, so MaxTreeDepth can be changed for a
 * single test.
 */
#include "cli/TreeVerbs.h"

#include <gtest/gtest.h>

#include <sstream>

#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"
#include "tests/trees/FamilyBuilder.h"

namespace kx {
namespace {

using test::FamilyBuilder;

class TreeVerbsTest : public ::testing::Test {
protected:
  TreeVerbsTest() : settings_(frontEnd_, dir_.path() / "Kinvex.ini") {
    JInd& g = b_.Person("G", "Gary Lee", "Stone", 'M');
    JInd& w = b_.Person("W", "Wanda", "Stone", 'F');
    JInd& a = b_.Person("A", "Ann", "Stone", 'F');
    JInd& c = b_.Person("C", "Cy", "Stone", 'M');
    JInd& k = b_.Person("K", "Kim", "Stone", ' ');
    b_.Family("F1", &g, &w, {&a, &c});
    // With nullptr as husband, F2 gets the placeholder person, so K's pedigree shows no father.
    b_.Family("F2", nullptr, &a, {&k});
  }
  struct Result {
    int code;
    std::string out;
    std::string err;
  };
  Result Tree(const char* id, bool pedigree, int depth) {
    std::ostringstream out, err;
    const int code = RunTreeVerb(b_.model, settings_, id, pedigree, depth, out, err);
    return {code, out.str(), err.str()};
  }
  Result Relate(const char* first, const char* second) {
    std::ostringstream out, err;
    const int code = RunRelateVerb(b_.model, first, second, out, err);
    return {code, out.str(), err.str()};
  }

  // dir_ and frontEnd_ are declared before settings_, so they exist when the constructor passes
  // them to Settings. Reordering these members would break that.
  test::TempDir dir_;
  test::RecordingFrontEnd frontEnd_;
  Settings settings_;
  FamilyBuilder b_;
};

TEST_F(TreeVerbsTest, TreeListsOneEntryPerLine) {
  // The ID is matched without regard to case. Each line is level, ID and full name. Descendants
  // are listed depth-first in the order the children were given, so A's child K comes before C.
  const Result all = Tree("g", false, 0);
  EXPECT_EQ(all.code, 0);
  EXPECT_EQ(all.out, "0\tG\tGary Lee Stone\n1\tA\tAnn Stone\n2\tK\tKim Stone\n1\tC\tCy Stone\n");
  // Depth 2 keeps levels 0 and 1 only, so the depth counts the root's level too.
  EXPECT_EQ(Tree("G", false, 2).out, "0\tG\tGary Lee Stone\n1\tA\tAnn Stone\n1\tC\tCy Stone\n");
  // From K, the pedigree climbs to A and then to A's parents. Only one person shows at level 1
  // because F2 has no husband.
  EXPECT_EQ(Tree("K", true, 0).out, "0\tK\tKim Stone\n1\tA\tAnn Stone\n2\tG\tGary Lee Stone\n"
                                    "2\tW\tWanda Stone\n");
  settings_.SetSetting("MaxTreeDepth", "1");
  EXPECT_EQ(Tree("G", false, 0).out, "0\tG\tGary Lee Stone\n");
  // A depth of 0 falls back to MaxTreeDepth, while an explicit depth of 3 overrides the setting of
  // 1 and lists all four entries again.
  EXPECT_EQ(Tree("G", false, 3).out.size(), all.out.size()) << "--depth wins over the setting";
}

TEST_F(TreeVerbsTest, TreeOfNoPersonFails) {
  // "0" is the placeholder's ID and is refused like an unknown or empty ID, with nothing written
  // to standard output.
  for (const char* id : {"X", "0", ""}) {
    const Result result = Tree(id, false, 0);
    EXPECT_EQ(result.code, 1) << id;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "ID not found\n");
  }
}

TEST_F(TreeVerbsTest, RelateShowsTheMessageLineByLine) {
  // Lower-case "k" finds K. The relation message is printed with one part per line, with the
  // second person first.
  const Result result = Relate("G", "k");
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.out, "Kim Stone [K] is the\n-  Grandchild \nof Gary Lee Stone [G]\n");
  for (auto [first, second] : {std::pair{"G", "0"}, std::pair{"nobody", "K"}}) {
    const Result bad = Relate(first, second);
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "Please enter 2 valid ID numbers\n");
  }
}

TEST_F(TreeVerbsTest, StatsPrintsTheWindowTextWithoutMemory) {
  std::ostringstream out, err;
  // The path is cut to its file name, and the two year strings become the low and high years.
  // Lines end in a plain newline, with no memory block. K, made with sex ' ', is counted under
  // Unknown.
  EXPECT_EQ(RunStatsVerb(b_.model, frontEnd_, "/data/stone.ged", "1700", "1790", out, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(), "File name   :\tstone.ged\n"
                       "Created by  :\t\n"
                       "        on  :\t\n"
                       "\n"
                       "Individuals :\t5\n"
                       "   Males    :\t2\n"
                       "   Females  :\t2\n"
                       "   Unknown  :\t1\n"
                       "Families    :\t2\n"
                       "Roots       :\t2\n"
                       "Notes       :\t0\n"
                       "Sources     :\t0\n"
                       "\n"
                       "Tags set    :\t0\n"
                       "Watches set :\t0\n"
                       "Srch Results:\t0\n"
                       "\n"
                       "Low Year    :\t1700\n"
                       "High Year   :\t1790\n"
                       "\n"
                       "Tree Count  :\t0\n"
                       "Tree Depth  :\t0\n"
                       "Tree 2 Count:\t0\n"
                       "Tree 2 Depth:\t0\n"
                       "\n"
                       "See Surname Distribution and Find Roots for additional statistics.\n");
}

TEST_F(TreeVerbsTest, StatsOfALoopShowsTheMessageAndFails) {
  // G becomes a child of his own family F1, which closes a loop in the descendants.
  b_.AddChild(*b_.model.Families.ItemOf("F1"), b_.Get("G"));
  b_.Get("G").ParentFamilyID = "F1";
  b_.Get("G").ParentFamily = b_.model.Families.ItemOf("F1");
  // W is now the only root, and her descendants loop through G.
  std::ostringstream out, err;
  // The loop is reported through the front end's message box rather than the error stream, and the
  // verb returns 1 with nothing printed.
  EXPECT_EQ(RunStatsVerb(b_.model, frontEnd_, "stone.ged", "", "", out, err), 1);
  EXPECT_EQ(out.str(), "");
  ASSERT_EQ(frontEnd_.messages.size(), 1u);
  EXPECT_EQ(frontEnd_.messages[0].rfind("Probable Data Loop detected for descendants of ", 0), 0u);
}

} // namespace
} // namespace kx
