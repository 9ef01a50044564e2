/*
 * Tests the search-results export: the field-quoting helper, one golden file per result-list kind,
 * how the settings steer the delimiter, the case and the opening of the written file, and what the
 * export command reports for each user choice. The fixture opens a sample GEDCOM and builds a
 * used-by index over its model. It then hands the export a context whose open callback only
 * records paths, so tests can check what would have been opened.
 */
#include "export/ResultsExport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "browse/viewer/UsedByIndex.h"
#include "model/DelimitedField.h"
#include "model/Model.h"
#include "search/find/FindCommands.h"
#include "search/find/TextSearch.h"
#include "tests/export/ExportFixture.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

// A value is quoted only when it holds the delimiter or a line break, or when it begins with a
// double quote; quotes in a quoted value are then doubled, as the leading-quote case shows.
TEST(DelimitedFieldTest, QuotesOnlyWhatWouldBreakTheColumns) {
  struct Case {
    std::string value, delimiter, expected;
  };
  const std::vector<Case> cases{
      {"plain", "\t", "plain"},
      {"", "\t", ""},
      {"a\tb", "\t", "\"a\tb\""},
      {"a,b", "\t", "a,b"}, // a comma is text when the delimiter is a TAB
      {"a,b", ",", "\"a,b\""},
      {"a::b", "::", "\"a::b\""},
      {"\"quoted\" start", "\t", "\"\"\"quoted\"\" start\""},
      {"inner \"quote\"", "\t", "inner \"quote\""}, // not at the start: as it is
      {"two\r\nlines", "\t", "\"two\r\nlines\""},
      {"lone\nfeed", ",", "\"lone\nfeed\""},
      {"a;b", "", "a;b"}, // an empty delimiter is never looked for
  };
  for (const Case& c : cases)
    EXPECT_EQ(DelimitedField(c.value, c.delimiter), c.expected) << c.value;
}

class ResultsExportTest : public ExportFixture {
protected:
  // The used-by index is built after the file is opened, from the loaded model; the context later
  // reaches it through a getter.
  void SetUp() override {
    Open("family.ged");
    index = std::make_unique<UsedByIndex>(session.GetModel());
  }
  ResultsExportContext Context() {
    return {session.Results(),
            [this]() -> const UsedByIndex& { return *index; },
            settings,
            frontEnd,
            gedcom,
            log,
            [this](const std::string& path) { opened.push_back(path); }};
  }
  std::string Export() {
    const fs::path out = dir.path() / "results.CSV";
    EXPECT_EQ(ExportResultsView(Context(), out), ExportOutcome::Written);
    return TempDir::read(out);
  }
  // Switches the results view to a list kind and then redisplays it, so the export that follows
  // sees that kind's rows.
  void Show(ResultKind kind) {
    session.Results().SetResultKind(kind);
    session.Results().DisplaySR();
  }

  std::unique_ptr<UsedByIndex> index;
  std::vector<std::string> opened;
};

// One golden file per list kind, each a list the fixture fills with a few
// rows: the header, the rows' fields, the "Used By" fields, quoting.
TEST_F(ResultsExportTest, EveryListKindMatchesItsGoldenFile) {
  Model& model = session.GetModel();
  Person("I1").InResults = Person("I5").InResults = true;
  Tag({"I1", "I3"});
  Person("I2").Watched = true;
  model.Bookmarks.AddItem("I4", &Person("I4"));
  FindCommands& find = session.Find();
  const std::vector<std::pair<const char*, std::function<void()>>> lists{
      {"SR", [&] { Show(ResultKind::SR); }},
      {"TAG", [&] { Show(ResultKind::TAG); }},
      {"UNTAG", [&] { Show(ResultKind::UNTAG); }},
      {"WATCH", [&] { Show(ResultKind::WATCH); }},
      {"BOOKMARK", [&] { Show(ResultKind::BOOKMARK); }},
      {"ALL", [&] { find.NameList(); }},
      {"PART", [&] { find.PartialNameList("Dupr", ""); }},
      {"INLAW",
       [&] {
         // Clears every InPartial flag first so that only I4 and I6 carry it when the INLAW list
         // is shown.
         for (int i = 0; i < model.Individuals.Count(); ++i)
           model.Individuals.Item(i)->InPartial = false;
         Person("I4").InPartial = Person("I6").InPartial = true;
         Show(ResultKind::INLAW);
       }},
      {"ROOTS", [&] { ASSERT_TRUE(find.FindRoots(session.Stats().StatsReady)); }},
      {"TEXTN",
       [&] {
         ASSERT_TRUE(find.FindText({"*", false, TextTarget::Notes}));
       }},
      {"TEXTS",
       [&] {
         ASSERT_TRUE(find.FindText({"*", false, TextTarget::Sources}));
       }},
      {"TEXTC",
       [&] {
         ASSERT_TRUE(find.FindText({"*", false, TextTarget::Citations}));
       }},
      {"TEXTL", [&] { ASSERT_TRUE(find.SurnameDistribution(session.Stats().StatsReady)); }},
      {"TEXTP", [&] { ASSERT_TRUE(find.PlaceDistribution(session.Pipeline().PlacesReady())); }},
  };
  // Each entry replaces the view's list; the kind's text must then equal the entry name, which
  // also names the golden file compared.
  for (const auto& [kind, show] : lists) {
    SCOPED_TRACE(kind);
    show();
    ASSERT_EQ(ResultKindText(session.Results().Kind()), kind);
    ExpectGolden(Export(), std::string("results_") + kind + ".txt");
  }
  EXPECT_TRUE(opened.empty()); // "ExpOpen" is off
}

TEST_F(ResultsExportTest, DelimiterUpperCaseAndOpenFollowTheSettings) {
  // With the TAB choice off, the other-delimiter value, here a comma, separates the columns.
  settings.SetBool("ExpDelimTab", false);
  settings.SetSetting("ExpDelimOtherVal", ",");
  settings.SetBool("UpperExp", true);
  settings.SetBool("ExpOpen", true);
  session.Find().NameList();
  const std::string text = Export();
  // Surnames upper-cased here only: the screen keeps its own case.
  EXPECT_NE(text.find("N,SMITH,John,I1,1900,MA,1970, ,\r\n"), std::string::npos) << text;
  EXPECT_NE(session.Results().CellText(0, 1), "SMITH");
  // With ExpOpen on, the written file goes to the open callback exactly once, by its full path.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (dir.path() / "results.CSV").string());
}

TEST_F(ResultsExportTest, CommandSaysWhatHappened) {
  session.Find().NameList();
  const fs::path out = dir.path() / "chosen.CSV";
  // chosen is the path the user gives, or nullopt when the file prompt is cancelled; overwrite
  // answers the question about an existing file.
  struct Case {
    std::optional<std::string> chosen;
    Answer overwrite;
    ExportOutcome outcome;
    RecordingFrontEnd::Status last;
  };
  // The file exists beforehand, so choosing it raises the overwrite question whose answer each
  // case sets.
  dir.write("chosen.CSV", "old");
  const std::vector<Case> cases{
      {std::nullopt,
       Answer::Ok,
       ExportOutcome::Cancelled,
       {'S', "Search Results export cancelled."}},
      {out.string(),
       Answer::Cancel,
       ExportOutcome::Cancelled,
       {'S', "Search Results export cancelled."}},
      {out.string(),
       Answer::Ok,
       ExportOutcome::Written,
       {'S', "Search Results exported successfully."}},
      {gedcom, Answer::Ok, ExportOutcome::Failed, {'E', "Search Results export failed."}},
      {(dir.path() / "no such folder" / "x.CSV").string(),
       Answer::Ok,
       ExportOutcome::Failed,
       {'E', "Search Results export failed."}},
  };
  // The open GEDCOM itself is one of the choices; its bytes are read now so the end can show that
  // the failed export left it untouched.
  const std::string original = TempDir::read(gedcom);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.value_or("(cancelled)"));
    frontEnd.inputs = {c.chosen};
    frontEnd.answers = {c.overwrite};
    // Statuses are cleared for each case so the first and last ones belong to this call only.
    frontEnd.statuses.clear();
    EXPECT_EQ(ExportResultsCommand(Context()), c.outcome);
    ASSERT_FALSE(frontEnd.statuses.empty());
    EXPECT_EQ(frontEnd.statuses.front().text, "Exporting Search Results...");
    EXPECT_EQ(frontEnd.statuses.back(), c.last);
  }
  EXPECT_EQ(TempDir::read(gedcom), original);
  // The one successful case leaves its file behind, whose first column heading is Tag followed by
  // a TAB delimiter.
  EXPECT_EQ(TempDir::read(out).substr(0, 4), "Tag\t");
}

} // namespace
} // namespace kx::test
