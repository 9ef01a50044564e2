// The open and close sequences: what the window is told, what is stored in
// the settings, and the questions that can stop them.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <filesystem>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

using test::RecordingFrontEnd;
using test::TempDir;

// The macros are string literals joined to each suffix at compile time, giving absolute paths that
// tests compare against FileName and the settings.
const std::string kFamily = KINVEX_TEST_DATA "/load/family.ged";
const std::string kSample = KINVEX_SOURCE_DIR "/examples/sample.ged";
const std::string kNotGedcom = KINVEX_TEST_DATA "/load/notgedcom.ged";

// Lets a test act while the loader keeps the window alive.
class ReentrantFrontEnd : public RecordingFrontEnd {
public:
  std::function<void()> duringEvents;
  // std::exchange empties duringEvents before the call, so the callback runs at most once even if
  // it processes events again itself.
  void ProcessPendingEvents() override {
    RecordingFrontEnd::ProcessPendingEvents();
    if (auto call = std::exchange(duringEvents, nullptr)) call();
  }
};

// What the session tells its window, as far as these tests look.
class CountingObserver : public FileSessionObserver {
public:
  void CommandsChanged() override { ++changes; }
  void Opened() override { opened = true; }
  // The session stores this as LastTree at close, as TreeRootIsStoredAsLastTree checks.
  std::string FirstTreeEntryID() override { return treeRoot; }
  int changes = 0;
  bool opened = false;
  std::string treeRoot;
};

class FileSessionTest : public ::testing::Test {
protected:
  // A status pairs a kind letter with its text; the tests look for 'S' and 'E' kinds.
  bool StatusShown(char kind, const std::string& text) const {
    return std::find(frontEnd.statuses.begin(), frontEnd.statuses.end(),
                     RecordingFrontEnd::Status{kind, text}) != frontEnd.statuses.end();
  }
  // A tagged person plus a changed tag list is what makes a close ask about unsaved tags.
  void TagSomebodyAndChange() {
    session.GetModel().Individuals.Item(1)->Tagged = true;
    session.TagListChanged = true;
  }

  // Members are built in declaration order: dir first because settings and log use its path, the
  // session after its front end, settings and log, and the registration last so it is destroyed
  // first.
  TempDir dir;
  ReentrantFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  FileSession session{frontEnd, settings, log};
  CountingObserver observer;
  FileSession::Registration observing = session.Observe(observer);
};

TEST_F(FileSessionTest, OpenSetsUpTheWindowForBrowsing) {
  ASSERT_TRUE(session.OpenGedcomFile(kFamily));

  const FileCommands& commands = session.Commands();
  EXPECT_EQ(commands.Caption, "Kinvex - " + kFamily);
  EXPECT_EQ(commands.AppTitle, "Kinvex - family.ged");
  EXPECT_FALSE(commands.Busy);
  EXPECT_TRUE(commands.FileMenus && commands.TreeMenus && commands.Close);
  EXPECT_TRUE(commands.UserComment && commands.MarkerButtons);
  EXPECT_TRUE(commands.NoteViewer && commands.SourceViewer && commands.CiteViewer);
  // Right after an open no bookmark is offered.
  EXPECT_FALSE(commands.GoToBookmark);
  EXPECT_FALSE(commands.FindRoots); // waits for the statistics thread
  EXPECT_GT(observer.changes, 0);
  EXPECT_TRUE(observer.opened);
  EXPECT_TRUE(session.FileOpen());
  EXPECT_FALSE(frontEnd.progressVisible);
  ASSERT_NE(session.Browse().CurrentPerson(), nullptr);

  // LastFile and the head of RecentFiles are set only by a successful open.
  EXPECT_EQ(settings.GetSetting("LastFile"), kFamily);
  ASSERT_FALSE(settings.RecentFiles.empty());
  EXPECT_EQ(settings.RecentFiles.front(), kFamily);
  for (const char* text : {"Loading the Navigation list...", "Sorting...", "Reading Master File...",
                           "Done.", "Ready."})
    EXPECT_TRUE(StatusShown('S', text)) << text;
  // "Ready." must be the last status, after the load steps.
  EXPECT_EQ(frontEnd.statuses.back(), (RecordingFrontEnd::Status{'S', "Ready."}));
}

TEST_F(FileSessionTest, StatisticsAndPlacesEnableTheirCommands) {
  ASSERT_TRUE(session.OpenGedcomFile(kSample));
  // Statistics and places come from background threads, so their commands are checked only after
  // waiting.
  session.WaitForBackgroundThreads();
  EXPECT_TRUE(session.Commands().FindRoots);
  EXPECT_TRUE(session.Commands().Statistics);
  EXPECT_TRUE(session.Commands().SurnameDistribution);
  EXPECT_TRUE(session.Commands().PlaceDistribution);
  ASSERT_TRUE(session.CloseGedcomFile());
  // Closing drops the statistics and turns their command off.
  EXPECT_FALSE(session.Stats().StatsReady);
  EXPECT_FALSE(session.Commands().Statistics);
}

// As in the window: the threads' end handlers arrive with the events.
TEST_F(FileSessionTest, BackgroundResultsArriveWhenEventsAreProcessed) {
  ASSERT_TRUE(session.OpenGedcomFile(kSample));
  // Without WaitForBackgroundThreads the end handlers run only inside ProcessPendingEvents, so the
  // loop pumps events every 5 ms, for at most 60 seconds.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!(session.Commands().Statistics && session.Commands().PlaceDistribution) &&
         std::chrono::steady_clock::now() < until) {
    frontEnd.ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(session.Stats().StatsReady);
  EXPECT_TRUE(session.Pipeline().PlacesReady());
  EXPECT_TRUE(session.Commands().FindRoots);
  EXPECT_TRUE(session.Commands().SurnameDistribution);
}

TEST_F(FileSessionTest, RefusedFileLeavesNoFileOpenAndSaysWhy) {
  ASSERT_TRUE(session.OpenGedcomFile(kFamily));
  // An empty file and one holding only a header line join a file that is no GEDCOM.
  const std::string empty = dir.write("empty.ged", "").string();
  const std::string headerOnly = dir.write("header.ged", "0 HEAD\r\n").string();
  // Each case follows the successful open of family.ged, so the earlier file must be closed and
  // the model emptied as well.
  for (const std::string& name : {kNotGedcom, empty, headerOnly}) {
    SCOPED_TRACE(name);
    frontEnd.messages.clear();
    EXPECT_FALSE(session.OpenGedcomFile(name));
    EXPECT_FALSE(session.FileOpen());
    // A default FileCommands has every command off.
    EXPECT_EQ(session.Commands(), FileCommands());
    EXPECT_EQ(session.GetModel().Individuals.Count(), 0);
    EXPECT_FALSE(frontEnd.progressVisible);
    // The close after a refusal does not blank the reason away.
    EXPECT_EQ(frontEnd.statuses.back(),
              (RecordingFrontEnd::Status{'E', "An Error occurred processing the GEDCOM file."}));
    // One message, naming the refused file.
    ASSERT_EQ(frontEnd.messages.size(), 1u);
    EXPECT_NE(frontEnd.messages[0].find(name), std::string::npos) << frontEnd.messages[0];
    // Only files that loaded are offered again.
    EXPECT_EQ(settings.GetSetting("LastFile"), kFamily);
    EXPECT_EQ(settings.RecentFiles, std::vector<std::string>{kFamily});
  }
}

TEST_F(FileSessionTest, CloseStoresLastPersonAndTreeAndFreesTheModel) {
  ASSERT_TRUE(session.OpenGedcomFile(kFamily));
  // The ID is copied before the close frees the model.
  const std::string current(session.Browse().CurrentPerson()->ID.view());
  ASSERT_TRUE(session.CloseGedcomFile());

  EXPECT_EQ(settings.GetSetting("LastPerson"), current);
  // "nil" is stored when the observer names no tree root.
  EXPECT_EQ(settings.GetSetting("LastTree"), "nil");
  EXPECT_FALSE(session.FileOpen());
  EXPECT_EQ(session.Commands(), FileCommands());
  EXPECT_EQ(session.GetModel().Individuals.Count(), 0);
  EXPECT_EQ(session.Browse().CurrentPerson(), nullptr);
  EXPECT_EQ(frontEnd.statuses.back(), (RecordingFrontEnd::Status{'S', "Open a GEDCOM file."}));
  // Kept in memory only: saving the settings is for their owner (the
  // window at exit; kinvex-cli never).
  EXPECT_FALSE(std::filesystem::exists(settings.Path()));
}

TEST_F(FileSessionTest, TreeRootIsStoredAsLastTree) {
  observer.treeRoot = "I2";
  ASSERT_TRUE(session.OpenGedcomFile(kFamily));
  ASSERT_TRUE(session.CloseGedcomFile());
  EXPECT_EQ(settings.GetSetting("LastTree"), "I2");
}

// The caption, the recent files and the marker files all name the file by
// one absolute path, whatever name the caller gave.
TEST_F(FileSessionTest, FileIsNamedByItsAbsolutePath) {
  namespace fs = std::filesystem;
  const fs::path family(kFamily);
  for (const std::string& name :
       {fs::relative(family).string(),
        (family.parent_path() / ".." / family.parent_path().filename() / family.filename())
            .string()}) {
    ASSERT_TRUE(session.OpenGedcomFile(name)) << name;
    EXPECT_EQ(session.FileName(), kFamily) << name;
    EXPECT_EQ(session.Commands().Caption, "Kinvex - " + kFamily);
    EXPECT_EQ(settings.GetSetting("LastFile"), kFamily);
    ASSERT_TRUE(session.CloseGedcomFile());
  }
}

TEST_F(FileSessionTest, AnObserverHearsOnlyWhileRegistered) {
  CountingObserver later;
  // Clearing the fixture's registration means its observer hears nothing, so its count stays 0.
  observing = {};
  {
    // The registration ends with this block, before the close, so the close must not reach the
    // later observer.
    const FileSession::Registration registered = session.Observe(later);
    ASSERT_TRUE(session.OpenGedcomFile(kFamily));
  }
  const int heard = later.changes;
  EXPECT_GT(heard, 0);
  ASSERT_TRUE(session.CloseGedcomFile());
  EXPECT_EQ(later.changes, heard);
  EXPECT_EQ(observer.changes, 0);
}

TEST_F(FileSessionTest, UnsavedTagsQuestion) {
  // save: what the save dialog answers after "Yes" (nullopt: cancelled).
  const std::string saved = (dir.path() / "saved.TGL").string();
  const std::string noFolder = (dir.path() / "missing" / "x.TGL").string();
  struct Case {
    const char* name;
    bool tagged, changed;
    const char* prompt; // "PromptSaveTags"
    std::optional<Answer> answer;
    std::optional<std::string> save;
    bool asked, closed;
  };
  // An empty prompt setting leaves the question on, "0" turns it off; noFolder fails because its
  // folder does not exist.
  const Case cases[] = {
      {"yes saves and closes", true, true, "", Answer::Yes, saved, true, true},
      {"yes, save cancelled, keeps the file", true, true, "", Answer::Yes, std::nullopt, true,
       false},
      {"yes, save failed, keeps the file", true, true, "", Answer::Yes, noFolder, true, false},
      {"no closes", true, true, "", Answer::No, std::nullopt, true, true},
      {"cancel keeps the file", true, true, "", Answer::Cancel, std::nullopt, true, false},
      {"unchanged tags", true, false, "", std::nullopt, std::nullopt, false, true},
      {"nobody tagged", false, true, "", std::nullopt, std::nullopt, false, true},
      {"prompt off", true, true, "0", std::nullopt, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.SetSetting("PromptSaveTags", c.prompt);
    ASSERT_TRUE(session.OpenGedcomFile(kFamily));
    session.GetModel().Individuals.Item(1)->Tagged = c.tagged;
    session.TagListChanged = c.changed;
    frontEnd.messages.clear();
    frontEnd.inputs.clear();
    // Answers feed the question and inputs the save dialog; a nullopt input cancels the save.
    if (c.answer) frontEnd.answers.push_back(*c.answer);
    if (c.answer == Answer::Yes) frontEnd.inputs.push_back(c.save);

    // The close returns whether the file was closed, which a cancelled or failed save prevents.
    EXPECT_EQ(session.CloseGedcomFile(), c.closed);
    ASSERT_EQ(!frontEnd.messages.empty(), c.asked);
    if (c.asked) {
      EXPECT_EQ(frontEnd.messages[0], "There are unsaved Tags currently set.  Save a Tag list?");
      EXPECT_EQ(frontEnd.messageButtons[0], Buttons::YesNoCancel);
    }
    EXPECT_EQ(std::filesystem::exists(saved), c.save == saved);
    EXPECT_EQ(session.FileOpen(), !c.closed);
    // A file kept open is closed with its changes flag cleared, so the next case starts from a
    // fresh open.
    if (session.FileOpen()) {
      session.TagListChanged = false;
      ASSERT_TRUE(session.CloseGedcomFile());
    }
    // Removing the saved list lets the next case's exists check start clean.
    std::filesystem::remove(saved);
  }
}

TEST_F(FileSessionTest, CancelledCloseCancelsTheOpenThatAskedForIt) {
  ASSERT_TRUE(session.OpenGedcomFile(kFamily));
  TagSomebodyAndChange();
  frontEnd.answers.push_back(Answer::Cancel);
  // Opening another file first closes the current one; Cancel at the tag question aborts the open,
  // leaving the first file and LastFile as they were.
  EXPECT_FALSE(session.OpenGedcomFile(kSample));
  EXPECT_EQ(session.FileName(), kFamily);
  EXPECT_TRUE(session.FileOpen());
  EXPECT_EQ(settings.GetSetting("LastFile"), kFamily);
}

TEST_F(FileSessionTest, OpenAndCloseAreRefusedWhileLoading) {
  bool reopened = true, closed = true;
  // The callback runs inside the sample's load, from ProcessPendingEvents; both nested calls must
  // be refused while the outer open completes.
  frontEnd.duringEvents = [&] {
    reopened = session.OpenGedcomFile(kFamily);
    closed = session.CloseGedcomFile();
  };
  ASSERT_TRUE(session.OpenGedcomFile(kSample));
  EXPECT_FALSE(reopened);
  EXPECT_FALSE(closed);
  EXPECT_EQ(session.FileName(), kSample);
  EXPECT_GT(session.GetModel().Individuals.Count(), 1);
}

TEST_F(FileSessionTest, OpeningAnotherFileClosesTheFirst) {
  log.SetLogLevel(1);
  // Log level 1 with an open log makes the session write its open and close lines; they are read
  // after CloseLog.
  ASSERT_TRUE(log.OpenLog(false, frontEnd));
  ASSERT_TRUE(session.OpenGedcomFile(kFamily));
  ASSERT_TRUE(session.OpenGedcomFile(kSample));
  EXPECT_EQ(session.FileName(), kSample);
  // The most recent file comes first.
  EXPECT_EQ(settings.RecentFiles, (std::vector<std::string>{kSample, kFamily}));
  EXPECT_EQ(session.Commands().Caption, "Kinvex - " + kSample);
  log.CloseLog();
  const auto lines = TempDir::read(dir.path() / "Kinvex.log");
  EXPECT_NE(lines.find("=====Opening File: " + kFamily), std::string::npos);
  EXPECT_NE(lines.find("=====Closing File: " + kFamily), std::string::npos);
  EXPECT_NE(lines.find("=====Opening File: " + kSample), std::string::npos);
}

} // namespace
} // namespace kx
