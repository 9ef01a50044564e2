/*
 * Tests the language table: built-in English key=text lines, language files that override some
 * keys, the captions that tie keys to controls, and how a change is saved in settings, logged and
 * reported in the status bar. The fixture opens a debug log at level 1 inside a temporary folder
 * so that open errors can be read back from it. Settings and Language share one front end and that
 * log, and each member is built from the ones declared above it. ChooserFrontEnd records what the
 * file chooser was asked before passing the call to RecordingFrontEnd, which hands back queued
 * inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "search/match/TextRoutines.h"
#include "services/base/DebugLog.h"
#include "services/base/Language.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using Status = test::RecordingFrontEnd::Status;

// Also keeps what the chooser was asked for.
class ChooserFrontEnd : public test::RecordingFrontEnd {
public:
  // Records the filter and folder, then returns the recording front end's next queued answer;
  // nullopt stands for a cancelled chooser.
  std::optional<std::string> ChooseOpenFile(std::string_view caption, std::string_view filter,
                                            std::string_view folder) override {
    filters.emplace_back(filter);
    folders.emplace_back(folder);
    return RecordingFrontEnd::ChooseOpenFile(caption, filter, folder);
  }
  std::vector<std::string> filters, folders;
};

// The first line must be "Language=...". Frobnicate is a key the built-in table lacks.
const std::string kDeutsch = "Language=Deutsch\r\nBorn=Geboren\r\nFrobnicate=Quatsch\r\n";

class LanguageTest : public ::testing::Test {
protected:
  // Level 1 lets Language's level-1 error lines reach the file that LogText reads.
  void SetUp() override {
    ASSERT_TRUE(log.OpenLog(false, frontEnd));
    log.SetLogLevel(1);
  }

  // Every key of the built-in table except those given reads its English text.
  void ExpectEnglishExcept(const std::set<std::string>& changed) {
    // Splits each built-in line at its first '=': the key is before it and the English text after
    // it. Keys listed in changed are skipped.
    for (std::string_view line : Language::DefaultTable()) {
      const std::size_t equals = line.find('=');
      const std::string key(line.substr(0, equals));
      if (changed.contains(key)) continue;
      EXPECT_EQ(language.Text(key), line.substr(equals + 1)) << key;
    }
  }
  // Closes the log before reading it, so later errors in the same test would not be logged; call
  // it last.
  std::string LogText() {
    log.CloseLog();
    return TempDir::read(dir.path() / "Kinvex.log");
  }

  TempDir dir;
  ChooserFrontEnd frontEnd;
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  Settings settings{frontEnd, dir.path() / "Kinvex.ini", log};
  Language language{frontEnd, settings, log};
};

TEST_F(LanguageTest, BuiltInTableHoldsEveryKeyWithItsEnglishText) {
  const auto table = Language::DefaultTable();
  // The table has 117 lines but "Children=Children" appears twice, so there are 116 distinct keys.
  // That is why the merged lines count 116.
  ASSERT_EQ(table.size(), 117u);
  EXPECT_EQ(std::count(table.begin(), table.end(), "Children=Children"), 2);

  // With no file loaded, applying the language gives English and posts one 'S' status naming it.
  language.ApplyLanguage();
  ExpectEnglishExcept({});
  struct Case {
    const char* key;
    const char* english;
  };
  const Case cases[] = {
      {"Language", "English"},
      {"Name", "Name"},
      {"Browsing", "&Browsing By"},
      {"TreeType", "Tree T&ype"},
      {"Tree2menu", "Tree &2"},
      {"FileLanguage", "&Language"},
      {"FilePreferences", "&Preferences..."},
      {"FindLocateResults", "&Locate Text in Results view"},
      {"TagUnTagFamParents", "U&ntag Family + Parents"},
      {"RptDescendant", "&Descendant/Pedigree Tree"},
      {"ToolCreateGED", "Create &New GEDCOM file from Tag List"},
      {"Tree2UntagTreeSpouse", "Untag Tree 2 + Sp&ouses"},
      {"HelpWeb", "&Kinvex Website"},
      {"PCMFindRel", "Find Relationship to Current"},
      {"MsgNewLang", "Language has been changed to %s"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(language.Text(c.key), c.english) << c.key;
  // An unknown key reads as an empty string.
  EXPECT_EQ(language.Text("NoSuchKey"), "");

  // One line per key, sorted; the status bar names the language.
  const auto& merged = language.MergedLines();
  EXPECT_EQ(merged.size(), 116u);
  // Sorted by CompareText, not by plain string order.
  EXPECT_TRUE(std::is_sorted(merged.begin(), merged.end(),
                             [](const auto& a, const auto& b) { return CompareText(a, b) < 0; }));
  EXPECT_EQ(frontEnd.statuses,
            (std::vector<Status>{{'S', "Language has been changed to English"}}));
  EXPECT_TRUE(frontEnd.messages.empty());
}

TEST_F(LanguageTest, CaptionsNameOnlyKeysOfTheTable) {
  std::set<std::string> keys;
  for (std::string_view line : Language::DefaultTable())
    keys.emplace(line.substr(0, line.find('=')));
  std::set<std::string> captioned;
  // Every caption key must be in the table. With 116 distinct keys, 114 of them are captioned: all
  // but "Language" and "MsgNewLang".
  for (const LanguageCaption& caption : Language::Captions()) {
    EXPECT_TRUE(keys.contains(std::string(caption.key))) << caption.key;
    captioned.emplace(caption.key);
  }
  // Every key sets a caption except the name and the change message.
  EXPECT_EQ(captioned.size() + 2, keys.size());
  EXPECT_FALSE(captioned.contains("Language"));
  EXPECT_FALSE(captioned.contains("MsgNewLang"));
  // cmbSortOrder is named by two captions, so one control can take text from two keys.
  const auto sortOrder =
      std::count_if(Language::Captions().begin(), Language::Captions().end(),
                    [](const LanguageCaption& c) { return c.control == "cmbSortOrder"; });
  EXPECT_EQ(sortOrder, 2);
}

TEST_F(LanguageTest, FileOverridesOnlyItsKeys) {
  const fs::path file = dir.write("Deutsch.KXL", kDeutsch);
  std::vector<std::string> born;
  // The applier runs once per successful load and sees the new texts: here Born is already
  // "Geboren".
  language.SetCaptionApplier([&born](const Language& l) { born.push_back(l.Text("Born")); });

  ASSERT_TRUE(language.LoadLanguageFile(file.string()));
  EXPECT_EQ(language.Text("Born"), "Geboren");
  EXPECT_EQ(language.Text("Language"), "Deutsch");
  ExpectEnglishExcept({"Born", "Language"});
  EXPECT_EQ(born, std::vector<std::string>{"Geboren"});
  EXPECT_EQ(frontEnd.statuses,
            (std::vector<Status>{{'S', "Language has been changed to Deutsch"}}));
  EXPECT_TRUE(frontEnd.messages.empty());
  // The setting keeps the full path of the file that was loaded.
  EXPECT_EQ(settings.GetSetting("Language"), file.string());

  // The unknown key stays in the list and changes nothing.
  const auto& merged = language.MergedLines();
  // The unknown key is kept as a line even though no caption uses it.
  EXPECT_NE(std::find(merged.begin(), merged.end(), "Frobnicate=Quatsch"), merged.end());
  EXPECT_EQ(language.Entries().size(), 117u);
  EXPECT_EQ(language.Entries().front(), (Language::Entry{"Attachments", "Attachments"}));

  // The full path is what the settings file keeps.
  ASSERT_TRUE(settings.SaveSettings());
  // Saved settings lines end in CRLF, and the Language value is the file's full path.
  EXPECT_NE(TempDir::read(settings.Path()).find("\r\nLanguage=" + file.string() + "\r\n"),
            std::string::npos);
}

TEST_F(LanguageTest, EmptyValueGivesEmptyCaption) {
  // LF-only lines are accepted. "Born=" overrides with an empty text rather than falling back to
  // English.
  const fs::path file = dir.write("x.KXL", "Language=Leer\nBorn=\nDied=Tot\n");
  ASSERT_TRUE(language.LoadLanguageFile(file.string()));
  EXPECT_EQ(language.Text("Born"), "");
  EXPECT_EQ(language.Text("Died"), "Tot");
  const auto entries = language.Entries();
  EXPECT_NE(std::find(entries.begin(), entries.end(), Language::Entry{"Born", ""}), entries.end());

  // An empty language name leaves the message without one.
  const fs::path nameless = dir.write("y.KXL", "Language=\n");
  ASSERT_TRUE(language.LoadLanguageFile(nameless.string()));
  EXPECT_EQ(frontEnd.statuses.back().text, "Language has been changed to ");
}

TEST_F(LanguageTest, ChangeMessageFromTheFileIsNotAFormat) {
  // Only the first %s is replaced by the name. Every other % sequence stays as written: "%d%%
  // Sprache: %s (%s)" becomes "%d%% Sprache: Deutsch (%s)".
  const fs::path file = dir.write("x.KXL", "Language=Deutsch\nMsgNewLang=%d%% Sprache: %s (%s)\n");
  ASSERT_TRUE(language.LoadLanguageFile(file.string()));
  EXPECT_EQ(frontEnd.statuses.back().text, "%d%% Sprache: Deutsch (%s)");
}

TEST_F(LanguageTest, FilesNotBeginningWithLanguageAreRefused) {
  const fs::path deutsch = dir.write("Deutsch.KXL", kDeutsch);
  ASSERT_TRUE(language.LoadLanguageFile(deutsch.string()));
  frontEnd.statuses.clear();

  // The first line must begin exactly with "Language=": case counts, and a leading space, a
  // leading blank line, a missing '=' or an empty file are all refused.
  const std::string refused[] = {
      "language=Deutsch\nBorn=Geboren\n",
      "LANGUAGE=Deutsch\n",
      "Born=Geboren\nLanguage=Deutsch\n",
      " Language=Deutsch\n",
      "Language\n",
      "\nLanguage=Deutsch\n",
      "",
  };
  // Each refused file leaves the earlier Deutsch texts and setting in place and posts no status.
  for (const std::string& bytes : refused) {
    SCOPED_TRACE(bytes);
    frontEnd.messages.clear();
    const fs::path file = dir.write("bad.KXL", bytes);
    EXPECT_FALSE(language.LoadLanguageFile(file.string()));
    EXPECT_EQ(frontEnd.messages, std::vector<std::string>{"Not a valid Kinvex Language File."});
    EXPECT_EQ(language.Text("Born"), "Geboren");
    EXPECT_EQ(settings.GetSetting("Language"), deutsch.string());
  }
  EXPECT_TRUE(frontEnd.statuses.empty());
}

TEST_F(LanguageTest, OpenFailuresAreReportedAndChangeNothing) {
  language.ApplyLanguage();
  settings.SetSetting("Language", "English");
  frontEnd.statuses.clear();

  struct Case {
    fs::path path;
    std::string message;
    bool logged;
  };
  // A missing file and a missing folder give the same message and are not logged. A folder opens
  // with errno 21 and is reported both in a message box and in the log.
  const Case cases[] = {
      {dir.path() / "missing.KXL", "Language File does not exist", false},
      {dir.path() / "missing" / "x.KXL", "Language File does not exist", false},
      {dir.path(), "Cannot open Language file: \r\n21:Is a directory", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    frontEnd.messages.clear();
    EXPECT_FALSE(language.LoadLanguageFile(c.path.string()));
    EXPECT_EQ(frontEnd.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(settings.GetSetting("Language"), "English");
    ExpectEnglishExcept({});
  }
  EXPECT_TRUE(frontEnd.statuses.empty());
  // The log line joins the path and the errno text with " ->".
  EXPECT_NE(LogText().find(": Error Opening Language File for input: " + dir.path().string() +
                           " ->21:Is a directory\r\n"),
            std::string::npos);
}

// Every key returns to English, including Died, which the file had emptied, and the setting
// becomes the word "English".
TEST_F(LanguageTest, EnglishRestoresEveryDefault) {
  const fs::path file = dir.write("x.KXL", "Language=Deutsch\nBorn=Geboren\nDied=\nName=Name?\n");
  ASSERT_TRUE(language.LoadLanguageFile(file.string()));
  language.UseEnglish();
  ExpectEnglishExcept({});
  EXPECT_EQ(settings.GetSetting("Language"), "English");
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'S', "Language has been changed to English"}));
}

TEST_F(LanguageTest, OtherChoosesAFileStartingOnLanguageFiles) {
  const fs::path file = dir.write("Deutsch.KXL", kDeutsch);
  // The first chooser call is cancelled (nullopt): it returns false, writes no setting and posts
  // no status. The second call, given no folder, loads the file.
  frontEnd.inputs = {std::nullopt, file.string()};

  EXPECT_FALSE(language.ChooseLanguageFile(dir.path().string()));
  EXPECT_EQ(settings.GetSetting("Language"), "");
  EXPECT_TRUE(frontEnd.statuses.empty());

  EXPECT_TRUE(language.ChooseLanguageFile());
  EXPECT_EQ(language.Text("Born"), "Geboren");
  EXPECT_EQ(settings.GetSetting("Language"), file.string());
  ASSERT_EQ(frontEnd.filters.size(), 2u);
  EXPECT_TRUE(frontEnd.filters[0].starts_with("Language Files|*.KXL|"));
  EXPECT_EQ(frontEnd.folders[0], dir.path().string());
}

TEST_F(LanguageTest, StartAppliesTheRememberedLanguage) {
  // No setting: English, and the word is remembered.
  language.ApplyAtStart();
  EXPECT_EQ(settings.GetSetting("Language"), "English");
  ExpectEnglishExcept({});

  // A remembered file is loaded without the first-line check.
  const fs::path file = dir.write("x.KXL", "Born=Geboren\n");
  settings.SetSetting("Language", file.string());
  language.ApplyAtStart();
  EXPECT_EQ(language.Text("Born"), "Geboren");
  EXPECT_TRUE(frontEnd.messages.empty());

  // A file that has gone: English, no message box, a log line, and the
  // setting stays for when the file is back.
  const std::string gone = (dir.path() / "gone.KXL").string();
  settings.SetSetting("Language", gone);
  language.ApplyAtStart();
  ExpectEnglishExcept({});
  EXPECT_TRUE(frontEnd.messages.empty());
  EXPECT_EQ(settings.GetSetting("Language"), gone);
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'S', "Language has been changed to English"}));
  EXPECT_NE(LogText().find(": Error Opening Language File for input: " + gone + " ->2:"),
            std::string::npos);
}

} // namespace
} // namespace kx
