// The rows of the results view: columns and cells, sorting by column, the
// filter row, Locate, removing and copying rows, the watch messages.

#include "tests/search/find/SearchFixture.h"

namespace kx {
namespace {

using Status = test::RecordingFrontEnd::Status;

// Adds two readers over the fixture's results. Both read rows as currently shown, so they follow
// whatever sort or filter is applied.
class ResultsViewTest : public test::SearchFixture {
protected:
  // Gives the captions of the current columns in display order, so a whole column set can be
  // compared at once.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const ResultColumn& column : results.Columns())
      captions.push_back(column.Caption);
    return captions;
  }
  // The row whose ID column (3 by default) holds id.
  std::string RowOf(const std::string& id, int idColumn = 3) const {
    // Matches the ID as a whole cell, not as text within the joined row. The first matching row
    // wins, and "(none)" reports that no row matched. A column such as -1 matches nothing.
    for (int row = 0; row < results.RowCount(); ++row)
      if (results.CellText(row, idColumn) == id) return Rows()[static_cast<std::size_t>(row)];
    return "(none)";
  }
};

// With the default columns, each row has nine cells joined by "|", with the Tag cell empty first.
// For example, Bird's row is "", Bird, Early, -5, 1700, three single blanks for the missing birth
// state and death year and state, and an empty comment. That empty comment is why the row ends in
// "|".
TEST_F(ResultsViewTest, DefaultColumnsShowBlanksForMissingYearsAndStates) {
  commands.NameList();
  EXPECT_EQ(Captions(), DefaultDisplayColumns());
  EXPECT_EQ(results.Columns()[0].Width, 35);
  EXPECT_FALSE(results.Columns()[0].AutoWidth);
  // Nineteen rows: I1 to I18 plus -5. The placeholder "0" gets no row.
  EXPECT_EQ(results.RowCount(), 19);
  EXPECT_EQ(Rows().front(), "|Bird|Early|-5|1700| | | |");
  EXPECT_EQ(RowOf("I1"), "|Smith|John|I1|1850|MA|1910|MA|");
  // Missing death cells are single blanks, and the user comment set by the fixture fills the last
  // cell.
  EXPECT_EQ(RowOf("I3"), "|Smith|Ann|I3|1875|IL| | |Check baptism record");
  EXPECT_EQ(RowOf("0"), "(none)");
  // Exactly two statuses are reported: the count first, then the display message.
  const std::vector<Status> expected{{'I', "19 records found."}, {'S', "Name List displayed."}};
  EXPECT_EQ(frontEnd.statuses, expected);
}

TEST_F(ResultsViewTest, DisplayColumnsFromTheSettings) {
  // Fourteen names go in, and thirteen captions come out.
  settings.DisplayColumns = {"Tag",           "Spouse",        "Mother",         "Father",
                             "Marriage Date", "Marriage Year", "Marriage Place", "Marriage State",
                             "Sex",           "Occupation",    "Burial Place",   "Nickname",
                             "Will Year",     "Death Place"};
  commands.NameList();
  // A name the table does not know gets no column, so no cell moves under
  // another caption.
  EXPECT_EQ(Captions(),
            (std::vector<std::string>{"Tag", "Spouse", "Mother", "Father", "Marriage Date",
                                      "Marriage Year", "Marriage Place", "Marriage State", "Sex",
                                      "Occupation", "Burial Place", "Will Year", "Death Place"}));
  // "ID" is not among these columns, so the helper is given -1 and finds no row.
  EXPECT_EQ(RowOf("I1", -1), "(none)");
  const std::vector<std::string> rows = Rows();
  // Returns the first row whose joined text starts with the prefix. Every row begins with "|"
  // because the Tag cell is empty.
  auto find = [&](const std::string& start) {
    for (const std::string& row : rows)
      if (row.starts_with(start)) return row;
    return std::string("(none)");
  };
  // Two spouses are joined by "; ". Missing parents read " Unknown" with a leading blank, and the
  // missing will year is a single blank.
  EXPECT_EQ(find("|Mary Ann Jones; Zoe Adams|"),
            "|Mary Ann Jones; Zoe Adams| Unknown| Unknown|1872|1872|Boston, MA|MA|M|Farmer|"
            "Harmony Grove, Salem, MA| |Salem, Essex, Massachusetts");
  // For a person without a marriage, the spouse cell is empty and the four marriage cells are
  // single blanks. Occupation, burial place and death place stay empty rather than blank.
  EXPECT_EQ(find("||Mary Ann Jones|John Smith|"), "||Mary Ann Jones|John Smith| | | | |M||| |");
  EXPECT_EQ(find("| Unknown|"), "| Unknown| Unknown| Unknown|1890|1890|| |F||| |");
  // Neither name column was chosen, so no row starts with a given name.
  EXPECT_EQ(find("|Early"), "(none)");

  // Only a new column set rebuilds them; "Tag" always comes first.
  settings.DisplayColumns = {"Last Name", "ID"};
  commands.NameList();
  // The new names alone leave the old thirteen captions in place.
  EXPECT_EQ(Captions().size(), 13u);
  results.ColumnsChanged = true;
  commands.NameList();
  // Two names give three captions.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Tag", "Last Name", "ID"}));
}

TEST_F(ResultsViewTest, UpperDspAsTheListWasBuilt) {
  settings.SetBool("UpperDsp", true);
  commands.NameList();
  // Only the last name is upper-cased; the given name keeps its case.
  EXPECT_EQ(RowOf("I1"), "|SMITH|John|I1|1850|MA|1910|MA|");
  // Cells are made when painted: a setting changed meanwhile does not
  // change the list.
  settings.SetBool("UpperDsp", false);
  EXPECT_EQ(RowOf("I1"), "|SMITH|John|I1|1850|MA|1910|MA|");
  // The other direction: a list built without UpperDsp stays mixed case after the setting is
  // switched on.
  commands.NameList();
  settings.SetBool("UpperDsp", true);
  EXPECT_EQ(RowOf("I1"), "|Smith|John|I1|1850|MA|1910|MA|");
}

TEST_F(ResultsViewTest, ColumnClicksSortAscendingThenDescending) {
  commands.NameList();
  const std::vector<std::string> unsorted = Rows();
  frontEnd.statuses.clear();
  // The Tag column refuses to sort. It reports why, leaves the rows as they were and keeps
  // SortedColumn at -1.
  EXPECT_FALSE(results.SortByColumn(0));
  EXPECT_EQ(frontEnd.statuses, (std::vector<Status>{{'I', "Cannot sort by Tag"}}));
  EXPECT_EQ(Rows(), unsorted);
  EXPECT_EQ(results.SortedColumn(), -1);

  ASSERT_TRUE(results.SortByColumn(1));
  EXPECT_EQ(results.SortedColumn(), 1);
  // Equal last names fall back to given names, as with Brown: Abel I12, Adam I10, Eve I9. Lonely
  // (I13), with no surname, sorts first.
  EXPECT_EQ(Column(3), (std::vector<std::string>{"I13", "I5", "-5", "I11", "I12", "I10", "I9", "I8",
                                                 "I7", "I2", "I14", "I15", "I16", "I3", "I6", "I1",
                                                 "I4", "I18", "I17"}));
  // A second click on the same column reverses the order. Wendy Widow (I17) now leads, and Lonely
  // (I13) comes last.
  ASSERT_TRUE(results.SortByColumn(1));
  EXPECT_EQ(Column(3).front(), "I17");
  EXPECT_EQ(Column(3).back(), "I13");

  ASSERT_TRUE(results.SortByColumn(3)); // by number: -5 is 455, I9 739, I10 7310
  const std::vector<std::string> ids = Column(3);
  // I1 to I9 become 731 to 739 and I10 becomes 7310. So -5, at 455, leads, and I9 comes before
  // I10, unlike a text sort.
  EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 4),
            (std::vector<std::string>{"-5", "I1", "I2", "I3"}));
  EXPECT_EQ(ids[9], "I9");
  EXPECT_EQ(ids[10], "I10");

  ASSERT_TRUE(results.SortByColumn(4)); // years: blanks first, then by year and name
  const std::vector<std::string> years = Column(4);
  // Seven rows without a birth year fill indexes 0 to 6.
  EXPECT_EQ(years[6], " ");
  EXPECT_EQ(years[7], "1700");
  EXPECT_EQ(years.back(), "1900");

  ASSERT_TRUE(results.SortByColumn(2)); // given names first
  EXPECT_EQ(Column(2).front(), "");     // Nameless
  EXPECT_EQ(Column(2)[1], "Abel");

  // A new list keeps the directions but forgets the sorted column.
  commands.NameList();
  EXPECT_EQ(results.SortedColumn(), -1);
  // Rows return to their order before sorting.
  EXPECT_EQ(Rows(), unsorted);
}

TEST_F(ResultsViewTest, TheFilterRowKeepsRowsMatchingAnyFilteredColumn) {
  commands.NameList();
  // Each filter cell starts out holding its column's caption, which counts as no filter.
  EXPECT_EQ(results.FilterTexts(), DefaultDisplayColumns());
  results.SetFilterText(1, "SMITH");
  // The surrounding blanks are trimmed, and the star matches any birth year beginning with 18.
  results.SetFilterText(4, " 18* ");
  results.SetFilterText(5, "Birth State"); // its own caption: no filter
  frontEnd.statuses.clear();
  results.ApplyFilterRow();
  // A row is kept if its last name contains SMITH or its birth year matches 18*, which gives 11 of
  // 19.
  EXPECT_EQ(results.RowCount(), 11);
  // The filtered count follows the total after two blanks.
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'I', "19 records found.  Filtered to 11."}));
  EXPECT_EQ(results.FilterTexts()[1], "SMITH");
  EXPECT_FALSE(results.Filtering());

  results.SetFilterText(4, "");
  // The but-not operator keeps the Smiths and Smithers but drops the Goldsmiths I7 and I8. The
  // emptied year filter no longer takes part.
  results.SetFilterText(1, "smith^gold");
  results.ApplyFilterRow();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"I1", "I3", "I4", "I6"}));

  // Clearing restores the captions, all 19 rows and the message without a filtered count.
  results.ClearFilterRow();
  EXPECT_EQ(results.RowCount(), 19);
  EXPECT_EQ(results.FilterTexts(), DefaultDisplayColumns());
  EXPECT_EQ(results.Message(), "19 records found.");

  results.SetFilterText(1, "zzz");
  results.ApplyFilterRow();
  // Even an empty result names the total and the filtered count.
  EXPECT_EQ(results.Message(), "19 records found.  Filtered to 0.");
}

TEST_F(ResultsViewTest, WatchedPeopleAreAnnouncedInOneMessageOutsideTheWatchList) {
  P("I2").Watched = P("I3").Watched = true;
  P("I2").Tagged = P("I4").Tagged = true;
  commands.NameList();
  // All watched people go into a single message, one line each joined by "\n".
  EXPECT_EQ(
      frontEnd.messages,
      (std::vector<std::string>{"Watch Found: Mary Ann Jones (I2) was found in the Results area.\n"
                                "Watch Found: Ann Smith (I3) was found in the Results area."}));
  std::vector<RowImage> images;
  for (int row = 0; row < results.RowCount(); ++row)
    if (results.CellText(row, 3) == "I1" || results.CellText(row, 3) == "I2" ||
        results.CellText(row, 3) == "I4")
      images.push_back(results.ImageOf(row));
  // I1 has no marker and I4 is tagged, so I2, which is both watched and tagged, shows the watched
  // image.
  EXPECT_EQ(images,
            (std::vector<RowImage>{RowImage::Untagged, RowImage::Watched, RowImage::Tagged}));
  frontEnd.messages.clear();
  // The watch list itself shows I2 and I3 without announcing them.
  results.SetResultKind(ResultKind::WATCH);
  results.DisplaySR();
  EXPECT_EQ(results.RowCount(), 2);
  EXPECT_TRUE(frontEnd.messages.empty());
}

// The list is announced when it is shown anew; refreshing it after a
// marker change, or filtering it, makes its rows again without a word.
TEST_F(ResultsViewTest, RefreshingTheListDoesNotAnnounceItsWatchesAgain) {
  P("I2").Watched = true;
  commands.NameList();
  ASSERT_EQ(frontEnd.messages.size(), 1u);
  frontEnd.messages.clear();
  P("I3").Tagged = true;
  // This rebuild follows a marker change, and filtering and clearing below rebuild again. None of
  // these repeats the announcement.
  results.RefreshSR();
  results.SetFilterText(1, "Jones");
  results.ApplyFilterRow();
  // Only Jones (I2) has that last name.
  EXPECT_EQ(results.Message(), "19 records found.  Filtered to 1.");
  results.ClearFilterRow();
  EXPECT_EQ(results.RowCount(), 19);
  EXPECT_TRUE(frontEnd.messages.empty());
  results.SetResultKind(ResultKind::TAG);
  results.DisplaySR();
  EXPECT_TRUE(frontEnd.messages.empty()); // I2 is not tagged
  // Only a list shown anew announces again.
  commands.NameList();
  EXPECT_EQ(frontEnd.messages.size(), 1u);
}

TEST_F(ResultsViewTest, AnEmptyResultCountsZero) {
  Find({"LastName=zzz"});
  EXPECT_TRUE(results.Empty());
  EXPECT_EQ(results.Message(), "0 records found.");
}

TEST_F(ResultsViewTest, RemovingRowsTakesExactlyTheSelectedOnes) {
  Find({"LastName=smi"}); // I1 I3 I4 I6
  // Duplicates and the out-of-range 7 are ignored. Rows 0 and 2 are removed, which are I1 and I4
  // of I1 I3 I4 I6, and the count of 2 is returned.
  EXPECT_EQ(results.RemoveFromList({2, 0, 2, 7}), 2);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"I3", "I6"}));
  EXPECT_FALSE(P("I1").InResults);
  EXPECT_FALSE(P("I4").InResults);
  // Rebuilding from InResults keeps the removed people out.
  commands.SearchResults();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"I3", "I6"}));
}

TEST_F(ResultsViewTest, CopySelectedJoinsTheCellsAfterTheCaption) {
  Find({"LastName=smith", "FirstName=ann"});
  // From the second column on, each cell is followed by one blank, and the row ends in CR LF. The
  // two blank death cells add to the separators, which gives five spaces after IL.
  EXPECT_EQ(results.CopyText({0}), "Smith Ann I3 1875 IL     Check baptism record \r\n");
}

TEST_F(ResultsViewTest, LocateStepsThroughMatchingRows) {
  Find({"LastName=smith|jones"}); // I1 Smith, I2 Jones, I3 Smith, I4 Smithers, I6 Smith,
                                  // I7 and I8 Goldsmith
  ASSERT_EQ(results.RowCount(), 7);
  std::vector<int> found;
  // Without "from current", the search starts at the top. Later calls continue after the last
  // found row.
  LocateResult step = results.LocateNext("smi", "", false, 0);
  while (step.Row >= 0) {
    EXPECT_EQ(step.Status, "Found.");
    found.push_back(step.Row);
    step = results.LocateNext("smi", "", true, 0);
  }
  EXPECT_EQ(step.Status, "No more found.");
  // "smi" matches last names from their start: rows 0, 2, 3 and 4 are Smith, Smith, Smithers and
  // Smith. Row 1 (Jones) is skipped, and so are rows 5 and 6 (Goldsmith).
  EXPECT_EQ(found, (std::vector<int>{0, 2, 3, 4}));
  // The trimmed "ann" finds Mary Ann Jones at row 1 before Ann Smith at row 2, so the given name
  // need not begin with it.
  EXPECT_EQ(results.LocateNext("", " ann ", false, 0).Row, 1);
  EXPECT_EQ(results.HighlightRow(), 1);
  EXPECT_TRUE(results.HighlightMode());
  // Both boxes empty find nothing; from current without a highlighted row
  // starts after the first visible row.
  EXPECT_EQ(results.LocateNext("  ", "", false, 0).Row, -1);
  commands.SearchResults();
  // Rebuilding the results clears the highlight.
  EXPECT_EQ(results.HighlightRow(), -1);
  // The search starts after visible row 2 (I3), so it finds I4 at row 3.
  EXPECT_EQ(results.LocateNext("smi", "", true, 2).Row, 3);
}

} // namespace
} // namespace kx
