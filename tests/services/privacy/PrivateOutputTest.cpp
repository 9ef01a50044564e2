// Every report kind and every export of the fixture, written with the living
// made private and left out: each compared with its golden file in
// tests/data/privacy/golden (KINVEX_UPDATE_GOLDEN=1 rewrites them) and each
// scanned for the living people's dates, places, notes and names. The split
// file without the living is loaded again: every pointer has its record.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <regex>
#include <set>

#include "export/ExportAll.h"
#include "export/SplitCommand.h"
#include "export/TreePadExport.h"
#include "reports/AhnentafelReport.h"
#include "reports/FamilyGroupSheet.h"
#include "reports/IndividualReport.h"
#include "reports/ListReport.h"
#include "reports/RegisterReport.h"
#include "reports/TreeReport.h"
#include "services/base/SafeFile.h"
#include "services/privacy/OutputFilter.h"
#include "tests/services/privacy/PrivacyFixture.h"
#include "trees/BuildDescendantList.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

// Pairs the golden file's name suffix with a function that writes one output through a given
// filter and returns its text. The class is only declared at this point, so the function can take
// the fixture defined below.
struct Output {
  const char* name;
  std::function<std::string(class PrivateOutputTest&, const OutputFilter&)> write;
};

class PrivateOutputTest : public PrivacyFixture {
public:
  // Reports read the people through filter.View(), so the living reach them already made private
  // or left out.
  ReportContext Context(const OutputFilter& filter) {
    return ReportContext{filter.View(), settings, frontEnd, gedcom, FileCharacterSet::Windows1252,
                         dir.path(),    false};
  }
  const JInd& In(const OutputFilter& filter, const char* id) {
    // Reports must start from the person as the filtered output holds it, not from the model's own
    // record.
    const JInd* person = filter.Output().Counterpart(&Person(id));
    EXPECT_NE(person, nullptr) << id;
    return *person;
  }
  std::string Report(const ReportOutcome& outcome) {
    // On failure the outcome's message is shown, and the file is still read so the test can go on.
    EXPECT_EQ(outcome.status, ReportStatus::Written) << outcome.message;
    return TempDir::read(outcome.file);
  }
  std::string Written(ExportOutcome outcome, const fs::path& file) {
    EXPECT_EQ(outcome, ExportOutcome::Written);
    return TempDir::read(file);
  }
  TreePadContext TreePad(const OutputFilter& filter) {
    TreePadContext context{filter.View(), settings, frontEnd, gedcom, log, dir.path()};
    // The date is fixed so that the output can match its golden file byte for byte on any day.
    context.date = "01/02/2026";
    context.characterSet = FileCharacterSet::Windows1252;
    return context;
  }
  std::string Split(const OutputFilter& filter, const fs::path& out) {
    // Everyone is tagged first, so the split writes every person and only the living filter
    // decides who is left out.
    TagAll();
    SplitContext context{model(), settings, frontEnd, gedcom, log};
    context.loadedStamp = session.LoadedStamp();
    context.date = "01/02/2026";
    context.living = &filter.Output();
    return Written(SplitToFile(context, out), out);
  }
  std::string Write(const Output& output, LivingChoice choice) {
    // The filter is built for kThisYear, so its judgment of who is living matches the fixture's
    // table.
    const OutputFilter filter(model(), settings, choice, kThisYear);
    return output.write(*this, filter);
  }
};

const std::vector<Output>& Outputs() {
  using T = PrivateOutputTest;
  using F = const OutputFilter&;
  // Built once and shared by every test. Hal (I8) is the starting person for most reports; Cora
  // (I3) starts the ahnentafel.
  static const std::vector<Output> outputs = {
      {"fgs.RTF",
       [](T& t, F f) { return t.Report(FamilyGroupSheet(t.Context(f), t.In(f, "I8"), 0)); }},
      {"individual.RTF",
       [](T& t, F f) { return t.Report(IndividualReport(t.Context(f), t.In(f, "I8"))); }},
      {"register.RTF",
       [](T& t, F f) { return t.Report(RegisterReport(t.Context(f), t.In(f, "I8"))); }},
      {"ahnentafel.RTF",
       [](T& t, F f) { return t.Report(AhnentafelReport(t.Context(f), t.In(f, "I3"))); }},
      {"tree.RTF",
       [](T& t, F f) {
         TreeList list(TreeTarget::Tree1);
         BuildDescendantList(f.View(), "I8", list, TreeBuildOptions{});
         std::string text = t.Report(TreeReport(t.Context(f), list, false));
         // The list built above must be freed after the report has been read into text.
         FreeTreeList(list);
         return text;
       }},
      {"names.RTF", [](T& t, F f) { return t.Report(ListReport(t.Context(f), ListKind::Name)); }},
      {"export_all.CSV",
       [](T& t, F f) {
         // ExportAll returns 0 on success. Its four files are joined in a fixed order so that one
         // golden file covers them.
         EXPECT_EQ(ExportAll(f.View(), t.gedcom, t.settings, t.frontEnd, t.dir.path(), t.log), 0);
         const ExportAllFiles files = ExportAllPaths(t.gedcom, t.settings, t.dir.path());
         return TempDir::read(files.People) + TempDir::read(files.PersonFamily) +
                TempDir::read(files.Families) + TempDir::read(files.FamilyChild);
       }},
      {"treepad.HJT",
       [](T& t, F f) {
         fs::path written;
         // The exporter chooses the file and reports its path through written.
         return t.Written(ExportTreePad(t.TreePad(f), &written), written);
       }},
      {"treepad_notes.HJT",
       [](T& t, F f) {
         fs::path written;
         return t.Written(ExportNotesTreePad(t.TreePad(f), TagChoice::All, &written), written);
       }},
      {"split.GED", [](T& t, F f) { return t.Split(f, t.dir.path() / "split.ged"); }},
  };
  return outputs;
}

void ExpectGolden(const std::string& written, const std::string& name) {
  const std::string golden = kPrivacyData + "golden/" + name;
  // In update mode the golden file is written first, so the comparison below always passes and the
  // run only records the new output.
  if (std::getenv("KINVEX_UPDATE_GOLDEN")) {
    fs::create_directories(fs::path(golden).parent_path());
    ASSERT_EQ(WriteFileSafely(golden, written), 0);
  }
  EXPECT_EQ(written, TempDir::read(golden)) << "differs from " << golden;
}

TEST_F(PrivateOutputTest, EveryOutputMatchesItsGoldenFileAndHoldsNoSecret) {
  // Notes, sources and to-dos printed wherever a report can print them.
  for (const char* key : {"RptFGSNotes", "RptFGSSources", "RptNLNotes", "RptNLSources",
                          "RptRegNotes", "RptRegNoIssueNotes", "RptRegDetail", "RptTafDetail"})
    settings.SetBool(key, true);
  settings.SetInt("RptRegPrtSrc", 0);
  for (const LivingChoice choice : {LivingChoice::Private, LivingChoice::Exclude})
    for (const Output& output : Outputs()) {
      const std::string word(LivingChoiceWord(choice));
      SCOPED_TRACE(std::string(output.name) + " " + word);
      const std::string written = Write(output, choice);
      ASSERT_FALSE(written.empty());
      // Golden files are named by choice and output, such as private_fgs.RTF.
      ExpectGolden(written, word + "_" + output.name);
      for (const std::string& secret : kLivingSecrets)
        EXPECT_EQ(written.find(secret), std::string::npos) << "holds \"" << secret << "\"";
      // Cora's ancestors and the notes' outline name no living person.
      const std::string name = output.name;
      // Made private, the living stay in the output under the word "Living".
      if (choice == LivingChoice::Private && name != "treepad_notes.HJT" &&
          name != "ahnentafel.RTF") {
        EXPECT_NE(written.find("Living"), std::string::npos);
      }
    }
}

// The same outputs with everyone included do hold the secrets: the scan
// above would see them.
TEST_F(PrivateOutputTest, IncludedLivingPeopleAreWrittenAsTheyAre) {
  // Only these three outputs are checked, for Dan's birth date and place. Names in the list report
  // are printed with their notes, which are switched on here.
  settings.SetBool("RptNLNotes", true);
  for (const Output& output : Outputs()) {
    const std::string name = output.name;
    if (name != "names.RTF" && name != "export_all.CSV" && name != "split.GED") continue;
    const std::string written = Write(output, LivingChoice::Include);
    EXPECT_NE(written.find("12 MAR 1980"), std::string::npos) << name;
    EXPECT_NE(written.find("Springfield"), std::string::npos) << name;
  }
}

TEST_F(PrivateOutputTest, SplitWithoutTheLivingReloadsWithEveryPointerWhole) {
  const fs::path out = dir.path() / "without.ged";
  const std::string text =
      Split(OutputFilter(model(), settings, LivingChoice::Exclude, kThisYear), out);
  std::set<std::string> records, pointers;
  // Record lines start with "0 @id@". Any other @...@ on a line is a pointer, except one starting
  // with '#', which GEDCOM uses for escapes such as calendar names.
  const std::regex record("^0 @([^@]+)@"), pointer("@([^@#][^@]*)@");
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    // A last line without CRLF gives npos, so substr takes the rest of the text and the loop ends.
    at = end == std::string::npos ? text.size() : end + 2;
    std::smatch m;
    if (std::regex_search(line, m, record)) {
      records.insert(m[1]);
      // A record line's own id is not taken as a pointer.
      continue;
    }
    if (std::regex_search(line, m, pointer)) pointers.insert(m[1]);
  }
  for (const std::string& target : pointers)
    EXPECT_TRUE(records.count(target)) << "dangling @" << target << "@";

  RecordingFrontEnd reloadFront;
  // The reload gets its own front end and settings file, so its messages and saved state stay
  // apart from the fixture's.
  Settings reloadSettings{reloadFront, dir.path() / "Reload.ini"};
  FileSession reload{reloadFront, reloadSettings, log};
  ASSERT_TRUE(reload.OpenGedcomFile(out.string()));
  // Background loading must finish before the model is read.
  reload.WaitForBackgroundThreads();
  const Model& loaded = reload.GetModel();
  for (const char* living : {"I4", "I5", "I6", "I7"})
    EXPECT_EQ(loaded.Individuals.ItemOf(living), nullptr) << living;
  for (const char* dead : {"I1", "I2", "I3", "I8", "I9", "I10"})
    EXPECT_NE(loaded.Individuals.ItemOf(dead), nullptr) << dead;
  // "nvalid" catches messages with both "Invalid" and "invalid".
  for (const auto& message : reloadFront.messages)
    EXPECT_EQ(message.find("nvalid"), std::string::npos) << message;
  // Dan's father keeps his family with Dan's mother; Dan is not its child.
  const JFam* family = loaded.Families.ItemOf("F3");
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->ChildrenCount(), 0);
  // The F2 family is missing from the reloaded file.
  EXPECT_EQ(loaded.Families.ItemOf("F2"), nullptr);
}

} // namespace
} // namespace kx::test
