// The data check over every corpus file that loads: no crash, no hang (the
// sanitizer builds run it too), each person entered once by the loop walk,
// and every row naming a person or family of the file. Skipped when the
// corpus is absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "checks/DataCheck.h"
#include "gedcom/LoadPipeline.h"
#include "model/ReferenceTables.h"
#include "services/base/Settings.h"
#include "tests/support/CorpusFolder.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

TEST(CheckCorpusTest, EveryLoadableFileIsCheckedWithinItsBounds) {
  const fs::path corpus = CorpusFolder();
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(corpus))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  BuildReferenceTables();
  RecordingFrontEnd frontEnd;
  TempDir dir;
  DebugLog log;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini", log};
  int checked = 0;
  long long rows = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    auto pipeline = std::make_unique<LoadPipeline>(frontEnd, settings, log);
    if (!pipeline->LoadFile(file.string())) continue;
    pipeline->WaitForBackgroundThreads();
    const Model& model = pipeline->GetModel();
    const CheckReport report = RunDataCheck(model, CheckOptions());
    EXPECT_LE(report.LoopVisits, model.Individuals.Count());
    for (const CheckProblem& p : report.Problems) {
      if (p.Family)
        EXPECT_EQ(model.Families.ItemOf(p.Family->ID.view()), p.Family);
      else
        ASSERT_NE(p.Person, nullptr);
    }
    rows += static_cast<long long>(report.Problems.size());
    ++checked;
    frontEnd.messages.clear();
    frontEnd.statuses.clear();
  }
  EXPECT_GT(checked, 0);
  RecordProperty("rows", static_cast<int>(rows));
}

} // namespace
} // namespace kx::test
