/*
 * Tests a navigator window's person history and sibling list on the families fixture, opened in ID
 * order so that I1 is shown first. Each test shows people through the session, drives the back,
 * forward and sibling commands, and checks the history, its position and the enabled buttons. The
 * alternate window is checked to keep its own history, sibling list and panel apart from the main
 * window's, and to start a fresh history when it is reopened.
 */
#include "browse/Navigator.h"

#include "tests/browse/BrowseFixture.h"

namespace kx::test {
namespace {

// Every test here starts with the list opened by ID, so the main history already holds I1 at
// position 0 before any Show.
class HistoryTest : public FamiliesTest {
protected:
  void SetUp() override {
    FamiliesTest::SetUp();
    OpenSortedBy("0"); // shows I1
  }
  // Asserts that ShowPerson reported Shown and names the person in the failure message. An ASSERT
  // in a void helper ends only the helper, not the test.
  void Show(const char* id, WindowTarget target = WindowTarget::Main) {
    ASSERT_EQ(session.ShowPerson(&P(id), target), ShowResult::Shown) << id;
  }
  // Pairs the back and forward button states, in that order, so one EXPECT_EQ compares both.
  std::pair<bool, bool> HistoryButtons(Navigator& window) {
    return {window.Buttons().HistBack, window.Buttons().HistForw};
  }
};

TEST_F(HistoryTest, BackAndForwardWalkTheHistory) {
  Show("I2");
  Show("I3");
  EXPECT_EQ(IDs(Main().History()), (std::vector<std::string>{"I1", "I2", "I3"}));
  // The position is zero-based: with three entries the last is at 2, so only the back button is
  // on.
  EXPECT_EQ(Main().HistoryPosition(), 2);
  EXPECT_EQ(HistoryButtons(Main()), std::make_pair(true, false));

  // Each step names a Navigator command as a member pointer, which the loop calls on Main(). It
  // then gives the person, the position and the buttons expected after that command.
  const struct {
    void (Navigator::*command)();
    const char* shown;
    int position;
    std::pair<bool, bool> buttons;
  } steps[] = {
      {&Navigator::HistoryBack, "I2", 1, {true, true}},
      {&Navigator::HistoryBack, "I1", 0, {false, true}},
      {&Navigator::HistoryBack, "I1", 0, {false, true}}, // at 0: the first again
      {&Navigator::HistoryForward, "I2", 1, {true, true}},
      {&Navigator::HistoryForward, "I3", 2, {true, false}},
      {&Navigator::HistoryForward, "I3", 2, {true, false}},
  };
  for (const auto& step : steps) {
    (Main().*step.command)();
    EXPECT_EQ(CurrentID(), step.shown);
    EXPECT_EQ(Main().HistoryPosition(), step.position);
    EXPECT_EQ(HistoryButtons(Main()), step.buttons) << step.shown;
    // The move flag must be cleared again by the time each command returns.
    EXPECT_FALSE(Main().InHistoryMove());
  }
  // Walking never changes the history itself.
  EXPECT_EQ(IDs(Main().History()), (std::vector<std::string>{"I1", "I2", "I3"}));
}

// After two steps back the position is 0, at I1. Showing I4 there drops I2 and I3 and appends I4,
// leaving I1, I4 at position 1 with forward off.
TEST_F(HistoryTest, ANewPersonAfterGoingBackDropsTheLaterEntries) {
  Show("I2");
  Show("I3");
  Main().HistoryBack();
  Main().HistoryBack();
  Show("I4");
  EXPECT_EQ(IDs(Main().History()), (std::vector<std::string>{"I1", "I4"}));
  EXPECT_EQ(Main().HistoryPosition(), 1);
  EXPECT_EQ(HistoryButtons(Main()), std::make_pair(true, false));
}

// Showing the person already current leaves the entries and the position alone, so both buttons
// stay on at I2.
TEST_F(HistoryTest, ShowingTheCurrentPersonAgainChangesNoHistory) {
  Show("I2");
  Show("I3");
  Main().HistoryBack(); // at I2, both buttons on
  Show("I2");
  EXPECT_EQ(IDs(Main().History()), (std::vector<std::string>{"I1", "I2", "I3"}));
  EXPECT_EQ(Main().HistoryPosition(), 1);
  EXPECT_EQ(HistoryButtons(Main()), std::make_pair(true, true));
}

// The alternate window has shown nobody yet. The statuses are cleared first so that only what
// these four commands post is counted: nothing. No person is chosen and the window stays closed.
TEST_F(HistoryTest, AnEmptyHistoryLeavesTheButtonsDoingNothing) {
  frontEnd.statuses.clear();
  Alt().HistoryBack();
  Alt().HistoryForward();
  Alt().SiblingNext();
  Alt().SiblingPrevious();
  EXPECT_TRUE(frontEnd.statuses.empty());
  EXPECT_EQ(session.AlternatePerson(), nullptr);
  EXPECT_FALSE(Alt().WindowOpen());
}

class SiblingsTest : public HistoryTest {};

// The siblings come from the father's families when there is a father, and otherwise from the
// mother's. An empty list comes with position 0 or -1, as each case pins it.
TEST_F(SiblingsTest, SiblingsAreTheFathersChildrenOrElseTheMothers) {
  const struct {
    const char* person;
    std::vector<std::string> siblings;
    int position;
    bool previous, next;
  } cases[] = {
      {"I14", {}, 0, false, false},               // no parent family
      {"I3", {"I3", "I4", "I6"}, 0, false, true}, // father's families, not Dora
      {"I4", {"I3", "I4", "I6"}, 1, true, true},  //
      {"I6", {"I3", "I4", "I6"}, 2, true, false}, // half-sibling from F2
      {"I8", {"I8"}, 0, false, false},            // Peter's only child
      {"I9", {"I9", "I12"}, 0, false, true},      // no father: all of Eve's
      {"I13", {}, -1, false, false},              // neither father nor mother
      {"I1", {}, 0, false, false},                // a parent without parents
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.person);
    Show(c.person);
    EXPECT_EQ(IDs(Main().SiblingList()), c.siblings);
    EXPECT_EQ(Main().SiblingPosition(), c.position);
    EXPECT_EQ(Main().Buttons().SibPrev, c.previous);
    EXPECT_EQ(Main().Buttons().SibNext, c.next);
  }
}

// Stepping from I3 walks I3, I4, I6 and stops at either end without wrapping. The list stays the
// one built at I3 for every step.
TEST_F(SiblingsTest, SteppingWalksTheListBuiltWhereSteppingBegan) {
  Show("I3");
  const struct {
    void (Navigator::*command)();
    const char* shown;
    bool previous, next;
  } steps[] = {
      {&Navigator::SiblingNext, "I4", true, true},
      {&Navigator::SiblingNext, "I6", true, false},
      {&Navigator::SiblingNext, "I6", true, false},
      {&Navigator::SiblingPrevious, "I4", true, true},
      {&Navigator::SiblingPrevious, "I3", false, true},
  };
  for (const auto& step : steps) {
    (Main().*step.command)();
    EXPECT_EQ(CurrentID(), step.shown);
    EXPECT_EQ(Main().Buttons().SibPrev, step.previous) << step.shown;
    EXPECT_EQ(Main().Buttons().SibNext, step.next) << step.shown;
    EXPECT_EQ(IDs(Main().SiblingList()), (std::vector<std::string>{"I3", "I4", "I6"}));
    EXPECT_FALSE(Main().InSiblingStep());
  }
  // Tim's own siblings are only Max's children, but stepping from Ruth
  // keeps Eve's list.
  Show("I9");
  // Stepping from I9 reaches I12 but keeps the list built at I9, even though I12's own list
  // differs.
  Main().SiblingNext();
  EXPECT_EQ(CurrentID(), "I12");
  EXPECT_EQ(IDs(Main().SiblingList()), (std::vector<std::string>{"I9", "I12"}));
  Show("I12"); // shown again without stepping: rebuilt
  EXPECT_EQ(IDs(Main().SiblingList()), (std::vector<std::string>{"I12"}));
}

// A sibling step is recorded like any other show, so I1, I3 grows to I1, I3, I4.
TEST_F(SiblingsTest, StepsAreRecordedInTheHistory) {
  Show("I3");
  Main().SiblingNext();
  EXPECT_EQ(IDs(Main().History()), (std::vector<std::string>{"I1", "I3", "I4"}));
}

class AlternateWindowTest : public HistoryTest {};

TEST_F(AlternateWindowTest, KeepsItsOwnPersonHistoryAndSiblings) {
  Show("I2");
  // Clearing after the main show leaves only the alternate window's change; "A" is what that
  // change records here.
  changedWindows.clear();
  Show("I1", WindowTarget::Alternate);
  EXPECT_TRUE(Alt().WindowOpen());
  EXPECT_EQ(changedWindows, "A");
  Alt().ShowChild(1); // Bob, in the alternate window
  EXPECT_EQ(AlternateID(), "I4");
  EXPECT_EQ(CurrentID(), "I2");
  Alt().SiblingNext();
  EXPECT_EQ(AlternateID(), "I6");
  Alt().ShowFather();
  EXPECT_EQ(AlternateID(), "I1");
  // The alternate history records every show made in it, including the return to I1. The main
  // history stays I1, I2 at position 1.
  EXPECT_EQ(IDs(Alt().History()), (std::vector<std::string>{"I1", "I4", "I6", "I1"}));
  Alt().HistoryBack();
  EXPECT_EQ(AlternateID(), "I6");
  EXPECT_EQ(IDs(Main().History()), (std::vector<std::string>{"I1", "I2"}));
  EXPECT_EQ(Main().HistoryPosition(), 1);
  EXPECT_EQ(CurrentID(), "I2");
  // Each window keeps its own panel texts (the copy pop-up copies them).
  P("I2").BirthDate = "1830";
  P("I6").BirthDate = "1862";
  // ReshowPanels rebuilds both panels from the edited birth dates, and each window shows its own
  // person's date.
  session.ReshowPanels();
  EXPECT_EQ(Main().Panel().Born, "1830 ");
  EXPECT_EQ(Alt().Panel().Born, "1862 ");
}

// Closing the window keeps I4 as its person. Showing I4 again reopens the window with an empty
// history and both buttons off, though the sibling list is built. Only the next different person
// starts a history, at position 0.
TEST_F(AlternateWindowTest, ReopeningWithTheSamePersonStartsWithoutHistory) {
  Show("I3", WindowTarget::Alternate);
  Show("I4", WindowTarget::Alternate);
  Alt().WindowClosed();
  EXPECT_FALSE(Alt().WindowOpen());
  EXPECT_EQ(AlternateID(), "I4");
  Show("I4", WindowTarget::Alternate);
  EXPECT_EQ(HistoryButtons(Alt()), std::make_pair(false, false));
  EXPECT_EQ(Alt().History().Count(), 0);
  EXPECT_EQ(IDs(Alt().SiblingList()), (std::vector<std::string>{"I3", "I4", "I6"}));
  Show("I6", WindowTarget::Alternate); // the first different person starts a new history
  EXPECT_EQ(IDs(Alt().History()), (std::vector<std::string>{"I6"}));
  EXPECT_EQ(Alt().HistoryPosition(), 0);
  EXPECT_EQ(HistoryButtons(Alt()), std::make_pair(false, false));
}

// None of these commands changes I14 or reports a changed window. ShowChild(-1) on the main window
// checks an index below range.
TEST_F(AlternateWindowTest, PlaceholderParentsAndItemsAreNotShown) {
  Show("I14", WindowTarget::Alternate);
  changedWindows.clear();
  Alt().ShowFather();
  Alt().ShowMother();
  Alt().ShowSpouse(0);
  Alt().ShowChild(0);
  Main().ShowChild(-1);
  EXPECT_EQ(AlternateID(), "I14");
  EXPECT_EQ(changedWindows, "");
  Show("I9", WindowTarget::Alternate); // father is the placeholder, mother Eve
  // I9's father is the placeholder, so ShowFather stays on I9, while ShowMother moves to I10.
  Alt().ShowFather();
  EXPECT_EQ(AlternateID(), "I9");
  Alt().ShowMother();
  EXPECT_EQ(AlternateID(), "I10");
}

// RefreshAllViews reshows both windows and fires OnViewsRefresh once, leaving each history at one
// entry. With UpperDsp set, the surnames come out in capitals.
TEST_F(AlternateWindowTest, RefreshReshowsBothWithoutHistoryChanges) {
  Show("I3", WindowTarget::Alternate);
  int refreshed = 0;
  session.OnViewsRefresh = [&] { ++refreshed; };
  settings.SetBool("UpperDsp", true);
  session.RefreshAllViews();
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(Main().Panel().Name.Text, "John SMITH (I1)");
  EXPECT_EQ(Alt().Panel().Name.Text, "Ann SMITH (I3)");
  EXPECT_EQ(IDs(Main().History()), (std::vector<std::string>{"I1"}));
  EXPECT_EQ(IDs(Alt().History()), (std::vector<std::string>{"I3"}));
  // Setting a colour code stores it, marks the change and refreshes the views a second time.
  session.SetColorCode(P("I3"), 4);
  EXPECT_EQ(P("I3").ColorCode, 4);
  EXPECT_TRUE(changes.ColorCodesChanged());
  EXPECT_EQ(refreshed, 2);
  // Go to bookmark is enabled only once the bookmark list has an entry.
  EXPECT_FALSE(session.GoToBookmarkEnabled());
  tree.model.Bookmarks.AddItem("I3", &P("I3"));
  EXPECT_TRUE(session.GoToBookmarkEnabled());
}

} // namespace
} // namespace kx::test
