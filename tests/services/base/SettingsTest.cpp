/*
 * Tests a settings store that reads and writes an INI-style file in three sections: [USERSETTINGS]
 * key=value lines, [DISPLAYCOLS] column names and [MRU] recent file paths. Typed reads fall back
 * to the defaults in a key table. Each fixture test gets a fresh temporary folder, a front end
 * that records the messages shown to the user, and a Settings bound to Kinvex.ini in that folder.
 * ReadSettings and SaveSettings return false and post a message when the file cannot be opened.
 * The tests cover round trips, lenient parsing, the sorting of lines into sections and the
 * ordering and pruning of recent files. They also cover failure messages and log lines, a failed
 * save that leaves the old file whole, the choice of path from the environment, and the
 * consistency of the key table.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "search/match/TextRoutines.h"
#include "services/base/DebugLog.h"
#include "services/base/SettingKeys.h"
#include "services/base/Settings.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using test::RecordingFrontEnd;
using test::TempDir;
using Lines = std::vector<std::string>;

class SettingsTest : public ::testing::Test {
protected:
  TempDir dir;
  // Members are built in declaration order, so this path can use dir, and settings below can use
  // both frontEnd and file; moving a declaration above the one it uses would read an unbuilt
  // member.
  fs::path file = dir.path() / "Kinvex.ini";
  RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, file};

  // Reads bytes written as the settings file into a fresh object.
  Settings ReadFrom(const std::string& bytes) {
    // Every call overwrites the same Kinvex.ini, so the returned object sees only these bytes.
    // EXPECT_TRUE lets a failed read be reported while the object is still returned.
    dir.write("Kinvex.ini", bytes);
    Settings read(frontEnd, file);
    EXPECT_TRUE(read.ReadSettings());
    return read;
  }
  // Recent files that do not exist are dropped when the file is read, so tests that keep paths in
  // [MRU] need a real one-byte file behind each path.
  std::string Existing(const std::string& name) { return dir.write(name, "x").string(); }
};

// A missing file is not an error: the read succeeds without a message and leaves every list empty.
TEST_F(SettingsTest, MissingFileGivesDefaultsAndFirstSaveWritesTheHeaders) {
  EXPECT_TRUE(settings.ReadSettings());
  EXPECT_TRUE(frontEnd.messages.empty());
  EXPECT_TRUE(settings.SettingsLines.empty());
  // Typed getters fall back to each key's table default, while GetSetting below returns only
  // stored text and so gives an empty string.
  EXPECT_TRUE(settings.GetBool("ShowSplash"));
  EXPECT_TRUE(settings.GetBool("USA"));
  EXPECT_FALSE(settings.GetBool("UseLastFile"));
  EXPECT_EQ(settings.GetInt("InitAction"), 5);
  EXPECT_EQ(settings.GetInt("MaxTreeDepth"), 9999);
  EXPECT_EQ(settings.GetText("RptRegGen"), "9999");
  EXPECT_EQ(settings.GetText("RptTafMGMSymbol"), "D");
  EXPECT_EQ(settings.GetSetting("Language"), "");

  // The first save writes all three headers even when their sections are empty, ends each line
  // with CRLF and writes Language=English although it was never set.
  ASSERT_TRUE(settings.SaveSettings());
  EXPECT_EQ(TempDir::read(file),
            "[USERSETTINGS]\r\nLanguage=English\r\n[DISPLAYCOLS]\r\n[MRU]\r\n");
}

TEST_F(SettingsTest, RoundTrip) {
  const std::string ged1 = Existing("a.ged"), ged2 = Existing("b.ged");
  // Booleans are stored as -1 for true, and doubles are written in their short form, as in
  // vSplit=0.35.
  settings.SetSetting("Language", "Deutsch");
  settings.SetBool("UpperDsp", true);
  settings.SetInt("InitSort", 3);
  settings.SetDouble("vSplit", 0.35);
  settings.SetSetting("LastFile", ged1);
  settings.DisplayColumns = {"Tag", "Name", "Birth"};
  // Each AddRecentFile puts its path at the front, so ged1, added last, is written before ged2.
  settings.AddRecentFile(ged2);
  settings.AddRecentFile(ged1);
  ASSERT_TRUE(settings.SaveSettings());
  EXPECT_EQ(TempDir::read(file), "[USERSETTINGS]\r\nLanguage=Deutsch\r\nUpperDsp=-1\r\n"
                                 "InitSort=3\r\nvSplit=0.35\r\nLastFile=" +
                                     ged1 +
                                     "\r\n[DISPLAYCOLS]\r\nTag\r\nName\r\nBirth\r\n"
                                     "[MRU]\r\n" +
                                     ged1 + "\r\n" + ged2 + "\r\n");

  // A second object reading the saved file must rebuild equal lists, which shows the save loses
  // nothing the read depends on.
  Settings again(frontEnd, file);
  ASSERT_TRUE(again.ReadSettings());
  EXPECT_EQ(again.SettingsLines, settings.SettingsLines);
  EXPECT_EQ(again.DisplayColumns, settings.DisplayColumns);
  EXPECT_EQ(again.RecentFiles, (Lines{ged1, ged2}));
  EXPECT_TRUE(again.GetBool("UpperDsp"));
  EXPECT_EQ(again.GetInt("InitSort"), 3);
  EXPECT_DOUBLE_EQ(again.GetDouble("vSplit", 0.5), 0.35);
  EXPECT_TRUE(frontEnd.messages.empty());
}

// Keys match without regard to case, but a longer key such as USAX does not match USA. A line
// without '=' holds no value. "0" and "False" in any case read as false, while "-1", "1" and
// "True" read as true.
TEST_F(SettingsTest, BooleansAreReadLenientlyWithTheKeysDefault) {
  // The key's default (true) and a caller's default (false) apply alike
  // when the value is absent or unreadable.
  struct Case {
    const char* line;
    bool withKeyDefault;
    bool withFalseDefault;
  };
  // Example: "USA=maybe" cannot be read, so GetBool("USA") gives the key default true and
  // GetBool("USA", false) gives false.
  const Case cases[] = {
      {"USA=0", false, false},    {"USA=-1", true, true},      {"USA=True", true, true},
      {"usa=0", false, false},    {"Usa=FALSE", false, false}, {"USA=1", true, true},
      {"USA=maybe", true, false}, {"USA=", true, false},       {"USAX=0", true, false},
      {"USA 0", true, false},
  };
  for (const Case& c : cases) {
    Settings read = ReadFrom(std::string("[USERSETTINGS]\r\n") + c.line + "\r\n");
    EXPECT_EQ(read.GetBool("USA"), c.withKeyDefault) << c.line;
    EXPECT_EQ(read.GetBool("USA", false), c.withFalseDefault) << c.line;
  }
}

TEST_F(SettingsTest, TypedReadsFallBackToTheirDefault) {
  // Bare LF line ends are read too. The comma in "0,25" is taken as a decimal point, so hSplit
  // reads as 0.25.
  Settings read = ReadFrom("[USERSETTINGS]\nInitAction=two\nTop=-20\nhSplit=0,25\nvSplit=x\n");
  EXPECT_EQ(read.GetInt("InitAction"), 5);
  EXPECT_EQ(read.GetInt("Top", 7), -20);
  EXPECT_EQ(read.GetInt("Left", 7), 7);
  EXPECT_DOUBLE_EQ(read.GetDouble("hSplit", 0.5), 0.25);
  EXPECT_DOUBLE_EQ(read.GetDouble("vSplit", 0.5), 0.5);
  EXPECT_DOUBLE_EQ(read.GetDouble("Missing", 0.5), 0.5);
  // A boolean read of a key missing from the table throws, while a text read of one returns an
  // empty string.
  EXPECT_THROW(read.GetBool("NoSuchKey"), std::out_of_range);
  EXPECT_EQ(read.GetText("NoSuchKey"), "");
}

TEST_F(SettingsTest, LinesAreSortedIntoTheirSections) {
  const std::string ged = Existing("c.ged");
  // Lines before the first header are dropped. Blank lines are kept in the settings and column
  // sections but not in [MRU], where gone.ged is also dropped because no such file exists.
  Settings read = ReadFrom("stray=1\r\n\r\n[USERSETTINGS]\r\nA=1\r\n\r\nB=2\r\n"
                           "[DISPLAYCOLS]\r\nTag\r\n\r\nName\r\n[MRU]\r\n" +
                           ged + "\r\n\r\n" + dir.path().string() + "/gone.ged");
  EXPECT_EQ(read.SettingsLines, (Lines{"A=1", "", "B=2"}));
  EXPECT_EQ(read.DisplayColumns, (Lines{"Tag", "", "Name"}));
  EXPECT_EQ(read.RecentFiles, (Lines{ged}));
  EXPECT_EQ(read.GetSetting("stray"), "");
}

TEST_F(SettingsTest, AHandEditedFileWithOtherSectionOrderKeepsSectionsApart) {
  // Each header switches the target list, so sections may come in any order; the empty [MRU]
  // leaves no recent files.
  Settings read = ReadFrom("[MRU]\n[DISPLAYCOLS]\nTag\nName\n[USERSETTINGS]\nUSA=0\n");
  EXPECT_EQ(read.SettingsLines, (Lines{"USA=0"}));
  EXPECT_EQ(read.DisplayColumns, (Lines{"Tag", "Name"}));
  EXPECT_TRUE(read.RecentFiles.empty());
}

// Reading clears DisplayColumns before filling it, so the Tag and Birth columns held in memory are
// not kept.
TEST_F(SettingsTest, ColumnsHeaderReplacesEarlierColumns) {
  dir.write("Kinvex.ini", "[DISPLAYCOLS]\nName\n");
  settings.DisplayColumns = {"Tag", "Birth"};
  ASSERT_TRUE(settings.ReadSettings());
  EXPECT_EQ(settings.DisplayColumns, (Lines{"Name"}));
}

// A matching line is replaced by one spelled as the caller spelt the key, a new key is appended at
// the end, and an empty value removes every line whose key matches in any case, so both Top=1 and
// top=2 go.
TEST_F(SettingsTest, SetSettingReplacesAppendsAndRemoves) {
  settings.SettingsLines = {"Editor=vi", "NoValue", "ExpDelimOtherVal=;", "Top=1", "top=2"};
  settings.SetSetting("editor", "emacs");
  settings.SetSetting("Left", "5");
  settings.SetSetting("ExpDelimOtherVal", "");
  settings.SetSetting("TOP", "");
  EXPECT_EQ(settings.SettingsLines, (Lines{"editor=emacs", "NoValue", "Left=5"}));
  EXPECT_EQ(settings.GetSetting("EDITOR"), "emacs");
  EXPECT_EQ(settings.GetSetting("NoValue"), "");
  EXPECT_EQ(settings.GetSetting("Top"), "");

  settings.SetSetting("Language", "English");
  ASSERT_TRUE(settings.SaveSettings());
  // The key removed by its empty value must not come back at save time.
  EXPECT_EQ(TempDir::read(file).find("ExpDelimOtherVal"), std::string::npos);
}

// The key ends at the first '=', so any later '=' belongs to the value.
TEST_F(SettingsTest, ValuesMayHoldEqualsSigns) {
  settings.SetSetting("ExpDelimOtherVal", "=");
  EXPECT_EQ(settings.GetSetting("ExpDelimOtherVal"), "=");
  settings.SetSetting("LastFile", "/a=b/c.ged");
  EXPECT_EQ(settings.GetSetting("lastfile"), "/a=b/c.ged");
}

// Six files are held in memory but only the first five are written, so the read returns f1 to f5.
TEST_F(SettingsTest, AtMostFiveRecentFilesAreWritten) {
  Lines files;
  for (int i = 1; i <= 6; ++i)
    files.push_back(Existing("f" + std::to_string(i) + ".ged"));
  settings.RecentFiles = files;
  ASSERT_TRUE(settings.SaveSettings());

  Settings read(frontEnd, file);
  ASSERT_TRUE(read.ReadSettings());
  EXPECT_EQ(read.RecentFiles, Lines(files.begin(), files.begin() + 5));
}

// The deleted path is still written by the save; it is dropped only when the file is read back.
TEST_F(SettingsTest, DeletedRecentFileIsDroppedAtRead) {
  const std::string kept = Existing("kept.ged"), deleted = Existing("deleted.ged");
  settings.RecentFiles = {deleted, kept};
  ASSERT_TRUE(settings.SaveSettings());
  fs::remove(deleted);

  Settings read(frontEnd, file);
  ASSERT_TRUE(read.ReadSettings());
  EXPECT_EQ(read.RecentFiles, Lines{kept});
}

// A path already in the list moves to the front and the rest keep their order; a new path is
// inserted at the front. The match is case-sensitive, so "A" is added beside "a".
TEST_F(SettingsTest, AddRecentFileMovesOrInsertsAtTheFront) {
  struct Case {
    Lines before;
    const char* added;
    Lines after;
  };
  const Case cases[] = {
      {{}, "a", {"a"}},
      {{"a", "b", "c"}, "a", {"a", "b", "c"}},
      {{"a", "b", "c"}, "c", {"c", "a", "b"}},
      {{"a", "b", "c"}, "b", {"b", "a", "c"}},
      {{"a", "b", "c"}, "d", {"d", "a", "b", "c"}},
      {{"a", "b"}, "A", {"A", "a", "b"}},
  };
  for (const Case& c : cases) {
    settings.RecentFiles = c.before;
    settings.AddRecentFile(c.added);
    EXPECT_EQ(settings.RecentFiles, c.after) << c.added;
  }
}

TEST_F(SettingsTest, UnreadableFileIsReportedAndListsStayAsTheyWere) {
  // A folder at the file's path makes both opening for input and opening for output fail.
  fs::create_directory(file);
  settings.SettingsLines = {"USA=0"};
  settings.RecentFiles = {"x"};
  EXPECT_FALSE(settings.ReadSettings());
  // The message carries the error number, a colon and the library's text for that number.
  const std::string error = "21:" + std::string(std::strerror(21));
  EXPECT_EQ(frontEnd.messages, Lines{"Cannot open INI file: \r\n" + error});
  // A failed read leaves every list as it was instead of clearing it.
  EXPECT_EQ(settings.SettingsLines, Lines{"USA=0"});
  EXPECT_EQ(settings.RecentFiles, Lines{"x"});

  EXPECT_FALSE(settings.SaveSettings());
  EXPECT_EQ(frontEnd.messages.back(), "Cannot open INI file for output: \r\n" + error);
}

TEST_F(SettingsTest, ReadSaveAndFailuresAreLogged) {
  // The clock always returns a default time point, so every log line begins with the same stamp,
  // which FormatLogLine({}, "") rebuilds below.
  DebugLog log((dir.path() / "Kinvex.log").string(),
               [] { return std::chrono::system_clock::time_point{}; });
  log.SetLogLevel(1);
  ASSERT_TRUE(log.OpenLog(false, frontEnd));
  // Given a log, Settings writes a line before each read or save, and another with the path and
  // error when the file cannot be opened.
  Settings logged(frontEnd, file, log);
  ASSERT_TRUE(logged.SaveSettings());
  ASSERT_TRUE(logged.ReadSettings());
  fs::remove(file);
  fs::create_directory(file);
  EXPECT_FALSE(logged.ReadSettings());
  EXPECT_FALSE(logged.SaveSettings());
  log.CloseLog();

  const std::string stamp = FormatLogLine({}, "");
  const std::string error = "21:" + std::string(std::strerror(21));
  // The expected order follows the calls above: a save, a good read, then a failed read and a
  // failed save, each failure logged right after its own start line.
  EXPECT_EQ(TempDir::read(dir.path() / "Kinvex.log"),
            stamp + "*** Saving INI file ***\r\n" + stamp + "*** Reading INI file ***\r\n" + stamp +
                "*** Reading INI file ***\r\n" + stamp +
                "Error Opening INI File for input: " + file.string() + " ->" + error + "\r\n" +
                stamp + "*** Saving INI file ***\r\n" + stamp +
                "Error Opening INI File for Output: " + file.string() + " ->" + error + "\r\n");
}

TEST_F(SettingsTest, AFailedSaveKeepsTheOldFileWholeAndSaysSo) {
  settings.RecentFiles = {Existing("a.ged"), Existing("b.ged")};
  settings.SetSetting("WinWidth", "900");
  ASSERT_TRUE(settings.SaveSettings());
  const std::string saved = TempDir::read(file);

  settings.SetSetting("WinWidth", "1200");
  // The new content is longer than the saved one, with a wider value and one more recent file.
  settings.RecentFiles.insert(settings.RecentFiles.begin(), Existing("c.ged"));
  {
    // While fullDisk lives, writing a file past half the saved size fails, so the save cannot
    // finish; the limit is lifted when the block ends.
    const test::FileSizeLimit fullDisk(saved.size() / 2);
    EXPECT_FALSE(settings.SaveSettings());
  }
  // The old bytes must still be there, so the save must not have cut or partly overwritten the
  // file.
  EXPECT_EQ(TempDir::read(file), saved);
  EXPECT_EQ(frontEnd.messages,
            Lines{"Cannot open INI file for output: \r\n27:" + std::string(std::strerror(EFBIG))});
  // The kept file still parses and still holds the old value.
  EXPECT_EQ(ReadFrom(saved).GetSetting("WinWidth"), "900");
}

TEST_F(SettingsTest, SaveCreatesTheSettingsFolder) {
  // None of the folders on this path exist yet; the save must create them.
  Settings nested(frontEnd, dir.path() / "config" / "kinvex" / "Kinvex.ini");
  ASSERT_TRUE(nested.SaveSettings());
  EXPECT_TRUE(fs::exists(dir.path() / "config" / "kinvex" / "Kinvex.ini"));
}

// ChoosePath puts the file beside the program when the program's folder exists and is not laid out
// as an install, and otherwise in the user's config folder. XDG_CONFIG_HOME is used only when it
// is absolute, with HOME/.config as the fallback.
TEST(SettingsPath, BesideTheProgramOrInTheUsersConfigFolder) {
  TempDir dir;
  EXPECT_EQ(Settings::ChoosePath(dir.path()), dir.path() / "Kinvex.ini");

  std::optional<std::string> saved;
  // The variable is saved and restored at the end so later tests see the environment as it was.
  if (const char* v = std::getenv("XDG_CONFIG_HOME")) saved = v;
  ::setenv("XDG_CONFIG_HOME", "/home/me/.cfg", 1);
  EXPECT_EQ(Settings::ChoosePath(dir.path() / "missing"), "/home/me/.cfg/kinvex/Kinvex.ini");
  // An installed program keeps its settings in the user's folder, even
  // where it could write beside itself.
  fs::create_directories(dir.path() / "prefix" / "bin");
  fs::create_directories(dir.path() / "prefix" / "share" / "kinvex");
  EXPECT_EQ(Settings::ChoosePath(dir.path() / "prefix" / "bin"), "/home/me/.cfg/kinvex/Kinvex.ini");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  const char* home = std::getenv("HOME");
  // The fallback can be checked only when HOME is set and not empty.
  if (home && *home) {
    EXPECT_EQ(Settings::ChoosePath(dir.path() / "missing"),
              fs::path(home) / ".config" / "kinvex" / "Kinvex.ini");
  }
  if (saved)
    ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");

  // DefaultPath's folder depends on where the program runs, so only its file name is checked.
  EXPECT_EQ(Settings::DefaultPath().filename(), "Kinvex.ini");
}

TEST(SettingKeyTable, EveryKeyOnceWithADefaultOfItsType) {
  std::set<std::string> seen;
  for (const SettingKey& key : SettingKeys()) {
    // Names are compared in upper case, so two keys that differ only in case would fail here.
    EXPECT_TRUE(seen.insert(UpperCase(key.name)).second) << key.name;
    if (key.type == SettingType::Boolean) {
      EXPECT_TRUE(key.defaultValue == "-1" || key.defaultValue == "0") << key.name;
    }
    if (key.type == SettingType::Integer && !key.defaultValue.empty()) {
      // -12345 serves as a marker for a default that does not parse as an integer.
      EXPECT_NE(StrToIntDef(key.defaultValue, -12345), -12345) << key.name;
    }
  }
  // FindSettingKey matches names without regard to case and returns null for a name that is not in
  // the table.
  ASSERT_NE(FindSettingKey("colorcodebold6"), nullptr);
  EXPECT_EQ(FindSettingKey("ColorCodeBold6")->type, SettingType::Boolean);
  EXPECT_EQ(FindSettingKey("ExpExtCSV")->defaultValue, "-1");
  EXPECT_FALSE(FindSettingKey("Language")->preference);
  EXPECT_TRUE(FindSettingKey("USA")->preference);
  EXPECT_EQ(FindSettingKey("ColorCodeNM7"), nullptr);
}

} // namespace
} // namespace kx
