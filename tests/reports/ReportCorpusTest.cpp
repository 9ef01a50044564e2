// Every report kind for every corpus file that loads, for two people chosen
// by rule (the first person with a family, the root of the longest tree):
// each file must pass the strict RTF reader and show the printed people's
// names. Skipped when the corpus is absent.
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "model/Model.h"
#include "reports/AhnentafelReport.h"
#include "reports/FamilyGroupSheet.h"
#include "reports/IndividualReport.h"
#include "reports/ListReport.h"
#include "reports/RegisterReport.h"
#include "reports/RtfText.h"
#include "reports/TreeReport.h"
#include "tests/reports/ReportFixture.h"
#include "tests/reports/RtfTokenizer.h"
#include "trees/BuildDescendantList.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

// Beside the project (../shared), or beside the folder of work trees that
// holds this copy of it.
fs::path CorpusFolder() {
  for (const char* up : {"..", "../.."}) {
    const fs::path folder = fs::path(KINVEX_SOURCE_DIR) / up / "shared" / "corpus" / "files";
    if (fs::is_directory(folder)) return folder;
  }
  return fs::path(KINVEX_SOURCE_DIR) / ".." / "shared" / "corpus" / "files";
}

class ReportCorpusTest : public ReportFixture {
protected:
  void SetUp() override {}
};

const JInd* FirstWithFamily(const Model& model) {
  for (int i = 1; i < model.Individuals.Count(); ++i)
    if (const JInd* p = model.Individuals.Item(i); p && p->SpouseFamiliesCount() > 0) return p;
  return nullptr;
}

const JInd* RootOfLongestTree(const Model& model) {
  const JInd* best = nullptr;
  for (int i = 1; i < model.Individuals.Count(); ++i) {
    const JInd* p = model.Individuals.Item(i);
    if (p && p->TreeDepth > 0 && (!best || p->TreeDepth > best->TreeDepth)) best = p;
  }
  return best;
}

// The name as the reader decodes it from the report's own escaping.
std::string Decoded(const RtfText& rtf, std::string_view text) {
  return CheckRtf("{\\rtf1 " + rtf.Escape(text) + "}").text.substr(1);
}

TEST_F(ReportCorpusTest, EveryKindForEveryFileReadsAsSoundRtf) {
  const fs::path corpus = CorpusFolder();
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(corpus))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  // Every report is synced to disk; a memory folder keeps the test to its
  // CPU time where there is one.
  fs::path out = dir.path();
  if (fs::is_directory("/dev/shm")) {
    out = fs::path("/dev/shm") / ("kinvex-reports-" + std::to_string(::getpid()));
    fs::create_directories(out);
  }
  int loaded = 0, reports = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    session.CloseGedcomFile();
    gedcom = file.string();
    if (!session.OpenGedcomFile(gedcom)) continue;
    session.WaitForBackgroundThreads();
    ++loaded;
    Model& model = session.GetModel();
    ReportContext context = Context();
    context.outFolder = out;
    const RtfText rtf(context.characterSet);
    const auto check = [&](const ReportOutcome& outcome, const JInd* printed) {
      ASSERT_EQ(outcome.status, ReportStatus::Written) << outcome.message;
      ++reports;
      const RtfCheck result = CheckRtf(TempDir::read(outcome.file));
      EXPECT_EQ(result.fault, "") << outcome.file;
      if (printed && !printed->GivenName.empty()) {
        EXPECT_NE(result.text.find(Decoded(rtf, printed->GivenName)), std::string::npos)
            << outcome.file << ": " << printed->ID.str();
      }
      fs::remove(outcome.file);
    };
    check(BlankFamilyGroupSheet(context), nullptr);
    check(ListReport(context, ListKind::Name), FirstWithFamily(model));
    for (const JInd* person : {FirstWithFamily(model), RootOfLongestTree(model)}) {
      if (!person) continue;
      const_cast<JInd*>(person)->Tagged = true;
      const_cast<JInd*>(person)->InPartial = true;
      const_cast<JInd*>(person)->InResults = true;
      // A first family that is not in the file (a broken pointer) is refused.
      if (model.Families.ItemOf(person->SpouseFamilies().Strings(0)))
        check(FamilyGroupSheet(context, *person, 0), person);
      check(IndividualReport(context, *person), person);
      check(AhnentafelReport(context, *person), person);
      check(RegisterReport(context, *person), person);
      TreeList list(TreeTarget::Tree1);
      BuildDescendantList(*const_cast<JInd*>(person), list, {});
      check(TreeReport(context, list, false), person);
      for (ListKind kind : {ListKind::Tag, ListKind::Partial, ListKind::Results})
        check(ListReport(context, kind, std::string()), person);
    }
  }
  if (out != dir.path()) fs::remove_all(out);
  RecordProperty("files", loaded);
  RecordProperty("reports", reports);
  EXPECT_GT(loaded, 0);
}

} // namespace
} // namespace kx::test
