// The other producers of the results view: the text search, the name
// lists, the roots and the two distributions, with their ready flags and
// status texts.

#include "tests/search/find/SearchFixture.h"

#include "search/find/NameLists.h"

namespace kx {
namespace {

using Status = test::RecordingFrontEnd::Status;

// Adds to the search fixture a text-search shortcut and a surname index that the distribution
// tests fill by hand.
class ListsTest : public test::SearchFixture {
protected:
  // Builds the request from text, within and target, in that order, and returns whether a search
  // ran.
  bool FindText(const std::string& text, TextTarget target, bool within = false) {
    return commands.FindText({text, within, target});
  }
  // Adds seven surnames in mixed case, with duplicates and one entry starting with a blank. The
  // distribution test expects them merged into four rows, with Smith counted 3 and Brown 2.
  void FillSurnameIndex() {
    JIndexList& index = model().SurnameIndex;
    index.SetSorted(true);
    for (const char* surname : {"Smith", "Brown", "smith", " <none>", "Smith", "Brown", "Adams"})
      index.Add("", "", 0, 1, "", "", surname);
  }
};

TEST_F(ListsTest, TextSearchOverNotesSourcesAndCitations) {
  ASSERT_TRUE(FindText(" farm ", TextTarget::Notes));
  EXPECT_EQ(results.Kind(), ResultKind::TEXTN);
  EXPECT_EQ(results.Columns()[0].Caption, "Note Text");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Worked the family farm near Boston."}));
  EXPECT_EQ(
      frontEnd.statuses,
      (std::vector<Status>{{'S', "Searching..."}, {'I', "1 records found."}, {'S', "Ready."}}));
  EXPECT_FALSE(results.SortByColumn(0)); // text lists of notes do not sort

  // The single letter finds five notes. The next search runs within those marked rows, so
  // "sea|church" keeps 2 of them.
  ASSERT_TRUE(FindText("e", TextTarget::Notes));
  EXPECT_EQ(results.RowCount(), 5);
  ASSERT_TRUE(FindText("sea|church", TextTarget::Notes, true));
  EXPECT_EQ(results.RowCount(), 2);
  // Within the results, a text no marked note holds leaves nothing.
  ASSERT_TRUE(FindText("farm", TextTarget::Notes, true));
  EXPECT_EQ(results.Message(), "0 records found.");
  // | mixed with & is no pattern at all.
  ASSERT_TRUE(FindText("a|b&c", TextTarget::Notes));
  EXPECT_TRUE(results.Empty());

  ASSERT_TRUE(FindText("census", TextTarget::Sources));
  EXPECT_EQ(results.Columns()[0].Caption, "Source Text");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Census 1910"}));
  // A citation's text is its text, a blank and its page.
  ASSERT_TRUE(FindText("*p.*9", TextTarget::Citations));
  EXPECT_EQ(results.Columns()[0].Caption, "Source Citation Text");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Residence: Census 1910"}));
  EXPECT_EQ(results.TextResultLetter(), TextList::Citations);
}

TEST_F(ListsTest, AnEmptyTextIsNoSearch) {
  ASSERT_TRUE(FindText("farm", TextTarget::Notes));
  frontEnd.statuses.clear();
  // A text of blanks is refused: only the warning is posted, and the one-row list from the farm
  // search stays.
  EXPECT_FALSE(FindText("   ", TextTarget::Notes));
  EXPECT_EQ(frontEnd.statuses, (std::vector<Status>{{'W', "No search criteria was entered."}}));
  EXPECT_EQ(results.RowCount(), 1);
  // The model-level search marks nothing either.
  EXPECT_FALSE(TextSearch(model(), {"", false, TextTarget::Sources}));
}

TEST_F(ListsTest, TextResultsAgainAfterOtherLists) {
  // Before any text search there is nothing to show again.
  EXPECT_FALSE(commands.TextSearchResults());
  EXPECT_EQ(frontEnd.statuses, (std::vector<Status>{{'W', "No Text results to display."}}));
  FindText("sailor", TextTarget::Notes);
  commands.NameList();
  // NameList replaces the text columns with the default display columns. TextSearchResults then
  // brings the sailor note back without searching again.
  EXPECT_EQ(results.Columns().size(), DefaultDisplayColumns().size());
  frontEnd.statuses.clear();
  ASSERT_TRUE(commands.TextSearchResults());
  EXPECT_EQ(results.Kind(), ResultKind::TEXTN);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Sailor at sea for ten years."}));
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'S', "Text Results displayed."}));
  // Locate in a text list: by the caption; an empty text finds nothing.
  EXPECT_EQ(results.LocateNext("", "", false, 0).Row, -1);
  // Locate matches the caption regardless of case. CopyText follows each cell with a blank and
  // ends the row with CRLF.
  EXPECT_EQ(results.LocateNext("TEN", "", false, 0).Row, 0);
  EXPECT_EQ(results.CopyText({0}), "Sailor at sea for ten years. \r\n");
}

TEST_F(ListsTest, RowsStayReadableWhenTheKindChangesBeforeTheyAreRebuilt) {
  FindText("farm", TextTarget::Notes);
  // The kind changes but the rows are not rebuilt. Cells still read the note, a text row has no
  // person, and a row past the end reads as empty.
  results.SetResultKind(ResultKind::TAG);
  EXPECT_EQ(results.CellText(0, 0), "Worked the family farm near Boston.");
  EXPECT_EQ(results.PersonAt(0), nullptr);
  EXPECT_EQ(results.CellText(5, 0), "");
}

TEST_F(ListsTest, RemovingTextRowsClearsTheirMarks) {
  FindText("e", TextTarget::Notes);
  const std::string first = results.Caption(0);
  // One of five rows is removed. Showing the text results again still gives four rows, so the
  // removed note lost its mark, and another note is now first.
  EXPECT_EQ(results.RemoveFromList({0}), 1);
  EXPECT_EQ(results.RowCount(), 4);
  commands.TextSearchResults();
  EXPECT_EQ(results.RowCount(), 4);
  EXPECT_NE(results.Caption(0), first);
}

TEST_F(ListsTest, PartialNameLists) {
  // Each case holds the last-name text, the first-name text and the IDs expected in column 3; two
  // empty texts find nobody.
  const struct {
    const char* last;
    const char* first;
    std::vector<std::string> ids;
  } cases[] = {
      {"", " * ", {"I13"}}, // the people without a surname
      {"", "jo", {"I1"}},          {"smi", "", {"I1", "I3", "I4", "I6"}},
      {"s*th", "a", {"I3", "I6"}}, {"", "", {}},
  };
  for (const auto& c : cases) {
    commands.PartialNameList(c.last, c.first);
    EXPECT_EQ(Column(3), c.ids) << c.last << "/" << c.first;
  }
  EXPECT_EQ(results.Kind(), ResultKind::PART);
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'S', "Partial Name List displayed."}));
}

TEST_F(ListsTest, RootsNeedTheStatisticsAndShowTheDeepestFirst) {
  // While the statistics are not ready, FindRoots fails and posts no status at all.
  EXPECT_FALSE(commands.FindRoots(false));
  EXPECT_TRUE(frontEnd.statuses.empty());
  // Twelve people get depths 2, 1 and 0, and the root list below holds exactly these twelve.
  for (const char* id : {"I1", "I2"})
    P(id).TreeDepth = 2;
  for (const char* id : {"I5", "I7", "I9", "I10", "I17"})
    P(id).TreeDepth = 1;
  for (const char* id : {"-5", "I13", "I14", "I15", "I16"})
    P(id).TreeDepth = 0;
  // Hints are switched on in the settings, yet the root list turns them off and widens column 0
  // from 35 to 40; NameList afterwards restores both.
  settings.SetBool("SRMouseOver", true);
  ASSERT_TRUE(commands.FindRoots(true));
  EXPECT_FALSE(results.HintsOn());
  EXPECT_EQ(results.Columns()[0].Width, 40);
  // By depth, then by name, both descending.
  EXPECT_EQ(Column(3), (std::vector<std::string>{"I1", "I2", "I17", "I7", "I9", "I10", "I5", "I16",
                                                 "I15", "I14", "-5", "I13"}));
  // The depth caption is right-aligned in three characters.
  EXPECT_EQ(results.Caption(0), "  2");
  EXPECT_EQ(frontEnd.statuses,
            (std::vector<Status>{{'I', "12 records found."}, {'S', "Root List displayed."}}));
  // The depth column sorts: deepest first again, then the other way.
  ASSERT_TRUE(results.SortByColumn(0));
  EXPECT_EQ(Column(3).front(), "I1");
  // A second click on the same column reverses the order and puts I13, last before, first.
  ASSERT_TRUE(results.SortByColumn(0));
  EXPECT_EQ(Column(3).front(), "I13");
  commands.NameList();
  EXPECT_TRUE(results.HintsOn());
  EXPECT_EQ(results.Columns()[0].Width, 35);
}

TEST_F(ListsTest, SurnameDistributionWithItsCountsAndBearers) {
  // Without the surname statistics the distribution is refused.
  EXPECT_FALSE(commands.SurnameDistribution(false));
  FillSurnameIndex();
  ASSERT_TRUE(commands.SurnameDistribution(true));
  EXPECT_EQ(results.TextResultLetter(), TextList::Surnames);
  EXPECT_EQ(results.Columns()[0].Caption, "Surname");
  EXPECT_EQ(results.Columns()[1].Caption, "Count");
  // Case variants are counted together, so Smith, smith and Smith make 3. Rows come in ascending
  // order, with the entry that starts with a blank first.
  EXPECT_EQ(Rows(), (std::vector<std::string>{" <none>|1", "Adams|1", "Brown|2", "Smith|3"}));
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'S', "Surname Distribution displayed."}));
  ASSERT_TRUE(results.SortByColumn(1)); // counts, largest first on the first click
  EXPECT_EQ(Column(1), (std::vector<std::string>{"3", "2", "1", "1"}));
  // After the count sort, a click on column 0 sorts surnames descending, so Smith leads.
  ASSERT_TRUE(results.SortByColumn(0));
  EXPECT_EQ(Column(0).front(), "Smith");
  EXPECT_EQ(results.CopyText({0}), "Smith 3 \r\n");

  // A padded lower-case surname still finds the three Smiths. Each is shown as name, [ID] and
  // (birth-death).
  EXPECT_EQ(SurnameBearers(model(), "  smith ", SurnameCase::AsWritten),
            (std::vector<std::string>{"Ann Smith [I3] (1875-)", "Carl Smith [I6] (1880-)",
                                      "John Smith [I1] (1850-1910)"}));
  // The no-surname entry lists the person whose surname is empty, which leaves a double blank
  // after the first name.
  EXPECT_EQ(SurnameBearers(model(), " <none>", SurnameCase::AsWritten),
            (std::vector<std::string>{"Lonely  [I13] (-)"}));
}

TEST_F(ListsTest, PlaceDistributionNeedsThePlacesAndSortsItsThreeColumns) {
  EXPECT_FALSE(commands.PlaceDistribution(false));
  EXPECT_TRUE(frontEnd.statuses.empty());
  // Passes the pipeline's own readiness flag; the list has state, place and count columns.
  ASSERT_TRUE(commands.PlaceDistribution(pipeline->PlacesReady()));
  EXPECT_EQ(results.Columns().size(), 3u);
  EXPECT_EQ(results.Columns()[1].Caption, "Place Name");
  const std::vector<std::string> rows = Rows();
  EXPECT_NE(std::find(rows.begin(), rows.end(), "ON|Toronto, Ontario|1"), rows.end());
  // Peter's birth and his marriage.
  EXPECT_EQ(rows.front(), "NY|Albany, New York|2");
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'S', "Place Distribution displayed."}));
  ASSERT_TRUE(results.SortByColumn(1)); // the place as written, descending first
  EXPECT_EQ(Column(1).front(), "Toronto, Ontario");
  ASSERT_TRUE(results.SortByColumn(0));
  EXPECT_EQ(Column(0).front(), "VA");
  // Sorting by count puts Richmond's three uses first; SortedColumn reports the column sorted
  // last.
  ASSERT_TRUE(results.SortByColumn(2));
  EXPECT_EQ(results.SortedColumn(), 2);
  EXPECT_EQ(Rows().front(), "VA|Richmond, Virginia|3");
}

} // namespace
} // namespace kx
