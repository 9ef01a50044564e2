// The data check's rows in the results view: a row per problem with the
// person's name, the ID, the rule and the facts; the commands that act on
// rows cope with a family that has nobody to show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "checks/DataCheck.h"
#include "gedcom/LoadPipeline.h"
#include "model/ReferenceTables.h"
#include "search/find/ResultsState.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx::test {
namespace {

class CheckResultsTest : public ::testing::Test {
protected:
  CheckResultsTest() {
    BuildReferenceTables();
    const std::string file = std::string(KINVEX_TEST_DATA) + "/checks/mistakes.ged";
    if (!pipeline->LoadFile(file)) ADD_FAILURE() << "cannot load " << file;
    pipeline->WaitForBackgroundThreads();
    report = RunDataCheck(pipeline->GetModel(), CheckOptions());
    results.SetCheckProblems(report.Problems);
    results.SetResultKind(ResultKind::CHECK);
    results.DisplaySR();
  }
  ~CheckResultsTest() override { results.Clear(); }

  int RowOf(std::string_view id, std::string_view rule) {
    for (int row = 0; row < results.RowCount(); ++row)
      if (results.CellText(row, 3) == id && results.CellText(row, 4) == rule) return row;
    return -1;
  }

  RecordingFrontEnd frontEnd;
  TempDir dir;
  DebugLog log;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini", log};
  std::unique_ptr<LoadPipeline> pipeline = std::make_unique<LoadPipeline>(frontEnd, settings, log);
  ResultsState results{pipeline->GetModel(), settings, frontEnd, log};
  CheckReport report;
};

TEST_F(CheckResultsTest, RowsShowNameIdRuleAndFacts) {
  ASSERT_EQ(results.RowCount(), static_cast<int>(report.Problems.size()));
  EXPECT_EQ(results.Message(), std::to_string(report.Problems.size()) + " records found.");
  const int row = RowOf("I1", "Born after death");
  ASSERT_GE(row, 0);
  EXPECT_EQ(results.RowCells(row),
            (std::vector<std::string>{"", "Order", "Ada", "I1", "Born after death",
                                      "birth 1900; death 1899"}));
  EXPECT_EQ(results.PersonAt(row)->ID, "I1");
  // A family row shows the spouse concerned and names the family.
  const int family = RowOf("F7", "Married young");
  ASSERT_GE(family, 0);
  EXPECT_EQ(results.PersonAt(family)->ID, "I26");
  EXPECT_FALSE(results.RowsAreText());
}

TEST_F(CheckResultsTest, AFamilyWithNobodyHasNoPersonAndBreaksNothing) {
  const int row = RowOf("F18", "Family without members");
  ASSERT_GE(row, 0);
  EXPECT_EQ(results.PersonAt(row), nullptr);
  EXPECT_EQ(results.ImageOf(row), RowImage::None);
  EXPECT_EQ(results.LocateNext("Order", "", false, 0).Row, RowOf("I1", "Born after death"));
  EXPECT_EQ(results.LocateNext("Nobody", "", false, 0).Row, -1);
  const int before = results.RowCount();
  EXPECT_EQ(results.RemoveFromList({row}), 1);
  EXPECT_EQ(results.RowCount(), before - 1);
  EXPECT_EQ(RowOf("F18", "Family without members"), -1);
}

TEST_F(CheckResultsTest, SortsByItsColumnsAndFilters) {
  EXPECT_FALSE(results.SortByColumn(0));
  ASSERT_TRUE(results.SortByColumn(3)); // the ID as a number: F is 70, I 73
  EXPECT_EQ(results.CellText(0, 3), "F1");
  ASSERT_TRUE(results.SortByColumn(3));
  EXPECT_EQ(results.CellText(0, 3), "I74");
  results.SetFilterText(4, "Likely duplicate");
  results.ApplyFilterRow();
  EXPECT_EQ(results.RowCount(), 2);
  // Another list and back: the person columns come back, then these.
  results.SetResultKind(ResultKind::ALL);
  results.DisplaySR();
  EXPECT_EQ(results.Columns()[4].Caption, "Birth Year");
  results.SetResultKind(ResultKind::CHECK);
  results.DisplaySR();
  EXPECT_EQ(results.Columns()[4].Caption, "Rule");
}

} // namespace
} // namespace kx::test
