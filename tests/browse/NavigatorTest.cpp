/*
 * Tests stepping through the families fixture's navigation list. They cover opening in a stored
 * sort order, the first, previous, next and last commands with wrap-around, placeholder entries,
 * an empty list and no open file. They also cover changing the order, lookup by ID, browse find,
 * user comments and closing the file. Commands are called on the main window through Navigator
 * member pointers. Results are read from the current ID, the position, the counter text, the
 * button states and the statuses the front end recorded.
 */
#include "browse/Navigator.h"

#include "tests/browse/BrowseFixture.h"

#include <functional>

namespace kx::test {
namespace {

using Status = RecordingFrontEnd::Status;

class NavigatorTest : public FamiliesTest {};

// The fourteen people of the fixture in ID order, which sort index 0 yields.
const std::vector<std::string> kIdOrder = {"I1", "I2", "I3",  "I4",  "I5",  "I6",  "I7",
                                           "I8", "I9", "I10", "I11", "I12", "I13", "I14"};
// The same people in name order, which sort index 1 yields; I1 is at index 11 here.
const std::vector<std::string> kNameOrder = {"I5", "I8", "I7", "I2", "I11", "I12", "I10",
                                             "I9", "I3", "I4", "I6", "I1",  "I13", "I14"};

TEST_F(NavigatorTest, OpeningBuildsTheListInTheStoredOrderAndShowsItsFirstPerson) {
  // An InitSort other than "0", whether "1", text, empty or out of range, opens in name order. The
  // index used is written back to InitSort.
  const struct {
    const char* initSort;
    int sortIndex;
    const std::vector<std::string>* order;
  } cases[] = {{"0", 0, &kIdOrder},
               {"1", 1, &kNameOrder},
               {"abc", 1, &kNameOrder},
               {"", 1, &kNameOrder},
               {"7", 1, &kNameOrder}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.initSort);
    OpenSortedBy(c.initSort);
    EXPECT_EQ(IDs(tree.model.NavigationList), *c.order); // no placeholder
    EXPECT_EQ(Main().SortIndex(), c.sortIndex);
    EXPECT_EQ(settings.GetSetting("InitSort"), std::to_string(c.sortIndex));
    EXPECT_EQ(CurrentID(), c.order->front());
    EXPECT_EQ(Main().NavPosition(), 0);
    // The counter shows the position plus one, then the list size.
    EXPECT_EQ(Main().CounterText(), "1 of 14");
    const NavButtonsState& b = Main().Buttons();
    EXPECT_TRUE(b.First && b.Prev && b.Next && b.Last);
    EXPECT_FALSE(b.HistBack || b.HistForw);
  }
  // The statuses of the last opening.
  EXPECT_EQ(
      frontEnd.statuses,
      (std::vector<Status>{
          {'I', "Sorting..."}, {'S', "Sorted by Name."}, {'B', ""}, {'B', ""}, {'S', "Ready."}}));
}

// Each case first goes to the person at start, then runs one command. Next from the last index and
// Previous from 0 wrap around.
TEST_F(NavigatorTest, NavigationButtonsStepAndWrapAround) {
  OpenSortedBy("0");
  const int last = static_cast<int>(kIdOrder.size()) - 1;
  const struct {
    int start;
    void (Navigator::*command)();
    int expected;
  } cases[] = {
      {0, &Navigator::Next, 1},     {5, &Navigator::Next, 6},        {last, &Navigator::Next, 0},
      {5, &Navigator::Previous, 4}, {0, &Navigator::Previous, last}, {5, &Navigator::First, 0},
      {5, &Navigator::Last, last},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(session.GoToPersonID(kIdOrder[c.start], WindowTarget::Main));
    (Main().*c.command)();
    EXPECT_EQ(Main().NavPosition(), c.expected) << "from " << c.start;
    EXPECT_EQ(CurrentID(), kIdOrder[c.expected]) << "from " << c.start;
    EXPECT_EQ(Main().CounterText(), std::to_string(c.expected + 1) + " of 14");
  }
}

TEST_F(NavigatorTest, NavigationPassesOverANobodyEntry) {
  OpenSortedBy("0");
  JStringItemList<JInd>& navigation = tree.model.NavigationList;
  navigation.Insert(0, "0", tree.model.PlaceholderPerson());
  navigation.AddItem("0", tree.model.PlaceholderPerson());
  // A placeholder entry keyed "0" sits at each end, so 16 items surround I1 at 1 and I14 at 14.
  const int count = navigation.Count(); // 16: "0", I1 .. I14, "0"
  Main().First();
  EXPECT_EQ(Main().NavPosition(), 1);
  // Previous from 1 skips index 0, wraps to 15, skips that too and lands on 14, which is count -
  // 2.
  Main().Previous(); // from 1 to 0 is "0", then wraps to the last, "0" again
  EXPECT_EQ(Main().NavPosition(), count - 2);
  EXPECT_EQ(CurrentID(), "I14");
  Main().Next(); // past the last "0", wraps, past the first "0"
  EXPECT_EQ(CurrentID(), "I1");
  Main().Last();
  EXPECT_EQ(Main().NavPosition(), count - 2);
}

// A tree holding only the placeholder gives an empty navigation list. The buttons stay in their
// default state, no command makes anyone current and the counter is empty.
TEST_F(NavigatorTest, AnEmptyNavigationListLeavesTheCommandsDoingNothing) {
  FamilyTree empty; // the placeholder only
  BrowseSession alone(empty.model, settings, frontEnd, changes);
  alone.FileOpened();
  EXPECT_EQ(alone.GetModel().NavigationList.Count(), 0);
  EXPECT_EQ(alone.Main().Buttons(), NavButtonsState());
  for (auto command :
       {&Navigator::First, &Navigator::Previous, &Navigator::Next, &Navigator::Last}) {
    (alone.Main().*command)();
    EXPECT_EQ(alone.CurrentPerson(), nullptr);
  }
  EXPECT_EQ(alone.Main().CounterText(), "");
}

// Without FileOpened, each command posts only the open-a-file message and leaves no current
// person.
TEST_F(NavigatorTest, EveryStepWithoutAnOpenFileAsksForOne) {
  const std::pair<const char*, void (Navigator::*)()> commands[] = {
      {"First", &Navigator::First},
      {"Previous", &Navigator::Previous},
      {"Next", &Navigator::Next},
      {"Last", &Navigator::Last},
      {"Back", &Navigator::HistoryBack},
      {"Forward", &Navigator::HistoryForward},
      {"SiblingPrevious", &Navigator::SiblingPrevious},
      {"SiblingNext", &Navigator::SiblingNext}};
  for (const auto& [name, command] : commands) {
    frontEnd.statuses.clear();
    (Main().*command)();
    EXPECT_EQ(frontEnd.statuses, (std::vector<Status>{{'I', "Please open a file first."}})) << name;
    EXPECT_EQ(session.CurrentPerson(), nullptr) << name;
  }
  // The order change and Ctrl+B check silently.
  frontEnd.statuses.clear();
  Main().ChangeBrowsingOrder(0);
  EXPECT_FALSE(Main().BrowseFind("Smith", "", true));
  EXPECT_TRUE(frontEnd.statuses.empty());
  EXPECT_FALSE(session.RequireOpenFile(false));
}

// I1 sits at index 11 in name order, so after the change the counter reads 12 of 14. The next
// person in that order is I13.
TEST_F(NavigatorTest, ChangingTheOrderKeepsTheCurrentPersonAndMovesTheCounter) {
  OpenSortedBy("0");
  ASSERT_TRUE(session.GoToPersonID("I1", WindowTarget::Main));
  EXPECT_EQ(Main().CounterText(), "1 of 14");
  frontEnd.statuses.clear();
  Main().ChangeBrowsingOrder(1);
  EXPECT_EQ(CurrentID(), "I1");
  EXPECT_EQ(Main().NavPosition(), 11);
  EXPECT_EQ(Main().CounterText(), "12 of 14");
  EXPECT_EQ(settings.GetSetting("InitSort"), "1");
  EXPECT_EQ(frontEnd.statuses,
            (std::vector<Status>{{'I', "Sorting..."}, {'S', "Sorted by Name."}, {'B', ""}}));
  Main().Next(); // steps in the new order
  EXPECT_EQ(CurrentID(), "I13");
}

// An unknown ID posts ID Not Found and keeps I1 current. A lowercase i4 still finds I4, at
// position 3, and ends with Ready.
TEST_F(NavigatorTest, GoToPersonIDFindsIDsWithoutRegardToCase) {
  OpenSortedBy("0");
  frontEnd.statuses.clear();
  EXPECT_FALSE(session.GoToPersonID("I99", WindowTarget::Main));
  EXPECT_EQ(frontEnd.statuses, (std::vector<Status>{{'E', "ID Not Found"}}));
  EXPECT_EQ(CurrentID(), "I1");
  EXPECT_TRUE(session.GoToPersonID("i4", WindowTarget::Main));
  EXPECT_EQ(CurrentID(), "I4");
  EXPECT_EQ(Main().NavPosition(), 3);
  EXPECT_EQ(LastStatus(), (Status{'S', "Ready."}));
}

// A person the main window cannot show leaves everything as it was.
TEST_F(NavigatorTest, APersonOutsideTheNavigationListIsNotMadeCurrent) {
  OpenSortedBy("0");
  ASSERT_TRUE(session.GoToPersonID("I3", WindowTarget::Main));
  const std::string shownName = Main().Panel().Name.Text;
  const auto history = IDs(Main().History());
  frontEnd.statuses.clear();
  changedWindows.clear();
  // The placeholder is not in the navigation list, so ShowPerson reports NotFound with the same
  // error status.
  EXPECT_EQ(session.ShowPerson(tree.model.PlaceholderPerson(), WindowTarget::Main),
            ShowResult::NotFound);
  EXPECT_EQ(frontEnd.statuses, (std::vector<Status>{{'E', "ID Not Found"}}));
  EXPECT_EQ(CurrentID(), "I3");
  EXPECT_EQ(Main().Panel().Name.Text, shownName);
  EXPECT_EQ(IDs(Main().History()), history);
  EXPECT_EQ(changedWindows, "");
  // The same person shown next still counts as the same person.
  ASSERT_EQ(session.ShowPerson(&P("I3"), WindowTarget::Main), ShowResult::Shown);
  // Showing I3 right after is a repeat of the current person, so no entry is added.
  EXPECT_EQ(IDs(Main().History()), history);
}

TEST_F(NavigatorTest, BrowseFindMatchesNamePrefixesInBrowsingOrder) {
  const struct {
    const char* last;
    const char* first;
    bool fromBeginning;
    const char* startAt;  // current person before the search
    const char* expected; // "" when nothing matches
  } cases[] = {
      {"smi", "", true, "I1", "I3"},        // first Smith by name: Ann
      {"  SMITH ", " c", true, "I1", "I6"}, // trimmed, case ignored
      {"", "m", true, "I1", "I2"},          // given names only: Mary before Max
      {"", "", true, "I14", "I5"},          // empty inputs match everybody
      {"smith", "", false, "I3", "I4"},     // from after the current person
      {"smith", "", false, "I1", ""},       // nothing after the last Smith
      {"Smithers", "", true, "I1", ""},     // longer than every surname
      {"", "", false, "I14", ""},           // the current person is the last
  };
  // The cases run in name order, so the first match is the first by name. With fromBeginning false
  // the search starts after the current person.
  OpenSortedBy("1");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.last) + "/" + c.first);
    ASSERT_TRUE(session.GoToPersonID(c.startAt, WindowTarget::Main));
    // A match is expected exactly when the case names a person; on a miss the current person stays
    // at startAt.
    EXPECT_EQ(Main().BrowseFind(c.last, c.first, c.fromBeginning), *c.expected != '\0');
    EXPECT_EQ(CurrentID(), *c.expected ? c.expected : c.startAt);
  }
}

// The edited text is held until the person changes. Only leaving I3 stores it on I3, sets the
// comments-changed flag and clears the edited mark.
TEST_F(NavigatorTest, AnEditedUserCommentGoesToThePersonItWasWrittenFor) {
  OpenSortedBy("0");
  ASSERT_TRUE(session.GoToPersonID("I3", WindowTarget::Main));
  Main().CommentEdited("checked the census");
  EXPECT_FALSE(changes.CommentsChanged());
  ASSERT_TRUE(session.GoToPersonID("I4", WindowTarget::Main));
  EXPECT_EQ(P("I3").UserComment, "checked the census");
  EXPECT_EQ(P("I4").UserComment, "");
  EXPECT_TRUE(changes.CommentsChanged());
  EXPECT_FALSE(Main().CommentEditedMark());
  ASSERT_TRUE(session.GoToPersonID("I3", WindowTarget::Main));
  EXPECT_EQ(Main().Panel().UserComment, "checked the census");
  EXPECT_EQ(Alt().Panel().UserComment, ""); // the alternate window has none
}

// FileClosed clears both windows' people, buttons, panel name and history, dropping the history
// position to -1. Afterwards RequireOpenFile reports no open file.
TEST_F(NavigatorTest, ClosingTheFileForgetsEveryPersonAndDisablesEveryButton) {
  OpenSortedBy("0");
  session.ShowPerson(&P("I3"), WindowTarget::Alternate);
  session.FileClosed();
  EXPECT_EQ(session.CurrentPerson(), nullptr);
  EXPECT_EQ(session.AlternatePerson(), nullptr);
  EXPECT_EQ(Main().Buttons(), NavButtonsState());
  EXPECT_EQ(Alt().Buttons(), NavButtonsState());
  EXPECT_EQ(Main().Panel().Name.Text, "");
  EXPECT_EQ(Main().History().Count(), 0);
  EXPECT_EQ(Main().HistoryPosition(), -1);
  EXPECT_FALSE(session.RequireOpenFile(false));
}

} // namespace
} // namespace kx::test
