// Tag lists: the file's lines, the question about another GEDCOM file, and
// the Tag menu commands that must not lose tags on the way.

#include <gtest/gtest.h>

#include <algorithm>

#include "markers/MarkerCommands.h"
#include "markers/TagListFile.h"
#include "search/match/TextRoutines.h"
#include "tests/markers/MarkedFile.h"
#include "tests/support/FileSizeLimit.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;
using Status = test::RecordingFrontEnd::Status;
using test::TempDir;

// The markers and lists run over a MarkedFile. tagListChanged is the flag that MarkerCommands and
// TagListFile set and clear.
class TagListFileTest : public ::testing::Test {
protected:
  TagListFileTest() {
    // Counts view refreshes, so a test can check that a load refreshes the views exactly once.
    markers.RefreshAllViews = [this] { ++refreshes; };
  }
  std::string ListPath(const char* name = "tags.TGL") const {
    return (file.dir.path() / name).string();
  }
  // A tag list starts with the GEDCOM path in upper case. A load compares this line to decide
  // whether to ask.
  std::string Header() const { return UpperCase(file.gedcomPath) + "\r\n"; }

  test::MarkedFile file;
  bool tagListChanged = false;
  // This member is declared after file and tagListChanged because it takes references to them, and
  // members are built in declaration order. lists, in the same way, comes after markers.
  MarkerCommands markers{file.model(), file.changes, tagListChanged};
  TagListFile lists{markers, file.settings, file.frontEnd, file.log};
  int refreshes = 0;
};

TEST_F(TagListFileTest, SavedLinesFollowTheOrderOfIndividuals) {
  markers.SetAllTags(true);
  file.person("I4").Tagged = false;
  ASSERT_TRUE(lists.SaveTagList(file.gedcomPath, ListPath()));
  EXPECT_EQ(TempDir::read(ListPath()),
            Header() + "0\r\nI1\r\nI2\r\nI3\r\nI5\r\nI6\r\nI7\r\n"); // the placeholder too
  // Saving clears the changed flag and shows the "saved" status.
  EXPECT_FALSE(tagListChanged);
  EXPECT_EQ(file.frontEnd.statuses.back(), (Status{'S', "Tag list saved."}));
}

TEST_F(TagListFileTest, LoadingByTheMenu) {
  struct Case {
    const char* name;
    const char* resetTags;
    std::optional<std::string> list; // the file's text; nullopt: no such file
    bool chosen;                     // the open dialog confirmed
    Answer answer;                   // to "Load anyway?"
    Ids tagged;
    // The value of tagListChanged after the load.
    bool changed;
    std::vector<std::string> messages;
    Status status;
  };
  const std::string mine = UpperCase(file.gedcomPath);
  const std::string other = "C:\\DATA\\OTHER.GED";
  const std::string question =
      "This Tag List was saved from a different GEDCOM file:\r\n" + other + "\r\n\r\nLoad anyway?";
  // In the first case, " i2 " is trimmed and matched to I2, the unknown I99 is skipped, and I6
  // stays tagged. With ResetTags "-1", I6 is cleared, a last line without an end is read, and the
  // flag ends up false. A declined load, a missing file or a cancelled dialog leaves only I6
  // tagged.
  const Case cases[] = {
      {"adds to the tags",
       "0",
       mine + "\r\nI1\r\n i2 \r\nI99\r\n",
       true,
       Answer::Ok,
       Ids{"I1", "I2", "I6"},
       true,
       {},
       {'S', "Tag list loaded."}},
      {"ResetTags clears them first",
       "-1",
       mine + "\r\nI1\r\nI2",
       true,
       Answer::Ok,
       Ids{"I1", "I2"},
       false,
       {},
       {'S', "Tag list loaded."}},
      {"another GEDCOM file, loaded anyway",
       "0",
       other + "\r\nI3\r\n",
       true,
       Answer::Ok,
       Ids{"I3", "I6"},
       true,
       {question},
       {'S', "Tag list loaded."}},
      {"another GEDCOM file, declined",
       "-1",
       other + "\r\nI3\r\n",
       true,
       Answer::Cancel,
       Ids{"I6"},
       true,
       {question},
       {'S', "Tag list not loaded."}},
      {"missing file",
       "-1",
       std::nullopt,
       true,
       Answer::Ok,
       Ids{"I6"},
       true,
       {"Tag List file does not exist"},
       {'X', ""}},
      {"dialog cancelled",
       "-1",
       mine + "\r\nI1\r\n",
       false,
       Answer::Ok,
       Ids{"I6"},
       true,
       {},
       {'X', ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the same state: only I6 tagged, the flag set, no list file, and a
    // status of {'X', ""}. That status shows when a command sets none.
    file.settings.SetSetting("ResetTags", c.resetTags);
    markers.SetAllTags(false);
    file.person("I6").Tagged = true;
    tagListChanged = true;
    fs::remove(ListPath());
    if (c.list) file.dir.write("tags.TGL", *c.list);
    file.frontEnd.messages.clear();
    file.frontEnd.statuses = {{'X', ""}};
    // std::nullopt stands for the open dialog being cancelled.
    file.frontEnd.inputs = {c.chosen ? std::optional(ListPath()) : std::nullopt};
    file.frontEnd.answers = {c.answer};
    refreshes = 0;

    // The command returns true only when the list was loaded.
    EXPECT_EQ(lists.LoadTagListCommand(file.gedcomPath), c.status.text == "Tag list loaded.");
    EXPECT_EQ(file.tagged(), c.tagged);
    EXPECT_EQ(tagListChanged, c.changed);
    EXPECT_EQ(file.frontEnd.messages, c.messages);
    EXPECT_EQ(file.frontEnd.statuses.back(), c.status);
    EXPECT_EQ(refreshes, c.status.text == "Tag list loaded." ? 1 : 0);
    // The question about a different GEDCOM file offers OK and Cancel. Loading anyway also shows a
    // 'W' status warning.
    if (c.messages == std::vector<std::string>{question}) {
      EXPECT_EQ(file.frontEnd.messageButtons.back(), Buttons::OkCancel);
      if (c.answer == Answer::Ok) {
        EXPECT_NE(std::find(file.frontEnd.statuses.begin(), file.frontEnd.statuses.end(),
                            Status{'W', "WARNING: This Tag List was saved from a different "
                                        "GEDCOM file!"}),
                  file.frontEnd.statuses.end());
      }
    }
  }
}

TEST_F(TagListFileTest, SavingByTheMenu) {
  file.person("I2").Tagged = true;
  tagListChanged = true;
  // No extension: ".TGL" is added.
  file.frontEnd.inputs = {(file.dir.path() / "mine").string()};
  ASSERT_TRUE(lists.SaveTagListCommand(file.gedcomPath));
  // The list holds only the header and I2.
  EXPECT_EQ(TempDir::read(ListPath("mine.TGL")), Header() + "I2\r\n");
  EXPECT_TRUE(file.frontEnd.messages.empty());

  // An existing file is replaced only after OK.
  file.person("I3").Tagged = tagListChanged = true;
  file.frontEnd.inputs = {ListPath("mine.TGL")};
  file.frontEnd.answers = {Answer::Cancel};
  // A Cancel to the overwrite question returns false. The old list and the changed flag stay as
  // they were.
  EXPECT_FALSE(lists.SaveTagListCommand(file.gedcomPath));
  EXPECT_EQ(file.frontEnd.messages.back(),
            "File already exists.  OK to OverWrite?\r\n" + ListPath("mine.TGL"));
  EXPECT_EQ(TempDir::read(ListPath("mine.TGL")), Header() + "I2\r\n");
  EXPECT_TRUE(tagListChanged);
  // No answer is queued this time, and the overwrite goes ahead with both tags.
  file.frontEnd.inputs = {ListPath("mine.TGL")};
  EXPECT_TRUE(lists.SaveTagListCommand(file.gedcomPath));
  EXPECT_EQ(TempDir::read(ListPath("mine.TGL")), Header() + "I2\r\nI3\r\n");

  // With the save dialog cancelled, nothing is saved and the command returns false.
  file.frontEnd.inputs = {std::nullopt};
  EXPECT_FALSE(lists.SaveTagListCommand(file.gedcomPath));
}

TEST_F(TagListFileTest, FailedSavesAreReportedAndLoseNothing) {
  markers.SetAllTags(true);
  file.dir.write("tags.TGL", "old list\r\n");
  {
    // Eight bytes are fewer than the header alone, so the save fails before the list is complete.
    test::FileSizeLimit full(8);
    EXPECT_FALSE(lists.SaveTagList(file.gedcomPath, ListPath()));
  }
  // The old list is left whole, the failure is reported with its error number and text, and the
  // flag stays set.
  EXPECT_EQ(TempDir::read(ListPath()), "old list\r\n");
  EXPECT_EQ(file.frontEnd.messages.back(),
            "Cannot open Tag file for output: \r\n27:File too large");
  EXPECT_TRUE(tagListChanged);

  // A list path equal to the GEDCOM path is refused before anything is written. The GEDCOM file
  // keeps the bytes of the fixture.
  EXPECT_FALSE(lists.SaveTagList(file.gedcomPath, file.gedcomPath));
  EXPECT_EQ(file.frontEnd.messages.back(),
            "Tag file would overwrite the GEDCOM file; nothing was written: \r\n" +
                file.gedcomPath);
  EXPECT_EQ(TempDir::read(file.gedcomPath), TempDir::read(test::kMarksFixture));
  EXPECT_TRUE(file.frontEnd.statuses.empty() ||
              file.frontEnd.statuses.back().text != "Tag list saved.");
}

TEST_F(TagListFileTest, UnreadableListIsReported) {
  // A directory in place of the list makes the load fail with the error number and text.
  fs::create_directory(ListPath());
  EXPECT_FALSE(lists.LoadTagListFrom(file.gedcomPath, ListPath()));
  EXPECT_EQ(file.frontEnd.messages.back(), "Cannot open Tag file: \r\n21:Is a directory");
}

} // namespace
} // namespace kx
