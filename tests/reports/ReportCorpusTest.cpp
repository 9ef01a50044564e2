// Every report kind for every corpus file that loads, for two people chosen
// by rule (the first person with a family, the root of the longest tree),
// in every way the register prints sources (footnotes, endnotes, none) and
// with the notes, sources and to-dos of every report on: each file must
// pass the strict RTF reader, hold nothing but printable ASCII and line
// ends (no byte of the data and no footnote mark leaks through), and show
// the printed people's names. control.ged, whose names, places, notes and
// titles hold the bytes 1, 2, 254 and 255, runs first and also without the
// corpus. The whole test runs under a memory bound, so that a report that
// runs away with memory fails quickly instead of swapping the machine.
#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

#include "model/Model.h"
#include "reports/AhnentafelReport.h"
#include "reports/FamilyGroupSheet.h"
#include "reports/IndividualReport.h"
#include "reports/ListReport.h"
#include "reports/RegisterReport.h"
#include "reports/RtfText.h"
#include "reports/TreeReport.h"
#include "tests/reports/AddressSpaceLimit.h"
#include "tests/reports/ReportFixture.h"
#include "tests/reports/RtfTokenizer.h"
#include "tests/support/CorpusFolder.h"
#include "trees/BuildDescendantList.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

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

// The first byte that is neither printable ASCII nor CR or LF, or -1.
long FirstStrayByte(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c < 32 && c != '\r' && c != '\n') || c > 126) return static_cast<long>(i);
  }
  return -1;
}

constexpr int kTreeEntries = 100000;

// The settings of one pass: how the register prints its sources, whether
// every report prints its notes, sources and to-dos, and whether the
// register prints IDs (without them a name can end with its footnote).
struct Pass {
  const char* name;
  const char* registerSources; // "RptRegPrtSrc"; nullptr: not set (none)
  bool notes;
  bool ids;
};

constexpr Pass kPasses[] = {
    {"defaults", nullptr, false, false},
    {"footnotes", "0", true, false},
    {"endnotes, combined", "1", true, true},
    {"no sources", "2", true, true},
};

void Apply(Settings& settings, const Pass& pass) {
  if (pass.registerSources) settings.SetSetting("RptRegPrtSrc", pass.registerSources);
  for (const char* key :
       {"RptRegNotes", "RptRegNoIssueNotes", "RptRegBullet", "RptRegDetail", "RptFGSSources",
        "RptFGSNotes", "RptFGSToDoChil", "RptFGSToDoPar", "RptNLNotes", "RptNLSources",
        "RptNLToDos", "RptNLUserCmts", "RptNLCkBox", "RptTafDetail"})
    settings.SetBool(key, pass.notes);
  settings.SetBool("RptRegPrtID", pass.ids);
  settings.SetBool("RptRegConsecFtN", pass.registerSources && pass.registerSources[0] == '1');
}

TEST_F(ReportCorpusTest, EveryKindForEveryFileReadsAsSoundRtf) {
  // Room for the sanitizers' quarantine and shadow; a runaway fails within seconds.
  const AddressSpaceLimit memory(rlim_t(2) << 30);
  std::vector<fs::path> files{kReportData + "control.ged"};
  const fs::path corpus = CorpusFolder();
  if (fs::is_directory(corpus)) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(corpus))
      if (entry.is_regular_file()) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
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
    for (const Pass& pass : kPasses) {
      SCOPED_TRACE(pass.name);
      Apply(settings, pass);
      const auto check = [&](const ReportOutcome& outcome, const JInd* printed) {
        ASSERT_EQ(outcome.status, ReportStatus::Written) << outcome.message;
        ++reports;
        const std::string text = TempDir::read(outcome.file);
        EXPECT_EQ(FirstStrayByte(text), -1) << outcome.file;
        const RtfCheck result = CheckRtf(text);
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
        // Queen.ged's longest tree has about two million paths: the tree
        // builder's own bound is tested with the trees; here it stops
        // sooner and the report prints the cut.
        TreeList list(TreeTarget::Tree1);
        TreeBuildOptions options;
        options.MaxEntries = kTreeEntries;
        BuildDescendantList(*const_cast<JInd*>(person), list, options);
        check(TreeReport(context, list, false), person);
        for (ListKind kind : {ListKind::Tag, ListKind::Partial, ListKind::Results})
          check(ListReport(context, kind, std::string()), person);
      }
    }
  }
  if (out != dir.path()) fs::remove_all(out);
  RecordProperty("files", loaded);
  RecordProperty("reports", reports);
  EXPECT_GT(loaded, 0);
}

} // namespace
} // namespace kx::test
