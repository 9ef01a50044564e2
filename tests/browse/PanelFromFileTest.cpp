/*
 * Tests the panel composed for I1 of a loaded GEDCOM file. It checks the name, dates, parents,
 * marriages, children, notes, other events, citations, attachments, tab marks and to-do items,
 * each as the texts the panel holds. The fixture loads the file, waits for the loader's background
 * threads, fixes the session clock and only then opens the file and goes to I1. Helpers read event
 * IDs from the loaded model because the expected lines embed them.
 */
#include "browse/ComposePanel.h"

#include "gedcom/LoadPipeline.h"
#include "model/JSourCite.h"
#include "tests/browse/BrowseFixture.h"

namespace kx::test {
namespace {

// John Smith (I1) of panel.ged: two marriages stored latest first, three
// children (Ann has one of her own), notes, citations on his birth, on
// himself, on an event and on a marriage, events of his own and of a
// marriage, and attachments on himself and on a marriage.
class PanelFromFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Loading must succeed and its background threads finish before FileOpened, so the session
    // works from the whole model.
    ASSERT_TRUE(pipeline.LoadFile(std::string(KINVEX_TEST_DATA) + "/browse_view/panel.ged"));
    pipeline.WaitForBackgroundThreads();
    // A fixed clock gives the session the same time on every run.
    session.SetClock([] { return std::string("2024101"); });
    session.FileOpened();
    ASSERT_TRUE(session.GoToPersonID("I1", WindowTarget::Main));
  }
  Model& model() { return pipeline.GetModel(); }
  JInd& john() { return *model().Individuals.ItemOf("I1"); }
  const PanelContent& panel() { return session.Main().Panel(); }
  // The expected Other and Marriages lines begin with event IDs, which only the loaded model can
  // supply.
  std::string EventID(int index) { return john().Events().Item(index)->ID.str(); }
  std::string FamilyEventID(const char* family, int index) {
    return model().Families.ItemOf(family)->Events().Item(index)->ID.str();
  }
  // Collects each item's Text, for panel lists whose items carry more than their text.
  template <class Item> static std::vector<std::string> Texts(const std::vector<Item>& items) {
    std::vector<std::string> texts;
    for (const Item& item : items)
      texts.push_back(item.Text);
    return texts;
  }

  TempDir dir;
  RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  LoadPipeline pipeline{frontEnd, settings, log};
  JStateChange changes;
  BrowseSession session{pipeline.GetModel(), settings, frontEnd, changes};
};

TEST_F(PanelFromFileTest, ShowsEveryControlsText) {
  EXPECT_EQ(panel().Name.Text, "John Smith (I1)");
  EXPECT_EQ(panel().Born, "12 MAY 1820 Boston, Suffolk, Massachusetts");
  EXPECT_EQ(panel().Died, "1890 Salem");
  EXPECT_EQ(panel().Father.Text, "Old Smith (I7)");
  // An absent mother shows as the placeholder text with ID 0 and, unlike the father, gets no
  // pop-up.
  EXPECT_EQ(panel().Mother.Text, " Unknown (0)");
  EXPECT_TRUE(panel().Father.HasPopup);
  EXPECT_FALSE(panel().Mother.HasPopup);

  // Marriages in date order, each spouse with his own family's date.
  EXPECT_EQ(Texts(panel().Spouses),
            (std::vector<std::string>{"Mary Jones (I2)", "Zoe Adams (I3)"}));
  // Two marriages make the multiple-spouse control visible.
  EXPECT_TRUE(panel().MultSpouseVisible);
  EXPECT_EQ(panel().Marriages, (std::vector<std::string>{
                                   "1. Mary Jones (I2)  3 JUN 1845 Boston",
                                   "      Note: Married in the old church.",
                                   " ",
                                   "    " + FamilyEventID("F1", 0) + " Census",
                                   "    Date1: 1850",
                                   "    Place1: Boston",
                                   "      Note: Married in the old church.",
                                   " ",
                                   "2. Zoe Adams (I3)  BEF 1860 Salem",
                                   " ",
                               }));

  EXPECT_EQ(Texts(panel().Children),
            (std::vector<std::string>{"  1.  + Ann Smith (I4)", "  2.      Bob Smith (I5)",
                                      "  3.      Carl Smith (I6)"}));

  // N9 does not exist and adds nothing.
  EXPECT_EQ(panel().Notes, (std::vector<std::string>{"John kept a diary.\r\nIt is lost.", " "}));

  EXPECT_EQ(panel().Other, (std::vector<std::string>{
                               EventID(0) + " Occupation",
                               "Text: Carpenter",
                               "Date1: 1850",
                               "Place1: Boston",
                               "      Note: Worked for the railway.",
                               " ",
                               EventID(1) + " Event",
                               "Text: Militia",
                               "Date1: 1840",
                               " ",
                           }));

  // Marriage citations first, then his own, then those of his events.
  EXPECT_EQ(
      Texts(panel().Sources),
      (std::vector<std::string>{"Marriage: Boston Vital Records", "Birth: Boston Vital Records",
                                "Individual: 1850 Census", "Event: 1850 Census"}));
  // The first citation is selected at first, and its details fill SourceDetails.
  // ShowCitationDetails(2) returns the third citation's details and moves the selection to it.
  EXPECT_EQ(panel().SourceIndex, 0);
  const JSourCite& marriageCitation = *panel().Sources[0].Citation;
  EXPECT_EQ(panel().SourceDetails, "Boston Vital Records\r\n\r\nCitation ID: {" +
                                       marriageCitation.ID.str() +
                                       "} Source ID: {S1}\r\nEvent/Type: Marriage\r\n"
                                       "Page: p. 40\r\nQuality: \r\nText: ");
  const JSourCite& ownCitation = *panel().Sources[2].Citation;
  EXPECT_EQ(session.Main().ShowCitationDetails(2),
            "1850 Census\r\n\r\nCitation ID: {" + ownCitation.ID.str() +
                "} Source ID: {S2}\r\nEvent/Type: Individual\r\nPage: folio 3\r\nQuality: \r\n"
                "Text: Listed as head of household\r\nWorked for the railway.\r\n");
  EXPECT_EQ(panel().SourceIndex, 2);

  EXPECT_EQ(Texts(panel().Attachments),
            (std::vector<std::string>{"Portrait of John", "wedding.jpg"}));
  // All six tab marks are checked; for John only the sixth is off.
  EXPECT_EQ(panel().TabMarks, (std::array<bool, 6>{true, true, true, true, true, false}));
  EXPECT_EQ(session.Main().CounterText(), "7 of 8"); // by name: before SMITHOLD
}

TEST_F(PanelFromFileTest, ToDoItemsOfThePersonAreListedWithTheCategories) {
  // Each item is keyed by its person ID, and ownership passes to the model's list through
  // release().
  auto add = [&](const char* person, const char* text, bool done) {
    auto item = std::make_unique<TToDoItem>();
    item->PersonID = person;
    item->Text = text;
    item->Done = done;
    model().ToDoItems.AddItem(person, item.release());
  };
  add("I2", "ask Mary's family", false);
  add("I1", "find the will", false);
  add("I4", "not John's", false);
  // Keyed "i1" in lower case yet listed for I1, so the person is matched without regard to case.
  // The items keep the order they were added in.
  add("i1", "order the census page", true);
  model().ToDoCategories.Add("Census");
  model().ToDoCategories.Add("Wills");
  // The items and categories are added after the panel was composed, so it must be rebuilt to show
  // them.
  session.ReshowPanels();
  ASSERT_EQ(panel().ToDos.size(), 2u);
  EXPECT_EQ(panel().ToDos[0].Text, "find the will");
  EXPECT_FALSE(panel().ToDos[0].Done);
  EXPECT_EQ(panel().ToDos[1].Text, "order the census page");
  EXPECT_TRUE(panel().ToDos[1].Done);
  EXPECT_EQ(panel().ToDoCategories, (std::vector<std::string>{"Census", "Wills"}));
  // The category text starts at All, and the to-do tab is marked while the person has items.
  EXPECT_EQ(panel().ToDoCategoryText, "All");
  EXPECT_TRUE(panel().TabMarks[TabToDo]);
  // I5 has no items, so its list, its categories and its tab mark are all empty, even though the
  // model still holds the two categories.
  ASSERT_TRUE(session.GoToPersonID("I5", WindowTarget::Main));
  EXPECT_TRUE(panel().ToDos.empty());
  EXPECT_TRUE(panel().ToDoCategories.empty());
  EXPECT_FALSE(panel().TabMarks[TabToDo]);
}

} // namespace
} // namespace kx::test
