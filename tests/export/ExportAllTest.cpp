/*
 * Tests the export of a model into four delimited files named after the GEDCOM file: family_IND,
 * family_PF, family_FAM and family_FC, each line ended by CR LF. The fixture fills a small model
 * and writes a two-record GEDCOM file into a fresh folder, and exports go beside it unless a
 * folder is given. The tests cover the delimiter and extension settings and the error code and
 * messages of each file that cannot be opened. They also check that a failure replaces none of the
 * earlier files and that the GEDCOM file is never written over. Finally, they cover how
 * ExportAllCommand asks before overwriting and reports on the status line.
 */
#include "export/ExportAll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "model/Model.h"
#include "tests/export/SmallModel.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using Status = test::RecordingFrontEnd::Status;

// Kept as a constant so that the GEDCOM file can be read back and compared after the link tests.
const std::string kGedcomText = "0 HEAD\r\n0 TRLR\r\n";

class ExportAllTest : public ::testing::Test {
protected:
  ExportAllTest() { test::FillSmallModel(model); }

  // An empty folder means the GEDCOM file's folder; the result is 0 on success or the negative
  // code of the file that failed.
  int Export(const fs::path& folder = {}) {
    return ExportAll(model, gedcom, settings, frontEnd, folder, log);
  }
  // Output names are family_ plus the role plus the extension, where family comes from the GEDCOM
  // file's name.
  std::string Read(const char* role, const char* extension = ".CSV") const {
    return test::TempDir::read(dir.path() / (std::string("family_") + role + extension));
  }
  // Splits on CR LF only: a final CR LF adds no empty line, and text after the last one still
  // becomes a line, so "a\r\nb" gives a and b.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
  }
  // Switches off the tab delimiter so that the ExpDelimOtherVal value is used.
  void UseDelimiter(const std::string& delimiter) {
    settings.SetBool("ExpDelimTab", false);
    settings.SetSetting("ExpDelimOtherVal", delimiter);
  }

  // dir comes first because settings, log and gedcom are built from its path; gedcom is written
  // while the members are built, before the constructor body fills the model.
  test::TempDir dir;
  test::RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  Model model;
  fs::path gedcom = dir.write("family.ged", kGedcomText);
};

TEST_F(ExportAllTest, WritesFourTabDelimitedFilesWithCrLf) {
  ASSERT_EQ(Export(), 0);
  // The IND rows begin with one for ID 0 named Unknown; PF lists each person-family pair, so I2
  // appears under both F1 and F9.
  EXPECT_EQ(Read("IND"), "0\t\tUnknown\t \t\t \t\t \t\t \t\t \t\t \t\t \t\t \t\t0\t0\t0\t0\r\n"
                         "I1\tJohn\tSmith\tM\t12 JAN 1900\t1900\tBoston, MA\tMA\t\t \t\t \t\t \t\t "
                         "\t\t \tFarmer\t0\t1\t1\t2\r\n"
                         "I2\tMary\tJones\tF\t\t \t\t \t\t \t\t \t\t \t\t \t\t \t\t0\t0\t0\t0\r\n");
  EXPECT_EQ(Read("PF"), "I1\tF1\r\nI2\tF1\r\nI2\tF9\r\n");
  EXPECT_EQ(Read("FAM"), "0\t0\t0\t\t \t\t \t\t \t\t \t0\t0\t0\r\n"
                         "F1\tI1\tI2\tABT 1925\t1925\t\t \t\t \t\t \t0\t0\t1\r\n");
  EXPECT_EQ(Read("FC"), "F1\tI3\r\n");
  EXPECT_TRUE(frontEnd.messages.empty());
}

TEST_F(ExportAllTest, CommaDelimiterGivesTwentyTwoCommasPerPerson) {
  UseDelimiter(",");
  ASSERT_EQ(Export(), 0);
  // Values are not quoted: the comma in John's birth place adds one.
  const std::vector<std::string> people = Lines(Read("IND"));
  // 22 commas make 23 fields, and "Boston, MA" holds one more, so John's row counts 23; every
  // family row has 13.
  const std::vector<long> commas{22, 23, 22};
  ASSERT_EQ(people.size(), commas.size());
  for (std::size_t i = 0; i < people.size(); ++i)
    EXPECT_EQ(std::count(people[i].begin(), people[i].end(), ','), commas[i]) << people[i];
  for (const std::string& line : Lines(Read("FAM")))
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 13) << line;
  EXPECT_EQ(Read("PF"), "I1,F1\r\nI2,F1\r\nI2,F9\r\n");
}

TEST_F(ExportAllTest, EmptyOtherDelimiterIsSemicolonExceptInLinkLines) {
  UseDelimiter("");
  ASSERT_EQ(Export(), 0);
  // An empty delimiter gives semicolons in the IND and FAM rows but nothing between the two IDs of
  // a PF or FC row.
  EXPECT_EQ(Lines(Read("IND")).at(2), "I2;Mary;Jones;F;; ;; ;; ;; ;; ;; ;; ;;0;0;0;0");
  EXPECT_EQ(Lines(Read("FAM")).at(1), "F1;I1;I2;ABT 1925;1925;; ;; ;; ;0;0;1");
  EXPECT_EQ(Read("PF"), "I1F1\r\nI2F1\r\nI2F9\r\n");
  EXPECT_EQ(Read("FC"), "F1I3\r\n");
}

TEST_F(ExportAllTest, XlsSettingChangesOnlyTheExtension) {
  settings.SetBool("ExpExtXLS", true);
  ASSERT_EQ(Export(), 0);
  EXPECT_EQ(Read("FC", ".XLS"), "F1\tI3\r\n");
  // Only the extension changes: the FC file still holds tab-delimited text, and no .CSV file is
  // written beside it.
  EXPECT_FALSE(fs::exists(dir.path() / "family_FC.CSV"));
}

TEST_F(ExportAllTest, WritesIntoAnotherFolderWhenGivenOne) {
  const fs::path out = dir.path() / "out";
  fs::create_directory(out);
  ASSERT_EQ(Export(out), 0);
  EXPECT_TRUE(fs::exists(out / "family_IND.CSV"));
  EXPECT_FALSE(fs::exists(dir.path() / "family_IND.CSV"));
}

TEST_F(ExportAllTest, EachFileThatCannotBeOpenedHasItsCodeAndMessages) {
  const struct {
    const char* role;
    int code;
  } cases[] = {{"IND", -1}, {"PF", -2}, {"FAM", -3}, {"FC", -4}};
  // Logging at level 1 puts the open error into Kinvex.log, which each case searches.
  log.OpenLog(false, frontEnd);
  log.SetLogLevel(1);
  // Codes run from -1 to -4 in the order IND, PF, FAM, FC; each case blocks one name in its own
  // output folder.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role);
    const fs::path out = dir.path() / (std::string("out") + c.role);
    fs::create_directories(out / (std::string("family_") + c.role + ".CSV")); // a folder
    frontEnd.messages.clear();
    EXPECT_EQ(Export(out), c.code);
    const std::string role = c.role;
    ASSERT_EQ(frontEnd.messages.size(), 1u);
    EXPECT_EQ(frontEnd.messages[0],
              "Cannot open Export " + role + " file for output: \r\n21:Is a directory");
    // The log line carries the full path of the file that failed; the folder count that follows
    // shows that not even the files earlier in the order were written.
    const std::string logLine = "Error Opening Export " + role + " File for Output: " +
                                (out / ("family_" + role + ".CSV")).string() +
                                " ->21:Is a directory\r\n";
    EXPECT_NE(test::TempDir::read(dir.path() / "Kinvex.log").find(logLine), std::string::npos);
    // Nothing is written, not even the files before it.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
  }
}

// What may stand under the last file's name when an export runs over an
// earlier one. Until all four are written whole none replaces its target.
TEST_F(ExportAllTest, AFailureLeavesEveryEarlierFileWholeAndNothingIsWrittenElsewhere) {
  // Many children make the family-to-child file the largest, so that a
  // full disk lets the other three be written whole first.
  for (int i = 0; i < 200; ++i)
    model.Families.ItemOf("F1")->Children().AddItem("I" + std::to_string(100 + i), nullptr);
  // A clean export into its own folder gives the text every file must hold after a successful run.
  const fs::path reference = dir.path() / "reference";
  fs::create_directory(reference);
  ASSERT_EQ(Export(reference), 0);

  // The obstacle takes the FC name, the last file written: a folder, a link into a second
  // temporary folder whose target is absent, a FIFO, or, for FullDisk, the old file kept with
  // FileSizeLimit(1000) set during the export.
  enum Obstacle { Folder, LinkLeadingOut, Pipe, FullDisk };
  const struct {
    const char* name;
    Obstacle obstacle;
    int code; // 0: the obstacle is replaced like any earlier file
    const char* error;
  } cases[] = {
      {"a folder", Folder, -4, "21:Is a directory"},
      {"a link to a file not yet there", LinkLeadingOut, 0, ""},
      {"a pipe nobody reads", Pipe, 0, ""},
      {"a full disk", FullDisk, -4, "27:File too large"},
  };
  const char* const roles[] = {"IND", "PF", "FAM", "FC"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path out = dir.path() / c.name;
    const test::TempDir elsewhere;
    fs::create_directory(out);
    // Every target starts with old text, so a replaced file can be told from one left alone.
    for (const char* role : roles)
      dir.write(std::string(c.name) + "/family_" + role + ".CSV", std::string("old ") + role);
    const fs::path last = out / "family_FC.CSV";
    // Except for FullDisk, the old FC file is removed so the obstacle can take its name; FullDisk
    // keeps it, so it must still read old FC afterwards.
    if (c.obstacle != FullDisk) fs::remove(last);
    if (c.obstacle == Folder) fs::create_directory(last);
    if (c.obstacle == LinkLeadingOut) fs::create_symlink(elsewhere.path() / "out.csv", last);
    if (c.obstacle == Pipe) {
      // Opening a FIFO for writing with no reader blocks in POSIX, yet the test expects the export
      // to replace it and return 0.
      ASSERT_EQ(::mkfifo(last.c_str(), 0600), 0);
    }
    frontEnd.messages.clear();
    int code;
    {
      // The limit holds only inside the braces, so the reads and checks after the export are not
      // limited.
      std::optional<test::FileSizeLimit> fullDisk;
      if (c.obstacle == FullDisk) fullDisk.emplace(1000);
      code = Export(out);
    }

    EXPECT_EQ(code, c.code);
    for (const char* role : roles) {
      const std::string name = std::string("family_") + role + ".CSV";
      // After a failure the folder obstacle is skipped because it cannot be read as text;
      // FullDisk's obstacle is the old file and is checked like the others.
      if (c.code != 0 && name == last.filename() && c.obstacle != FullDisk) continue;
      // On success each file matches the reference; on failure each keeps its old text, so none
      // was replaced.
      const std::string expected =
          c.code == 0 ? test::TempDir::read(reference / name) : std::string("old ") + role;
      EXPECT_EQ(test::TempDir::read(out / name), expected) << name;
    }
    // Built from a count and a value: no message on success, one FC message on failure.
    const std::vector<std::string> messages{c.code == 0 ? 0u : 1u,
                                            "Cannot open Export FC file for output: \r\n" +
                                                std::string(c.error)};
    EXPECT_EQ(frontEnd.messages, messages);
    // Nothing lands through the link in the other folder.
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
    // Exactly four entries remain, so no temporary file outlives the export, whether it failed or
    // not.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 4)
        << "temporary files left behind";
  }
}

// The GEDCOM file reached under an output name, by a link or a second name.
TEST_F(ExportAllTest, NeverWritesOverTheGedcomFile) {
  // Either kind of link makes the FAM output name the GEDCOM file itself; the export returns -3,
  // FAM's code, writes no file and leaves the link in place.
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    const fs::path out = dir.path() / (symbolic ? "symbolic" : "hard");
    fs::create_directory(out);
    if (symbolic)
      fs::create_symlink(gedcom, out / "family_FAM.CSV");
    else
      fs::create_hard_link(gedcom, out / "family_FAM.CSV");
    frontEnd.messages.clear();
    EXPECT_EQ(Export(out), -3);
    EXPECT_EQ(test::TempDir::read(gedcom), kGedcomText);
    EXPECT_TRUE(fs::equivalent(gedcom, out / "family_FAM.CSV"));
    EXPECT_FALSE(fs::exists(out / "family_IND.CSV")); // nothing written at all
    EXPECT_EQ(frontEnd.messages,
              std::vector<std::string>{
                  "Export FAM file would overwrite the GEDCOM file; nothing was written: \r\n" +
                  (out / "family_FAM.CSV").string()});
  }
}

TEST_F(ExportAllTest, CommandReportsTheResultOnTheStatusLine) {
  EXPECT_EQ(ExportAllCommand(model, gedcom, settings, frontEnd, {}, log), 0);
  EXPECT_TRUE(frontEnd.messages.empty());
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'I', "Export completed successfully."}));

  const fs::path out = dir.path() / "bad";
  fs::create_directories(out / "family_PF.CSV");
  EXPECT_EQ(ExportAllCommand(model, gedcom, settings, frontEnd, out, log), -2);
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'E', "Export failed with error code: -2"}));
}

// The first call writes the files and the second finds them and asks with OK and Cancel, naming
// the stem family; Cancel returns nullopt, and the changed given name reaches the file only on the
// next call.
TEST_F(ExportAllTest, SecondExportAsksAndCancelKeepsTheOldFiles) {
  ASSERT_EQ(ExportAllCommand(model, gedcom, settings, frontEnd, {}, log), 0);
  const std::string people = Read("IND");
  model.Individuals.ItemOf("I1")->GivenName = "Changed";
  frontEnd.answers.push_back(Answer::Cancel);
  EXPECT_EQ(ExportAllCommand(model, gedcom, settings, frontEnd, {}, log), std::nullopt);
  ASSERT_EQ(frontEnd.messages.size(), 1u);
  EXPECT_EQ(frontEnd.messages[0], "Export Files already exist.  OK to OverWrite?\r\nfamily");
  EXPECT_EQ(frontEnd.messageButtons[0], Buttons::OkCancel);
  EXPECT_EQ(Read("IND"), people);

  EXPECT_EQ(ExportAllCommand(model, gedcom, settings, frontEnd, {}, log), 0); // answered OK
  EXPECT_NE(Read("IND").find("Changed"), std::string::npos);
}

// Any one of the four names already taken, even by a dangling link, brings the single question;
// after Cancel the folder holds only that link.
TEST_F(ExportAllTest, AnyOfTheFourNamesTakenAsksOnce) {
  for (const char* role : {"IND", "PF", "FAM", "FC"}) {
    SCOPED_TRACE(role);
    const fs::path out = dir.path() / role;
    fs::create_directory(out);
    // Even a link that leads nowhere would be replaced.
    fs::create_symlink(out / "nowhere", out / (std::string("family_") + role + ".CSV"));
    frontEnd.messages.clear();
    frontEnd.answers.push_back(Answer::Cancel);
    EXPECT_EQ(ExportAllCommand(model, gedcom, settings, frontEnd, out, log), std::nullopt);
    EXPECT_EQ(frontEnd.messages,
              std::vector<std::string>{"Export Files already exist.  OK to OverWrite?\r\nfamily"});
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
  }
}

} // namespace
} // namespace kx
