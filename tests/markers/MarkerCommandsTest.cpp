// Tag, watch, bookmark and colour-code commands on a small family.

#include <gtest/gtest.h>

#include <functional>

#include "markers/MarkerCommands.h"
#include "model/JTreeInfo.h"
#include "tests/markers/MarkedFile.h"

namespace kx {
namespace {

using Ids = std::vector<std::string>;

// Each test gets a fresh copy of the fixture in its own folder. The members are built in
// declaration order, so `file` and `tagListChanged` exist before `commands` takes references to
// the model, the change record and that flag.
class MarkerCommandsTest : public ::testing::Test {
protected:
  MarkerCommandsTest() {
    // Counts each view refresh so tests can check how many commands redrew the views.
    commands.RefreshAllViews = [this] { ++refreshes; };
  }

  test::MarkedFile file;
  bool tagListChanged = false;
  MarkerCommands commands{file.model(), file.changes, tagListChanged};
  int refreshes = 0;
};

TEST_F(MarkerCommandsTest, TagCommands) {
  // Each case starts with I3 and I7 tagged and I4, I5 in the results.
  struct Case {
    const char* name;
    std::function<void(MarkerCommands&, test::MarkedFile&)> run;
    Ids tagged;
    bool changed;
  };
  // Each case runs one command and gives the IDs expected to be tagged, in Individuals order, and
  // whether the tag list was flagged as changed.
  const Case cases[] = {
      {"tag all, the placeholder too", [](auto& c, auto&) { c.SetAllTags(true); },
       Ids{"0", "I1", "I2", "I3", "I4", "I5", "I6", "I7"}, true},
      {"untag all", [](auto& c, auto&) { c.SetAllTags(false); }, Ids{}, true},
      {"invert", [](auto& c, auto&) { c.InvertTags(); }, Ids{"0", "I1", "I2", "I4", "I5", "I6"},
       true},
      {"tag search results", [](auto& c, auto&) { c.TagSearchResults(true); },
       Ids{"I3", "I4", "I5", "I7"}, true},
      {"untag search results", [](auto& c, auto&) { c.TagSearchResults(false); }, Ids{"I3", "I7"},
       true},
      {"tag family", [](auto& c, auto& f) { c.TagFamily(&f.person("I3"), true, false); },
       Ids{"I3", "I5", "I6", "I7"}, true},
      {"tag family + parents", [](auto& c, auto& f) { c.TagFamily(&f.person("I3"), true, true); },
       Ids{"I1", "I2", "I3", "I5", "I6", "I7"}, true},
      {"untag family + parents",
       [](auto& c, auto& f) { c.TagFamily(&f.person("I4"), false, true); }, Ids{"I3", "I7"}, true},
      {"family + parents without parents tags the placeholder",
       [](auto& c, auto& f) { c.TagFamily(&f.person("I1"), true, true); },
       Ids{"0", "I1", "I2", "I3", "I4", "I7"}, true},
      {"no current person", [](auto& c, auto&) { c.TagFamily(nullptr, true, true); },
       Ids{"I3", "I7"}, false},
      {"toggle tag", [](auto& c, auto&) { EXPECT_TRUE(c.ToggleTag("i4")); }, Ids{"I3", "I4", "I7"},
       true},
      {"toggle tag off", [](auto& c, auto&) { EXPECT_FALSE(c.ToggleTag("I3")); }, Ids{"I7"}, true},
      {"toggle tag of nobody", [](auto& c, auto&) { EXPECT_FALSE(c.ToggleTag("I99")); },
       Ids{"I3", "I7"}, false},
      {"tag selected",
       [](auto& c, auto& f) {
         // The null entry in the selection is skipped, so only I1 is added to the already tagged
         // I3 and I7.
         JInd* people[] = {&f.person("I1"), nullptr};
         c.TagPeople(people, true);
       },
       Ids{"I1", "I3", "I7"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets the same start. The reset goes through `commands` itself, so results from
    // the previous case cannot leak in.
    commands.SetAllTags(false);
    file.person("I3").Tagged = file.person("I7").Tagged = true;
    for (int i = 0; i < file.model().Individuals.Count(); ++i)
      file.model().Individuals.Item(i)->InResults = false;
    file.person("I4").InResults = file.person("I5").InResults = true;
    // Cleared only after the setup, because `SetAllTags(false)` above flags the list as changed
    // too; otherwise every case would read true.
    tagListChanged = false;

    c.run(commands, file);
    EXPECT_EQ(file.tagged(), c.tagged);
    EXPECT_EQ(tagListChanged, c.changed);
    // The count includes the placeholder "0" whenever it is tagged, as in the first case, which
    // expects 8.
    EXPECT_EQ(commands.CountTagged(), static_cast<int>(c.tagged.size()));
  }
  // No tag command in the table touches bookmark or colour-code state.
  EXPECT_FALSE(file.changes.BookmarksChanged() || file.changes.ColorCodesChanged());
}

TEST_F(MarkerCommandsTest, TagTreeActsOnTheListGivenWithOrWithoutSpouses) {
  // The null entry in the tree list is skipped. Without spouses only I1 and I3 are tagged; with
  // spouses, I2 (married to I1) and I5 (married to I3) join them.
  const std::vector<JTreeInfo> tree{{&file.person("I1")}, {&file.person("I3")}, {nullptr}};
  commands.TagTree(tree, true, false);
  EXPECT_EQ(file.tagged(), (Ids{"I1", "I3"}));
  EXPECT_TRUE(tagListChanged);
  commands.TagTree(tree, true, true);
  EXPECT_EQ(file.tagged(), (Ids{"I1", "I2", "I3", "I5"}));
  // Untagging with spouses from I3 alone removes I3 and I5 and leaves I1 and I2.
  commands.TagTree(std::vector<JTreeInfo>{{&file.person("I3")}}, false, true);
  EXPECT_EQ(file.tagged(), (Ids{"I1", "I2"}));
}

TEST_F(MarkerCommandsTest, WatchesAndBookmarks) {
  int changes = 0;
  file.changes.OnChange = [&](JStateChange&) { ++changes; };
  EXPECT_TRUE(commands.ToggleWatch("I2"));
  EXPECT_TRUE(file.person("I2").Watched);
  EXPECT_FALSE(commands.ToggleWatch("I99"));
  EXPECT_EQ(changes, 1); // a watch starts the autosave: a crash must not take it
  EXPECT_TRUE(file.changes.WatchesChanged());

  EXPECT_TRUE(commands.ToggleBookmark("I5"));
  EXPECT_EQ(file.model().Bookmarks.IndexOf("I5"), 0);
  EXPECT_EQ(file.model().Bookmarks.Item(0), &file.person("I5"));
  EXPECT_FALSE(commands.ToggleBookmark("I5"));
  EXPECT_TRUE(file.model().Bookmarks.Empty());
  EXPECT_TRUE(file.changes.BookmarksChanged()); // so the state file is saved again
  file.changes.Reset();
  EXPECT_FALSE(commands.ToggleBookmark("I99"));
  EXPECT_TRUE(file.changes.BookmarksChanged());
  // The watch on I2, the bookmark on and off for I5, and the failed I99 bookmark toggle each fire
  // one change. The failed I99 watch toggle fired none, as the earlier check of 1 shows.
  EXPECT_EQ(changes, 4);

  commands.ToggleBookmark("I1");
  commands.ToggleBookmark("I2");
  file.changes.Reset();
  JInd* selected[] = {&file.person("I2"), &file.person("I3")};
  // I2 is bookmarked and I3 is not; only I2's bookmark goes, leaving I1's.
  commands.TurnBookmarkOff(selected);
  EXPECT_EQ(file.model().Bookmarks.Count(), 1);
  EXPECT_TRUE(file.changes.BookmarksChanged());

  file.person("I3").Watched = true;
  commands.TurnWatchOff(selected);
  EXPECT_FALSE(file.person("I2").Watched || file.person("I3").Watched);
  file.person("I4").Watched = true;
  file.changes.Reset();
  commands.ClearAllWatches();
  EXPECT_FALSE(file.person("I4").Watched);
  EXPECT_FALSE(file.changes.BookmarksChanged() || file.changes.ColorCodesChanged());
  EXPECT_EQ(refreshes, 9);
}

TEST_F(MarkerCommandsTest, ColourCodesOfSelectedPeople) {
  JInd* selected[] = {&file.person("I1"), &file.person("I6")};
  commands.SetColorCode(selected, 5);
  EXPECT_EQ(file.person("I1").ColorCode, 5);
  EXPECT_EQ(file.person("I6").ColorCode, 5);
  EXPECT_TRUE(file.changes.ColorCodesChanged());
  file.changes.Reset();
  commands.SetColorCode({}, 2); // no row selected: nothing to save
  EXPECT_FALSE(file.changes.ColorCodesChanged());
}

TEST_F(MarkerCommandsTest, FileCommandsNeedAnOpenFile) {
  int guards = 0;
  // The comma expression counts the call and then refuses. The four guarded calls below each ask
  // once and change nothing, so no flag is set and no refresh happens.
  commands.RequireOpenFile = [&] { return ++guards, false; };
  commands.SetAllTags(true);
  commands.InvertTags();
  EXPECT_FALSE(commands.ToggleTag("I1"));
  EXPECT_FALSE(commands.ToggleBookmark("I1"));
  EXPECT_EQ(guards, 4);
  EXPECT_EQ(file.tagged(), Ids{});
  EXPECT_FALSE(tagListChanged || file.changes.BookmarksChanged());
  EXPECT_EQ(refreshes, 0);
}

TEST_F(MarkerCommandsTest, TagMenuEnabling) {
  // The first field counts tagged people, the second is true only when that count is nonzero, and
  // the last two repeat the two arguments, as the three checks here show.
  EXPECT_EQ(commands.TagMenu(true, true), (TagMenuState{0, false, true, true}));
  file.person("0").Tagged = true; // the placeholder counts
  EXPECT_EQ(commands.TagMenu(true, false), (TagMenuState{1, true, true, false}));
  EXPECT_EQ(commands.TagMenu(false, false), (TagMenuState{1, true, false, false}));
}

} // namespace
} // namespace kx
