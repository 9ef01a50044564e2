// Every report kind and its main options on the fixture, compared byte for
// byte with the files in tests/data/reports/golden (KINVEX_UPDATE_GOLDEN=1
// rewrites them), and each checked with the strict RTF reader.
#include <cstdlib>
#include <functional>
#include <vector>

#include "model/Model.h"
#include "reports/AhnentafelReport.h"
#include "reports/FamilyGroupSheet.h"
#include "reports/IndividualReport.h"
#include "reports/ListReport.h"
#include "reports/RegisterReport.h"
#include "reports/TreeReport.h"
#include "services/base/SafeFile.h"
#include "tests/reports/ReportFixture.h"
#include "tests/reports/RtfTokenizer.h"
#include "trees/BuildDescendantList.h"

namespace kx::test {
namespace {

// One golden case: the file name under golden/, the settings written before the run, and the call
// that makes the report, given the fixture so it can look people up and mark them.
struct GoldenCase {
  const char* golden;
  std::vector<std::pair<const char*, const char*>> settings;
  std::function<ReportOutcome(ReportFixture&, const ReportContext&)> run;
};

class ReportGoldenTest : public ReportFixture {
protected:
  // Runs one case on the fixture as it stands, since the caller clears settings and marks first;
  // the report must be written and read as sound RTF before its bytes are compared.
  void Check(const GoldenCase& c) {
    SCOPED_TRACE(c.golden);
    for (const auto& [key, value] : c.settings)
      settings.SetSetting(key, value);
    const ReportOutcome outcome = c.run(*this, Context());
    ASSERT_EQ(outcome.status, ReportStatus::Written) << outcome.message;
    const std::string written = TempDir::read(outcome.file);
    EXPECT_EQ(CheckRtf(written).fault, "");
    const std::string golden = kReportData + "golden/" + c.golden;
    // Only whether the variable is set counts, whatever its value; the file is rewritten before
    // the comparison, so an update run still checks that it reads back equal.
    if (std::getenv("KINVEX_UPDATE_GOLDEN")) {
      ASSERT_EQ(WriteFileSafely(golden, written), 0);
    }
    EXPECT_EQ(written, TempDir::read(golden));
  }
};

// Builds Tree1 from the given ID, as ancestors when pedigree is set and as descendants otherwise,
// and prints it with the same flag.
ReportOutcome Tree(const ReportContext& context, const char* id, bool pedigree) {
  TreeList list(TreeTarget::Tree1);
  TreeBuildOptions options;
  options.Pedigree = pedigree;
  BuildDescendantList(context.model, id, list, options);
  return TreeReport(context, list, pedigree);
}

const std::vector<GoldenCase>& Cases() {
  using F = ReportFixture;
  using C = const ReportContext&;
  // Built once on first use; no lambda captures anything, so the cases work with whichever fixture
  // is passed in.
  static const std::vector<GoldenCase> cases = {
      {"fgs.RTF", {}, [](F& f, C c) { return FamilyGroupSheet(c, f.Person("I1"), 0); }},
      {"fgs_options.RTF",
       {{"RptFGSSources", "-1"},
        {"RptFGSNotes", "-1"},
        {"RptFGSToDoPar", "-1"},
        {"RptFGSToDoChil", "-1"},
        {"UpperRpt", "-1"}},
       [](F& f, C c) { return FamilyGroupSheet(c, f.Person("I1"), 0); }},
      {"fgs_32children.RTF", {}, [](F& f, C c) { return FamilyGroupSheet(c, f.Person("I1"), 1); }},
      {"blank_fgs.RTF", {}, [](F&, C c) { return BlankFamilyGroupSheet(c); }},
      {"individual.RTF", {}, [](F& f, C c) { return IndividualReport(c, f.Person("I1")); }},
      {"tree_descendants.RTF", {}, [](F&, C c) { return Tree(c, "I9", false); }},
      {"tree_ancestors.RTF", {}, [](F&, C c) { return Tree(c, "I13", true); }},
      {"ahnentafel.RTF", {}, [](F& f, C c) { return AhnentafelReport(c, f.Person("I13")); }},
      {"ahnentafel_options.RTF",
       {{"RptTafDetail", "-1"},
        {"RptTafColor", "-1"},
        {"RptTafSymbol", "-1"},
        {"RptTafPGFColor", "1"},
        {"RptTafMGMColor", "4"},
        {"RptTafPGMSymbol", "{B}"}},
       [](F& f, C c) { return AhnentafelReport(c, f.Person("I13")); }},
      {"ahnentafel_loop.RTF", {}, [](F& f, C c) { return AhnentafelReport(c, f.Person("I7")); }},
      {"names.RTF", {}, [](F&, C c) { return ListReport(c, ListKind::Name); }},
      {"names_options.RTF",
       {{"RptNLNotes", "-1"},
        {"RptNLSources", "-1"},
        {"RptNLToDos", "-1"},
        {"RptNLUserCmts", "-1"},
        {"RptNLBlank", "-1"},
        {"RptNLCkBox", "-1"}},
       [](F&, C c) { return ListReport(c, ListKind::Name); }},
      {"tags.RTF",
       {},
       [](F& f, C c) {
         // Marks are set inside the call, after the test loop has cleared every mark, so they hold
         // for this case only.
         f.Person("I3").Tagged = f.Person("I4").Tagged = true;
         return ListReport(c, ListKind::Tag, std::string("Tagged {for} C:\\Family"));
       }},
      {"partial.RTF",
       {},
       [](F& f, C c) {
         f.Person("I5").InPartial = true;
         return ListReport(c, ListKind::Partial, std::string());
       }},
      {"results.RTF",
       {},
       [](F& f, C c) {
         f.Person("I1").InResults = true;
         return ListReport(c, ListKind::Results, std::string("Found"));
       }},
      {"register.RTF", {}, [](F& f, C c) { return RegisterReport(c, f.Person("I9")); }},
      {"register_notes_footnotes.RTF",
       {{"RptRegNotes", "-1"},
        {"RptRegNoIssueNotes", "-1"},
        {"RptRegPrtSrc", "0"},
        {"RptRegPrtID", "-1"},
        {"RptRegBullet", "-1"},
        {"RptRegDetail", "-1"}},
       [](F& f, C c) { return RegisterReport(c, f.Person("I9")); }},
      {"register_endnotes_combined.RTF",
       {{"RptRegPrtSrc", "1"},
        {"RptRegConsecFtN", "-1"},
        {"RptRegSmallCaps", "0"},
        {"RptRegLineage", "0"},
        {"RptRegGen", "2"},
        {"UpperRpt", "-1"}},
       [](F& f, C c) { return RegisterReport(c, f.Person("I9")); }},
  };
  return cases;
}

TEST_F(ReportGoldenTest, EveryKindMatchesItsGoldenFile) {
  // To-dos and a comment live in the marker state file; set them here.
  Model& model = session.GetModel();
  // Each to-do is allocated and handed to the model's list under its person's ID, and stays for
  // every case.
  const auto todo = [&](const char* id, const char* text, bool done) {
    auto* item = new TToDoItem;
    item->PersonID = id;
    item->Text = text;
    item->Done = done;
    model.ToDoItems.AddItem(id, item);
  };
  todo("I1", "Find the {ship} list", false);
  todo("I1", "Done already", true);
  todo("I100", "Baptism record?", false);
  Person("I1").UserComment = "Check C:\\census";
  for (const GoldenCase& c : Cases()) {
    // Every case starts from cleared settings and with no one tagged, partial or in results, so
    // its output depends only on its own settings and marks plus the to-dos and the comment set
    // above.
    settings.SettingsLines.clear();
    for (int i = 0; i < model.Individuals.Count(); ++i) {
      JInd* p = model.Individuals.Item(i);
      p->Tagged = p->InPartial = p->InResults = false;
    }
    Check(c);
  }
}

} // namespace
} // namespace kx::test
