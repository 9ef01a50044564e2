// The markers through the open and close sequences: what a user marks is
// there again after closing and reopening, and the autosave runs only
// while a file is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "gedcom/session/FileSession.h"
#include "markers/MarkerRecords.h"
#include "search/match/TextRoutines.h"
#include "tests/markers/MarkedFile.h"
#include "tests/support/FileSizeLimit.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using Status = test::RecordingFrontEnd::Status;
using test::TempDir;

// The autosave timer as the window keeps it, and a fixed clock.
class AutosaveEvents : public FileSessionObserver {
public:
  explicit AutosaveEvents(std::function<std::size_t()> records) : records_(std::move(records)) {}
  void AutosaveRestart() override { events.push_back("restart"); }
  // The stop tells how many records the state file held then.
  void AutosaveStop() override { events.push_back("stop " + std::to_string(records_())); }
  std::string TimeOfDay() override { return "12:34:56"; }
  std::vector<std::string> events;

private:
  std::function<std::size_t()> records_;
};

class MarkerSessionTest : public ::testing::Test {
protected:
  JInd& Person(const char* id) { return *session.GetModel().Individuals.ItemOf(id); }
  fs::path Kx() const { return gedcomPath + ".KX"; }
  bool StatusShown(const Status& status) const {
    return std::find(frontEnd.statuses.begin(), frontEnd.statuses.end(), status) !=
           frontEnd.statuses.end();
  }

  TempDir dir;
  std::string gedcomPath = dir.write("marks.ged", TempDir::read(test::kMarksFixture)).string();
  test::RecordingFrontEnd frontEnd;
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  Settings settings{frontEnd, dir.path() / "Kinvex.ini", log};
  FileSession session{frontEnd, settings, log};
  AutosaveEvents observer{[this] {
    return fs::exists(Kx()) ? ReadMarkerRecords(TempDir::read(Kx())).size() : std::size_t{0};
  }};
  FileSession::Registration observing = session.Observe(observer);
  std::vector<std::string>& events = observer.events;
};

TEST_F(MarkerSessionTest, MarkersSurviveCloseAndReopen) {
  dir.write("marks.ged.UCL", "I6@From the comment file\r\n");
  ASSERT_TRUE(session.OpenGedcomFile(gedcomPath));
  EXPECT_EQ(Person("I6").UserComment, "From the comment file");
  MarkerCommands& markers = session.Markers();
  markers.ToggleTag("I2");
  markers.ToggleWatch("I3");
  markers.ToggleBookmark("I4");
  JInd* coloured[] = {&Person("I5")};
  markers.SetColorCode(coloured, 4);
  session.Browse().Main().ShowPerson(&Person("I1"));
  session.Browse().Main().CommentEdited("Look for the will");
  auto* todo = new TToDoItem;
  todo->PersonID = "I7";
  todo->Text = "Find his parents";
  todo->Category = "Census";
  session.GetModel().ToDoItems.AddItem("I7", todo);
  session.Changes().SetToDoChanged(true);

  // "Yes" to the unsaved tags: the tag list is saved, then the markers.
  const std::string tagList = (dir.path() / "working.TGL").string();
  frontEnd.answers = {Answer::Yes};
  frontEnd.inputs = {tagList};
  ASSERT_TRUE(session.CloseGedcomFile());
  EXPECT_EQ(frontEnd.messages,
            std::vector<std::string>{"There are unsaved Tags currently set.  Save a Tag list?"});
  EXPECT_EQ(TempDir::read(tagList), UpperCase(gedcomPath) + "\r\nI2\r\n");
  ASSERT_TRUE(fs::exists(Kx()));

  ASSERT_TRUE(session.OpenGedcomFile(gedcomPath));
  EXPECT_EQ(Person("I1").UserComment, "Look for the will");
  EXPECT_EQ(Person("I6").UserComment, "From the comment file"); // the comment file's, saved too
  EXPECT_TRUE(Person("I3").Watched);
  EXPECT_EQ(Person("I5").ColorCode, 4);
  EXPECT_EQ(session.GetModel().Bookmarks.IndexOf("I4"), 0);
  EXPECT_TRUE(session.Commands().GoToBookmark);
  ASSERT_EQ(session.GetModel().ToDoItems.Count(), 1);
  EXPECT_EQ(session.GetModel().ToDoItems.Item(0)->Text, "Find his parents");
  EXPECT_EQ(session.GetModel().ToDoCategories.Strings(0), "Census");
  EXPECT_FALSE(Person("I2").Tagged); // tags come back from the tag list
  EXPECT_TRUE(session.Changes().StateLoaded());
  EXPECT_FALSE(session.TagListChanged);
  ASSERT_TRUE(session.TagLists().LoadTagListFrom(gedcomPath, tagList));
  EXPECT_TRUE(Person("I2").Tagged);
  EXPECT_EQ(session.Markers().CountTagged(), 1);
}

TEST_F(MarkerSessionTest, AutosaveFollowsTheChangesThatNeedIt) {
  ASSERT_TRUE(session.OpenGedcomFile(gedcomPath));
  EXPECT_TRUE(events.empty()); // reading the markers starts nothing
  session.Markers().ToggleTag("I1");
  EXPECT_TRUE(events.empty()); // tags wait for the next save
  session.Markers().ToggleWatch("I1");
  session.Markers().ClearAllWatches();
  EXPECT_EQ(events, (std::vector<std::string>{"restart", "restart"})); // as bookmarks do
  session.Markers().ToggleBookmark("I2");
  EXPECT_EQ(events.size(), 3u);

  session.AutosaveTick();
  EXPECT_EQ(events.back(), "stop 0");
  EXPECT_TRUE(fs::exists(Kx()));
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'S', "Autosave at 12:34:56."}));
  EXPECT_FALSE(session.Changes().BookmarksChanged());

  // Closing stops the timer before its own last write, and nothing in the
  // close restarts it.
  events.clear();
  JInd* coloured[] = {&Person("I3")};
  session.Markers().SetColorCode(coloured, 2);
  session.TagListChanged = false;
  ASSERT_TRUE(session.CloseGedcomFile());
  EXPECT_EQ(events, (std::vector<std::string>{"restart", "stop 1"}));
  EXPECT_EQ(ReadMarkerRecords(TempDir::read(Kx())).size(), 2u); // the colour was written at close

  events.clear();
  frontEnd.statuses.clear();
  session.AutosaveTick(); // a tick that fires late does nothing
  EXPECT_TRUE(frontEnd.statuses.empty());
}

TEST_F(MarkerSessionTest, AFailedAutosaveSaysSoAndNotThatItSaved) {
  ASSERT_TRUE(session.OpenGedcomFile(gedcomPath));
  session.Markers().ToggleBookmark("I2");
  {
    test::FileSizeLimit full(100);
    session.AutosaveTick();
  }
  EXPECT_FALSE(fs::exists(Kx()));
  EXPECT_FALSE(StatusShown({'S', "Autosave at 12:34:56."}));
  ASSERT_FALSE(frontEnd.messages.empty());
  EXPECT_EQ(frontEnd.messages.back(),
            "Cannot open Kinvex Master File for Output: 27:File too large");
  EXPECT_TRUE(session.Changes().BookmarksChanged());
}

TEST_F(MarkerSessionTest, AFailedWriteAtCloseAsksBeforeLettingTheMarkersGo) {
  const std::string question = "The markers of this file could not be saved.  Close it anyway?";
  ASSERT_TRUE(session.OpenGedcomFile(gedcomPath));
  session.Markers().ToggleWatch("I4");
  {
    test::FileSizeLimit full(100);
    frontEnd.answers = {Answer::Ok, Answer::Cancel}; // the failure, then the question
    EXPECT_FALSE(session.CloseGedcomFile());
  }
  ASSERT_GE(frontEnd.messages.size(), 2u);
  EXPECT_EQ(frontEnd.messages.end()[-2],
            "Cannot open Kinvex Master File for Output: 27:File too large");
  EXPECT_EQ(frontEnd.messages.back(), question);
  EXPECT_TRUE(session.FileOpen());
  EXPECT_TRUE(Person("I4").Watched);
  EXPECT_EQ(events.back(), "restart");

  ASSERT_TRUE(session.CloseGedcomFile()); // room again: saved and closed
  EXPECT_EQ(ReadMarkerRecords(TempDir::read(Kx())).size(), 1u);

  ASSERT_TRUE(session.OpenGedcomFile(gedcomPath));
  Person("I5").Watched = true;
  {
    test::FileSizeLimit full(100);
    frontEnd.answers = {Answer::Ok};
    EXPECT_TRUE(session.CloseGedcomFile()); // the user let them go
  }
  EXPECT_EQ(frontEnd.messages.back(), question);
  EXPECT_EQ(ReadMarkerRecords(TempDir::read(Kx())).size(), 1u); // the earlier file, whole
}

TEST_F(MarkerSessionTest, ColourCodesComeFromTheSettings) {
  settings.SetSetting("ColorCodeNM2", "Brick");
  settings.SetSetting("ColorCodeFG2", "clMaroon");
  session.LoadColorCodes();
  const auto& codes = session.Browse().ColorCodes;
  ASSERT_EQ(codes.size(), 7u);
  EXPECT_EQ(codes[0].Name, "Reset");
  EXPECT_EQ(codes[1].Name, "1");
  EXPECT_EQ(codes[2].Name, "Brick");
  EXPECT_EQ(codes[2].FontColor, "clMaroon");
}

} // namespace
} // namespace kx
