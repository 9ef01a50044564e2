/*
 * Drives the to-do editor of the main and alternate windows over a tree fixture whose current
 * person shows two items. Each test starts an add or an edit, or checks, deletes or copies by
 * panel line index. It then reads the panel lines, the model's item list, the change flag and the
 * front end's messages. Stamps come from the fixture's date, so the created, modified and checked
 * fields compare to fixed text.
 */
#include "browse/ToDoEditor.h"

#include "browse/ToDoStamp.h"
#include "tests/browse/BrowseFixture.h"

namespace kx::test {
namespace {

class ToDoEditorTest : public FamiliesTest {
protected:
  void SetUp() override {
    FamiliesTest::SetUp();
    OpenSortedBy("0"); // I1 current, stamp "200935"
    AddItem("I1", "find the will");
    AddItem("I1", "visit the archive");
    session.ReshowPanels();
  }
  TToDoItem* AddItem(const char* person, const char* text) {
    auto item = std::make_unique<TToDoItem>();
    item->PersonID = person;
    item->Text = text;
    TToDoItem* added = item.get();
    tree.model.ToDoItems.AddItem(person, item.release());
    return added;
  }
  std::vector<std::string> Lines(Navigator& window) {
    std::vector<std::string> lines;
    for (const ToDoLine& line : window.Panel().ToDos)
      lines.push_back(line.Text);
    return lines;
  }
  ToDoEditor& Editor() { return Main().ToDo(); }
};

TEST(ToDoStampTest, RunsTheNumbersTogetherWithoutLeadingZeros) {
  EXPECT_EQ(ToDoStamp(2009, 3, 5), "200935");
  EXPECT_EQ(ToDoStamp(2010, 12, 31), "20101231");
  EXPECT_GE(TodayStamp().size(), 6u); // at least year, month and day digits
}

TEST_F(ToDoEditorTest, AddingCreatesAnItemForTheWindowsPerson) {
  const int line = Editor().StartAdd();
  EXPECT_EQ(line, 2);
  EXPECT_EQ(Editor().StartEdit(line), std::optional<std::string>(""));
  EXPECT_TRUE(Editor().Commit("write to the parish"));
  EXPECT_FALSE(Editor().Adding());
  EXPECT_EQ(Editor().EditIndex(), -1);
  EXPECT_TRUE(changes.ToDoChanged());
  EXPECT_EQ(Lines(Main()), (std::vector<std::string>{"find the will", "visit the archive",
                                                     "write to the parish"}));
  const TToDoItem& item = *tree.model.ToDoItems.Item(2);
  EXPECT_EQ(tree.model.ToDoItems.Strings(2), "I1");
  EXPECT_EQ(item.PersonID, "I1");
  EXPECT_EQ(item.Created, "200935");

  // In the alternate window the new item belongs to the alternate person.
  session.ShowPerson(&P("I4"), WindowTarget::Alternate);
  Alt().ToDo().StartAdd();
  // The 300 characters are cut to MaxTextLength on commit, as checked below.
  EXPECT_TRUE(Alt().ToDo().Commit(std::string(300, 'x')));
  ASSERT_EQ(Alt().Panel().ToDos.size(), 1u);
  EXPECT_EQ(Alt().Panel().ToDos[0].Item->PersonID, "I4");
  EXPECT_EQ(Alt().Panel().ToDos[0].Text.size(), ToDoEditor::MaxTextLength);
  EXPECT_EQ(Lines(Main()).size(), 3u);
}

TEST_F(ToDoEditorTest, EditingChangesTextAndModifiedDate) {
  EXPECT_EQ(Editor().StartEdit(-1), std::nullopt);
  EXPECT_EQ(Editor().StartEdit(2), std::nullopt); // no adding line
  EXPECT_EQ(Editor().StartEdit(1), std::optional<std::string>("visit the archive"));
  EXPECT_TRUE(Editor().Commit("visit the county archive"));
  EXPECT_EQ(Lines(Main()), (std::vector<std::string>{"find the will", "visit the county archive"}));
  EXPECT_EQ(Main().Panel().ToDos[1].Item->Modified, "200935");
  // Editing stamps Modified but leaves Created as AddItem left it, which is empty.
  EXPECT_EQ(Main().Panel().ToDos[1].Item->Created, "");
  EXPECT_TRUE(changes.ToDoChanged());
}

TEST_F(ToDoEditorTest, CancelForgetsTheAddingLine) {
  Editor().StartAdd();
  Editor().StartEdit(2);
  // Cancelling an add drops the unsaved line, so the model keeps two items and nothing is marked
  // changed.
  Editor().Cancel(true);
  EXPECT_FALSE(Editor().Adding());
  EXPECT_EQ(Editor().EditIndex(), -1);
  EXPECT_EQ(tree.model.ToDoItems.Count(), 2);
  EXPECT_FALSE(changes.ToDoChanged());
}

TEST_F(ToDoEditorTest, FailuresAreShownAndChangeNothing) {
  EXPECT_FALSE(Editor().Commit("text")); // never started
  tree.model.ToDoItems.AddItem("I1", nullptr);
  session.ReshowPanels();
  ASSERT_TRUE(Editor().StartEdit(2));
  EXPECT_FALSE(Editor().Commit("text"));
  EXPECT_FALSE(Editor().SetDone(2, true));
  session.ShowPerson(&P("I1"), WindowTarget::Alternate);
  // The alternate window reports the same null item in its own wording, which is the fourth
  // message.
  EXPECT_FALSE(Alt().ToDo().SetDone(2, true));
  EXPECT_EQ(frontEnd.messages,
            (std::vector<std::string>{"oops, something went wrong. itemindex = -1",
                                      "oops, something went wrong. object is nil on todo item: 2",
                                      "oops, something went wrong. object is nil on todo item: 2",
                                      "oops, something went wrong. object is nil on item: 2"}));
  EXPECT_FALSE(changes.ToDoChanged());
}

TEST_F(ToDoEditorTest, CheckingMarksDoneInEitherWindow) {
  EXPECT_TRUE(Editor().SetDone(0, true));
  EXPECT_TRUE(Main().Panel().ToDos[0].Item->Done);
  EXPECT_EQ(Main().Panel().ToDos[0].Item->Checked, "200935");
  EXPECT_TRUE(changes.ToDoChanged());

  // The alternate window marks the change too, so the check is saved, and
  // re-shows both panels when it shows the current person.
  changes.Reset();
  session.ShowPerson(&P("I1"), WindowTarget::Alternate);
  EXPECT_TRUE(Alt().ToDo().SetDone(1, true));
  EXPECT_TRUE(changes.ToDoChanged());
  // The main panel's line shows Done, not just the item, so the main panel was re-shown.
  EXPECT_TRUE(Main().Panel().ToDos[1].Done);
}

TEST_F(ToDoEditorTest, DeleteRemovesTheSelectedItemsAndCopyJoinsTheirTexts) {
  // The selected texts are joined with CRLF, with no separator at the end.
  EXPECT_EQ(Editor().CopyText({0, 1}), "find the will\r\nvisit the archive");
  EXPECT_EQ(Editor().CopyText({1}), "visit the archive");
  AddItem("I2", "Mary's item");
  // The duplicate index removes one item only, and I2's item is never shown here and stays, so 3
  // items drop to 2.
  Editor().Delete({0, 0});
  EXPECT_EQ(Lines(Main()), (std::vector<std::string>{"visit the archive"}));
  EXPECT_EQ(tree.model.ToDoItems.Count(), 2);
  EXPECT_TRUE(changes.ToDoChanged());
}

} // namespace
} // namespace kx::test
