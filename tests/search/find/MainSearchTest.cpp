// The search driver: criteria keys, scopes, the empty request, the
// progress bar, the status and log texts, and the placeholder person.

#include "tests/search/find/SearchFixture.h"

#include "search/find/CriteriaKeys.h"
#include "trees/BuildDescendantList.h"

#include <chrono>

namespace kx {
namespace {

using Status = test::RecordingFrontEnd::Status;
using test::IdSet;

// Adds a descendant tree list for the Tree scope.
class MainSearchTest : public test::SearchFixture {
protected:
  // Tree list 1 from root, descendants.
  const TreeList& Tree(std::string_view root) {
    // Rebuilds tree1 in place with default options, so each call overwrites the list that an
    // earlier call returned.
    BuildDescendantList(P(root), tree1, TreeBuildOptions{});
    return tree1;
  }
  // Tree list 1 is the only tree list that the tree-scope searches below are given.
  TreeList tree1{TreeTarget::Tree1};
};

TEST(CriteriaKeysTest, KeysComeInTheirFixedOrderWithDerivedFields) {
  SearchRequest r;
  // Fields are set in the reverse of the key order, which shows that the order comes from
  // BuildCriteriaKeys and not from the assignments.
  r.WantedColorCodes[3] = r.WantedColorCodes[5] = true;
  r.HasToDo = true;
  r.EventText = "Census";
  r.Gender = GenderChoice::Male;
  r.Comment = " x ";
  r.Other = OtherCondition::HasNotes;
  r.SourcesText = "s";
  r.NotesText = "n";
  r.DeathPlaceText = "salem";
  r.MarrPlaceText = "blank";
  // "blank" in any case turns the birth-place key into its blank variant, while a real place such
  // as salem gives the plain DEATHLOC.
  r.BirthPlaceText = "BlAnK";
  r.DeathStateText = " ma ";
  r.MarrStateText = "va";
  r.BirthStateText = "ny";
  r.DeathYear = "1900";
  r.MarrYear = "1800";
  r.BirthYear = "1700";
  r.WifeFirstName = "ann";
  r.HusbandLastName = "smith|jones";
  r.LastName = "a&b";
  // BuildCriteriaKeys also fills derived fields in r: the operator flags, the trimmed upper-case
  // state, the trimmed comment and the event code.
  const CriteriaKeyList keys = BuildCriteriaKeys(r);
  std::string texts;
  for (CriteriaKey key : keys)
    texts += std::string(CriteriaKeyText(key)) + " ";
  EXPECT_EQ(texts, "NAME MARRIEDNAME BYEAR MYEAR DYEAR BIRTHST MARRST DEATHST BIRTHLOCBLANK "
                   "MARRLOCBLANK DEATHLOC NOTE SOURCE OTHER COMMENT GENDER EVENT TODO COLORCODE ");
  EXPECT_TRUE(r.LastUsesOperators);
  EXPECT_FALSE(r.FirstUsesOperators);
  EXPECT_FALSE(r.WifeFirstUsesOperators);
  EXPECT_TRUE(r.HusbandLastUsesOperators);
  EXPECT_EQ(r.DeathStateText, "MA");
  EXPECT_EQ(r.Comment, "x");
  EXPECT_EQ(r.EventCode, "CENS");
}

TEST(CriteriaKeysTest, EventCodesAndEmptyRequests) {
  EXPECT_EQ(EventCodeOf("Any Event"), "ANY");
  EXPECT_EQ(EventCodeOf("No Events"), "NONE");
  EXPECT_EQ(EventCodeOf("Burial"), "BURI");
  // The lookup is exact, case included.
  EXPECT_EQ(EventCodeOf("burial"), ""); // the box's texts, exactly
  const std::vector<std::string> texts = EventTypeTexts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[texts.size() - 2], "Any Event");
  EXPECT_EQ(texts.back(), "No Events");

  // Each field here is blank or depends on a field left empty, so no key results.
  SearchRequest blanks;
  blanks.FirstName = "   ";
  blanks.WifeFirstName = "ann"; // no husband's name: no MARRIEDNAME
  blanks.BirthYear2 = "1900";   // only the first year box counts
  blanks.ToDoCategory = "Research";
  EXPECT_TRUE(BuildCriteriaKeys(blanks).empty());
}

TEST_F(MainSearchTest, NoCriteriaWarnsAndLeavesTheResults) {
  const std::vector<std::string> before = Find({"LastName=smith"});
  ASSERT_EQ(before, IdSet("I1 I3 I4 I6"));
  frontEnd.statuses.clear();
  // A wife's first name without a husband's last name, together with a blank last name, is no
  // criterion. The search is refused and the previous four rows stay.
  EXPECT_FALSE(commands.FindPeople(Request({"WifeFirstName=mary", "LastName=  "}), nullptr));
  EXPECT_EQ(InResults(), before);
  const std::vector<Status> expected{
      {'S', "Searching..."}, {'W', "No search criteria was entered."}, {'S', "Ready."}};
  EXPECT_EQ(frontEnd.statuses, expected);
  EXPECT_EQ(results.RowCount(), 4);
}

TEST_F(MainSearchTest, ASearchShowsItsCountAndLogsItsSteps) {
  commands.FindPeople(Request({"LastName=smi"}), nullptr);
  const std::vector<Status> expected{
      {'S', "Searching..."}, {'I', "4 records found."}, {'S', "Ready."}};
  EXPECT_EQ(frontEnd.statuses, expected);
  EXPECT_EQ(results.Kind(), ResultKind::SR);
  const std::string text = LogText();
  // Each line is searched from where the previous one was found, so the lines must appear in this
  // order.
  std::size_t at = 0;
  for (const char* line : {"=====Entering MainSearch=====", "=====Entering DisplaySR=====",
                           "---Before BeginUpdate", "---Before EndUpdate", "---After EndUpdate",
                           "=====Entering FilterSR=====", "=====Leaving MainSearch====="}) {
    const std::size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line;
    at = found;
  }
}

TEST_F(MainSearchTest, ProgressAdvancesOneStepPerWholePercentGained) {
  commands.FindPeople(Request({"Gender=Male"}), nullptr);
  // 20 entries (placeholder included): each person passed is 5 % more, so
  // the bar, one step at a time, lags behind and ends at 19.
  std::vector<long long> steps{0};
  // Expected positions are 0 through 19, one per step.
  for (long long p = 1; p <= 19; ++p)
    steps.push_back(p);
  EXPECT_EQ(frontEnd.positions, steps);
  EXPECT_EQ(frontEnd.progressMin, 0);
  EXPECT_EQ(frontEnd.progressMax, 100);
  EXPECT_FALSE(frontEnd.progressVisible);
}

TEST_F(MainSearchTest, WithinResultsNarrowsByAllOrAny) {
  // Within Results examines only the current rows, and of the Smiths only I3 is female.
  Find({"LastName=smith"});
  EXPECT_EQ(Find({"Scope=Within Results", "Gender=Female"}), IdSet("I3"));
  // Restores the four Smith rows. With MatchAll off a person passes on any key, so I3 is found as
  // female and I4 as born in 1900.
  Find({"LastName=smith"});
  // Mary (I2) is female but outside the results: not examined.
  EXPECT_EQ(Find({"Scope=Within Results", "Gender=Female", "BirthYear=1900", "BirthYearType=In",
                  "MatchAll=false"}),
            IdSet("I3 I4"));
}

TEST_F(MainSearchTest, TagListSearchesOnlyTheTaggedAndClearsTheRest) {
  // Only I1, I2 and I3 are tagged; of them, the two women are found.
  Find({"LastName=adams"});
  for (const char* id : {"I1", "I2", "I3"})
    P(id).Tagged = true;
  EXPECT_EQ(Find({"Scope=Tag List", "Gender=Female"}), IdSet("I2 I3"));
}

TEST_F(MainSearchTest, TreeScopeWalksTreeListOne) {
  // John's descendants: I1, I3, I8 (Ann's), I4, I6.
  const TreeList& tree = Tree("I1");
  Find({"LastName=adams"});
  // Born after 1800 holds for all five descendants, so this lists the whole tree.
  EXPECT_EQ(Find({"Scope=Tree", "BirthYear=1800", "BirthYearType=After"}, &tree),
            IdSet("I1 I3 I4 I6 I8"));
  EXPECT_EQ(Find({"Scope=Tree", "Gender=Female"}, &tree), IdSet("I3"));
  // IncludeSpouses also examines the spouses of tree entries, which adds I2 and I5.
  EXPECT_EQ(Find({"Scope=Tree", "Gender=Female", "IncludeSpouses=true"}, &tree), IdSet("I2 I3 I5"));
  // Ann is tagged: she is examined, her branch (Dora) is not.
  P("I3").Tagged = true;
  // Clears the recorded positions so that the check below sees only this search.
  frontEnd.positions.clear();
  EXPECT_EQ(
      Find({"Scope=Tree", "BirthYear=1800", "BirthYearType=After", "IgnoreTaggedBranches=true"},
           &tree),
      IdSet("I1 I3 I4 I6"));
  EXPECT_EQ(frontEnd.positions, std::vector<long long>{0}); // shown, never advanced
  // The Tree scope without a tree list finds nobody.
  EXPECT_EQ(Find({"Scope=Tree", "Gender=Female"}, nullptr), IdSet(""));
}

TEST_F(MainSearchTest, TreeScopeSpousesWhoseTestsAskForSpousesAgain) {
  // The spouse tests walk spouses themselves while the driver walks the
  // spouses of each entry.
  EXPECT_EQ(
      Find({"Scope=Tree", "Other=Spouse has same last name", "IncludeSpouses=true"}, &Tree("I10")),
      IdSet("I9 I10"));
  EXPECT_EQ(
      Find({"Scope=Tree", "Other=Is Married to Same Gender", "IncludeSpouses=true"}, &Tree("I15")),
      IdSet("I15 I16"));
  EXPECT_EQ(
      Find({"Scope=Tree", "WifeFirstName=eve", "HusbandLastName=brown", "IncludeSpouses=true"},
           &Tree("I10")),
      IdSet("I9"));
}

TEST_F(MainSearchTest, ThePlaceholderIsNeverFound) {
  // Wendy's husband is the placeholder "0" (surname "Unknown", no dates, no
  // places); -5 sorts before it, so the placeholder is not at index 0.
  ASSERT_EQ(model().Individuals.Strings(0), "-5");
  // In I17's tree with spouses, I17 and I18 have no places, and the placeless placeholder husband
  // is still not listed.
  EXPECT_EQ(Find({"Scope=Tree", "Other=Has No Places", "IncludeSpouses=true"}, &Tree("I17")),
            IdSet("I17 I18"));
  // The placeholder's surname would match, yet nobody is found.
  EXPECT_EQ(Find({"Scope=Tree", "LastName=unknown", "IncludeSpouses=true"}, &Tree("I17")),
            IdSet(""));
  EXPECT_EQ(Find({"Other=Has No Places"}), IdSet("-5 I6 I8 I11 I12 I13 I14 I15 I16 I17 I18"));
  // After a whole-file search the placeholder is not marked in the results, and ID "0" never
  // reaches column 3.
  EXPECT_FALSE(model().PlaceholderPerson()->InResults);
  const std::vector<std::string> ids = Column(3);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "0"), 0);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "-5"), 1);
}

TEST_F(MainSearchTest, AnUnresolvedSpouseFamilyIsNoMarriage) {
  results.Clear();
  // The single person's FAMS points to @F9@, which the file never defines.
  pipeline->LoadFile(dir.write("lost.ged", "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Lost /Link/\r\n"
                                           "1 SEX M\r\n1 FAMS @F9@\r\n0 TRLR\r\n")
                         .string());
  pipeline->WaitForBackgroundThreads();
  ASSERT_EQ(P("I1").SpouseFamiliesCount(), 1); // the placeholder family
  // That family counts as no marriage. I1 is unmarried and, as such, meets neither a blank
  // marriage year nor a blank marriage place.
  EXPECT_EQ(Find({"Other=Is Married"}), IdSet(""));
  EXPECT_EQ(Find({"Other=Is Not Married"}), IdSet("I1"));
  EXPECT_EQ(Find({"MarrYear=blank"}), IdSet(""));
  EXPECT_EQ(Find({"MarrPlaceText=blank"}), IdSet(""));
}

// 41 generations of brother-and-sister marriages: 2^41 - 1 entries below
// the top brother. Tree list 1 is cut, yet the whole tree is searched, each
// person once.
TEST_F(MainSearchTest, TreeScopeSearchesACollapsedTreeByPeople) {
  results.Clear();
  ASSERT_TRUE(pipeline->LoadFile(std::string(KINVEX_TEST_DATA) + "/pedigree/collapse41.ged"));
  pipeline->WaitForBackgroundThreads();
  TreeBuildOptions options;
  // Caps tree list 1 at 1000 entries so that it must be cut. The searches below must still reach
  // every generation.
  options.MaxEntries = 1000;
  BuildDescendantList(P("B41"), tree1, options);
  ASSERT_TRUE(tree1.Cut());
  // Builds the expected IDs S<from> to S<to> as one space-separated text for IdSet.
  auto sisters = [](int from, int to) {
    std::string ids;
    for (int g = from; g <= to; ++g)
      ids += " S" + std::to_string(g);
    return IdSet(ids);
  };
  // Without spouses the forty sisters S1 to S40 are found; S41 comes only with IncludeSpouses.
  EXPECT_EQ(Find({"Scope=Tree", "Gender=Female"}, &tree1), sisters(1, 40));
  EXPECT_EQ(Find({"Scope=Tree", "Gender=Female", "IncludeSpouses=true"}, &tree1), sisters(1, 41));
  // The couple of generation 20 is tagged: they are examined, the
  // generations below them are reached only through them.
  P("B20").Tagged = P("S20").Tagged = true;
  // Only S20 to S40 remain, so S1 to S19 are not found once tagged branches are ignored.
  EXPECT_EQ(Find({"Scope=Tree", "Gender=Female", "IgnoreTaggedBranches=true"}, &tree1),
            sisters(20, 40));
}

TEST(SearchRequestFieldsTest, NamesValuesAndErrors) {
  SearchRequest r;
  // Field names are matched regardless of case, and success returns an empty string.
  EXPECT_EQ(SetRequestAssignment(r, "lastname=smi*"), "");
  EXPECT_EQ(r.LastName, "smi*");
  // Choice values are matched regardless of case. EventText is stored in the box's own spelling,
  // and colour codes may carry blanks after commas.
  EXPECT_EQ(SetRequestAssignment(r, "Other=has NOTES"), "");
  EXPECT_EQ(r.Other, OtherCondition::HasNotes);
  EXPECT_EQ(SetRequestAssignment(r, "EventText=burial"), "");
  EXPECT_EQ(r.EventText, "Burial");
  EXPECT_EQ(SetRequestAssignment(r, "WantedColorCodes=0, 6"), "");
  EXPECT_TRUE(r.WantedColorCodes[0] && r.WantedColorCodes[6] && !r.WantedColorCodes[1]);
  // Only the first '=' splits the field from the value.
  EXPECT_EQ(SetRequestAssignment(r, "Comment=a=b"), "");
  EXPECT_EQ(r.Comment, "a=b");

  const struct {
    const char* assignment;
    const char* error;
  } errors[] = {
      {"Nickname=x", "unknown field \"Nickname\""},
      {"MatchAll=yes", "invalid value \"yes\" for MatchAll (expected true or false)"},
      {"BirthYearType=Sometime",
       "invalid value \"Sometime\" for BirthYearType (expected Before, In, After or Between)"},
      {"Other=Has Cats",
       "invalid value \"Has Cats\" for Other (expected one of the 25 conditions of the Other box)"},
      {"EventText=Party", "invalid value \"Party\" for EventText (expected a tag description, Any "
                          "Event or No Events)"},
      {"WantedColorCodes=7", "invalid value \"7\" for WantedColorCodes (expected colour codes 0 "
                             "to 6 separated by commas)"},
      {"EventCode=BURI", "EventCode is derived from the texts and cannot be set"},
      {"LastName", "expected Field=Value, not \"LastName\""},
  };
  // Each failing assignment returns its error text instead of the empty string.
  for (const auto& e : errors)
    EXPECT_EQ(SetRequestAssignment(r, e.assignment), e.error);
}

} // namespace
} // namespace kx
