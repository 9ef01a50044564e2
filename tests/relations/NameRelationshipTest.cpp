/*
 * Tests relationship naming between two people in small built trees. Close family, long single
 * lines and collapsed pedigrees are covered. RelationsOf returns one text per distinct relation.
 * RelationshipMessage and NameRelationship wrap those texts in a message naming both people.
 * RelFinderLogic covers the dialog's name display and input check.
 */
#include "relations/NameRelationship.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "relations/RelFinderLogic.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/trees/CollapsedPedigree.h"
#include "tests/trees/FamilyBuilder.h"

namespace kx {
namespace {

using test::FamilyBuilder;
using Texts = std::vector<std::string>;

// One expectation: the relation texts describing second as seen from first.
struct Case {
  const char* first;
  const char* second;
  Texts expected;
};

// Surnames are kept as written, and on failure both IDs are printed, so a failing case can be
// found in a long list.
void ExpectRelations(FamilyBuilder& b, const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(RelationsOf(b.Get(c.first), b.Get(c.second), SurnameCase::AsWritten), c.expected)
        << "first " << c.first << ", second " << c.second;
}

// Four generations around P1. His father F married twice (M, then M2);
// M2 had STB by her first husband X1; M married SF later. F's siblings U
// and AU; U's granddaughter line C1, C1C; GF's brother GU.
class CloseFamilyTest : public ::testing::Test {
protected:
  // The sex codes include ' ' and 'U' as well as 'M' and 'F', because the wording of a relation
  // depends on the second person's sex.
  void SetUp() override {
    const std::vector<std::pair<const char*, char>> people = {
        {"GGF", 'M'}, {"GGM", 'F'}, {"GF", 'M'}, {"GM", 'F'}, {"GU", 'M'},  {"F", 'M'},
        {"M", 'F'},   {"U", 'M'},   {"AU", 'F'}, {"UW", 'F'}, {"P1", 'M'},  {"SB", 'M'},
        {"SS", 'F'},  {"SX", ' '},  {"SU", 'U'}, {"M2", 'F'}, {"HB", 'M'},  {"X1", 'M'},
        {"STB", 'M'}, {"SF", 'M'},  {"C1", 'F'}, {"CH", 'M'}, {"C1C", 'M'}, {"PW", 'F'},
        {"S", 'M'},   {"D", 'F'},   {"CX", ' '}, {"SW", 'F'}, {"GS", 'M'},  {"GD", 'U'}};
    for (const auto& [id, sex] : people)
      b.Person(id, id, "Fam", sex);
    Family("FGG", "GGF", "GGM", {"GF", "GU"});
    Family("FG", "GF", "GM", {"F", "U", "AU"});
    Family("FP", "F", "M", {"P1", "SB", "SS", "SX", "SU"});
    Family("FH", "F", "M2", {"HB"});
    Family("FX", "X1", "M2", {"STB"});
    Family("FM2", "SF", "M", {});
    Family("FU", "U", "UW", {"C1"});
    Family("FC", "CH", "C1", {"C1C"});
    Family("FPW", "P1", "PW", {"S", "D", "CX"});
    Family("FS", "S", "SW", {"GS", "GD"});
  }
  // The family is created first, then each child is added in list order.
  void Family(const char* id, const char* husband, const char* wife,
              std::initializer_list<const char*> children) {
    JFam& family = b.Family(id, &b.Get(husband), &b.Get(wife));
    for (const char* child : children)
      b.AddChild(family, b.Get(child));
  }

  FamilyBuilder b;
};

// A blank sex gives the neutral "Sibling", but 'U' gives "No relation". HB shares only the father,
// through F's second wife M2. STB shares no parent: he is M2's son by X1.
TEST_F(CloseFamilyTest, SiblingsByTheSecondPersonsSex) {
  ExpectRelations(b, {{"P1", "SB", {"-  Brother "}},
                      {"P1", "SS", {"-  Sister "}},
                      {"P1", "SX", {"-  Sibling "}},
                      {"P1", "SU", {"- No relation "}},
                      {"P1", "HB", {"-  Half Brother "}},
                      {"P1", "STB", {"-  Step Brother "}}});
}

// M2 is the father's other wife, and SF is the mother's later husband.
TEST_F(CloseFamilyTest, ParentsAndStepParents) {
  ExpectRelations(b, {{"P1", "F", {"-  Father "}},
                      {"P1", "M", {"-  Mother "}},
                      {"P1", "M2", {"-  Step Mother "}},
                      {"P1", "SF", {"-  Step Father "}}});
}

// M2 calls P1 a step son, but M is his own mother, so her other marriage to SF does not make him a
// step son.
TEST_F(CloseFamilyTest, ChildrenAndStepChildren) {
  ExpectRelations(b, {{"F", "P1", {"-  Son "}},
                      {"P1", "D", {"-  Daughter "}},
                      {"P1", "CX", {"-  Child "}},
                      {"M2", "P1", {"-  Step Son "}},
                      // His father married twice, but M is his own mother.
                      {"M", "P1", {"-  Son "}}});
}

// GS reaches GF in four generations (S, P1, F, GF), which gives "2nd Great-grandfather": the count
// starts at the third generation up.
TEST_F(CloseFamilyTest, DirectLineBeyondParentsAndChildren) {
  ExpectRelations(b, {{"P1", "GS", {"-  Grandson "}},
                      // Sex 'U' takes the neutral word.
                      {"P1", "GD", {"-  Grandchild "}},
                      {"GS", "P1", {"-  Grandfather "}},
                      {"P1", "GGM", {"-  Great-grandmother "}},
                      {"GS", "GF", {"-  2nd Great-grandfather "}}});
}

// Cousin texts name the shared ancestor couple, while uncle, aunt, nephew and niece texts carry no
// couple. C1C is one generation below C1, so he is P1's first cousin once removed. GS is two
// generations below P1, so C1 is his first cousin twice removed. U is P1's uncle, so he is the
// great uncle of P1's son S.
TEST_F(CloseFamilyTest, CousinsUnclesAndNephews) {
  const std::string via = " (via GF Fam and GM Fam)";
  ExpectRelations(b, {{"P1", "C1", {"- 1st cousin" + via}},
                      {"P1", "C1C", {"- 1st cousin once removed" + via}},
                      {"C1C", "P1", {"- 1st cousin once removed" + via}},
                      {"GS", "C1", {"- 1st cousin twice removed" + via}},
                      {"P1", "U", {"-  Uncle"}},
                      {"P1", "AU", {"-  Aunt"}},
                      {"U", "P1", {"-  Nephew"}},
                      {"AU", "SS", {"-  Niece"}},
                      {"P1", "GU", {"-  Great Uncle"}},
                      {"S", "U", {"-  Great Uncle"}}});
}

TEST_F(CloseFamilyTest, PersonWithHimselfHasNoRelation) {
  ExpectRelations(b, {{"P1", "P1", {"- No relation "}}, {"GGF", "GGF", {"- No relation "}}});
}

// The second person is named first. Each relation text goes on its own CRLF line, and the first
// person comes last. Upper affects only the surname.
TEST_F(CloseFamilyTest, MessageNamesBothPeople) {
  EXPECT_EQ(RelationshipMessage(b.Get("P1"), b.Get("SB"), {"-  Brother ", "- 2nd x"},
                                SurnameCase::AsWritten),
            "SB Fam [SB] is the\r\n-  Brother \r\n- 2nd x\r\nof P1 Fam [P1]");
  EXPECT_EQ(RelationshipMessage(b.Get("P1"), b.Get("SB"), {"-  Brother "}, SurnameCase::Upper),
            "SB FAM [SB] is the\r\n-  Brother \r\nof P1 FAM [P1]");
}

// IDs are matched without regard to case. "0" and an unknown ID both give the same error text, and
// every result, error or not, is also sent to the front end as a message.
TEST_F(CloseFamilyTest, NameRelationshipShowsTheMessageOrTheIdError) {
  test::RecordingFrontEnd frontEnd;
  EXPECT_EQ(NameRelationship(b.model, "p1", "f", frontEnd, SurnameCase::AsWritten),
            "F Fam [F] is the\r\n-  Father \r\nof P1 Fam [P1]");
  EXPECT_EQ(NameRelationship(b.model, "P1", "0", frontEnd, SurnameCase::AsWritten),
            "Please enter 2 valid ID numbers");
  EXPECT_EQ(NameRelationship(b.model, "nobody", "F", frontEnd, SurnameCase::AsWritten),
            "Please enter 2 valid ID numbers");
  EXPECT_EQ(frontEnd.messages,
            (Texts{"F Fam [F] is the\r\n-  Father \r\nof P1 Fam [P1]",
                   "Please enter 2 valid ID numbers", "Please enter 2 valid ID numbers"}));
}

// NameDisplay matches IDs without regard to case and shows "ID not found" for "0", an unknown ID
// or an empty one. In these cases FindCheck returns an empty string only when both names are
// present and neither is "ID not found".
TEST_F(CloseFamilyTest, DialogLogicNamesPeopleAndChecksFind) {
  const RelFinderLogic finder(b.model);
  EXPECT_EQ(finder.NameDisplay("c1c", SurnameCase::AsWritten), "C1C Fam");
  EXPECT_EQ(finder.NameDisplay("c1c", SurnameCase::Upper), "C1C FAM");
  EXPECT_EQ(finder.NameDisplay("0", SurnameCase::AsWritten), "ID not found");
  EXPECT_EQ(finder.NameDisplay("Z9", SurnameCase::AsWritten), "ID not found");
  EXPECT_EQ(finder.NameDisplay("", SurnameCase::AsWritten), "ID not found");
  struct Check {
    const char* first;
    const char* second;
    const char* message;
  };
  for (const Check& c :
       std::vector<Check>{{"P1 Fam", "F Fam", ""},
                          {"ID not found", "F Fam", "Please enter 2 valid ID numbers"},
                          {"P1 Fam", "", "Please enter 2 valid ID numbers"}})
    EXPECT_EQ(RelFinderLogic::FindCheck(c.first, c.second), c.message)
        << c.first << "/" << c.second;
}

// K0H and K0 have K1 and B1; K1 heads a line K2 ... K23, B1 a line B2 ... B6.
class LongLinesTest : public ::testing::Test {
protected:
  // K1 and B1 are created without a sex argument.
  void SetUp() override {
    JInd& husband = b.Person("K0H", "K0H", "Chain", 'M');
    JInd& wife = b.Person("K0", "K0", "Chain", 'F');
    JInd& k1 = b.Person("K1", "K1", "Chain");
    JInd& b1 = b.Person("B1", "B1", "Chain");
    b.Family("FK0", &husband, &wife, {&k1, &b1});
    Line("K", 23);
    Line("B", 6);
  }
  // Each person i gets a one-parent family whose husband is person i-1 of the same line and whose
  // wife is null.
  void Line(const std::string& prefix, int last) {
    for (int i = 2; i <= last; ++i) {
      JInd& child = b.Person(prefix + std::to_string(i), prefix + std::to_string(i), "Chain");
      b.Family("F" + prefix + std::to_string(i), &b.Get(prefix + std::to_string(i - 1)), nullptr,
               {&child});
    }
  }

  FamilyBuilder b;
};

// K0 to Kn gives Grandson for n = 2 and Great-grandson for n = 3. From n = 4 on, the ordinal is n
// - 2, so K5 is the 3rd Great-grandson.
TEST_F(LongLinesTest, DirectLinePrefixesByLevel) {
  ExpectRelations(b, {{"K0", "K2", {"-  Grandson "}},
                      {"K0", "K3", {"-  Great-grandson "}},
                      {"K0", "K4", {"-  2nd Great-grandson "}},
                      {"K0", "K5", {"-  3rd Great-grandson "}},
                      {"K0", "K6", {"-  4th Great-grandson "}},
                      {"K0", "K23", {"-  21th Great-grandson "}},
                      {"K6", "K0", {"-  4th Great-grandmother "}},
                      {"K4", "K0H", {"-  2nd Great-grandfather "}}});
}

// B1 is the brother of K2's parent K1, which makes him K2's uncle. Each step further down the K
// line adds one degree: Great, then 2nd, 3rd and 4th Great.
TEST_F(LongLinesTest, UnclePrefixesByGenerations) {
  ExpectRelations(b, {{"K2", "B1", {"-  Uncle"}},
                      {"K3", "B1", {"-  Great Uncle"}},
                      {"K4", "B1", {"-  2nd Great Uncle"}},
                      {"K5", "B1", {"-  3rd Great Uncle"}},
                      {"K6", "B1", {"-  4th Great Uncle"}},
                      {"B1", "K2", {"-  Nephew"}},
                      {"B1", "K6", {"-  4th Great Nephew"}}});
}

// The degree is one less than the nearer person's generation count below K0H and K0, and the
// removal is the difference. For K4 and B6 that gives 4 - 1 = 3rd cousin, removed 6 - 4 = twice.
// Removals read "once", "twice", then "N times".
TEST_F(LongLinesTest, CousinDegreesAndRemovals) {
  const std::string via = " (via K0H Chain and K0 Chain)";
  ExpectRelations(b, {{"K2", "B2", {"- 1st cousin" + via}},
                      {"K3", "B3", {"- 2nd cousin" + via}},
                      {"K4", "B4", {"- 3rd cousin" + via}},
                      {"K5", "B5", {"- 4th cousin" + via}},
                      {"K2", "B4", {"- 1st cousin twice removed" + via}},
                      {"K2", "B5", {"- 1st cousin 3 times removed" + via}},
                      {"K6", "B2", {"- 1st cousin 4 times removed" + via}},
                      {"K4", "B6", {"- 3rd cousin twice removed" + via}}});
}

// First cousins A2 and B2 married; their child K reaches G twice.
TEST(PedigreeCollapseTest, EachRelationOnce) {
  // K reaches G through both A2 and B2 but gets one Great-grandfather text. A is K's grandfather
  // through A2 and his great uncle through B2, since A is B's brother.
  FamilyBuilder b;
  for (const char* id : {"G", "A", "BH", "A2"})
    b.Person(id, id, "Fam", 'M');
  for (const char* id : {"GW", "B", "AW", "B2"})
    b.Person(id, id, "Fam", 'F');
  JInd& k = b.Person("K", "K", "Fam", 'M');
  b.Family("FG", &b.Get("G"), &b.Get("GW"), {&b.Get("A"), &b.Get("B")});
  b.Family("FA", &b.Get("A"), &b.Get("AW"), {&b.Get("A2")});
  b.Family("FB", &b.Get("BH"), &b.Get("B"), {&b.Get("B2")});
  b.Family("FK", &b.Get("A2"), &b.Get("B2"), {&k});
  ExpectRelations(b, {{"K", "G", {"-  Great-grandfather "}},
                      {"G", "K", {"-  Great-grandson "}},
                      {"K", "A", {"-  Grandfather ", "-  Great Uncle"}},
                      {"A2", "B2", {"- 1st cousin (via G Fam and GW Fam)"}}});
}

// 41 generations of brother-and-sister marriages: 2^41 - 1 ways lead up
// from B1, and every parent couple is a couple of siblings, so a brother
// and sister at the bottom are also cousins of every degree up to the top.
TEST(PedigreeCollapseTest, FortyOneGenerationsOfBrotherSisterMarriages) {
  // The expected list is sorted, so RelationsOf must return its texts in plain string order. "-
  // Sister " (two spaces) comes first, and "- 10th cousin" sorts before "- 1st cousin" because '0'
  // is below 's'.
  FamilyBuilder b;
  test::AddCollapsedPedigree(b, 41);
  Texts siblings = {"-  Sister "};
  for (int d = 1; d <= 39; ++d) {
    const char* suffix = d == 1 ? "st" : d == 2 ? "nd" : d == 3 ? "rd" : "th";
    // Cousins of degree d share the couple d + 2 generations up: first cousins meet at Gen3, the
    // grandparents of B1 and S1 at Gen1.
    const std::string couple = std::to_string(d + 2);
    siblings.push_back("- " + std::to_string(d) + suffix + " cousin (via Bert Gen" + couple +
                       " and Sara Gen" + couple + ")");
  }
  std::sort(siblings.begin(), siblings.end());
  // B41 is 40 generations above B1, so he is the 38th Great-grandfather. S40 is two generations
  // above B38 and, through the sibling marriages, also the sister of one of his grandparents.
  ExpectRelations(b, {{"B1", "B41", {"-  38th Great-grandfather "}},
                      {"S41", "S1", {"-  38th Great-granddaughter "}},
                      {"B38", "S40", {"-  Grandmother ", "-  Great Aunt"}},
                      {"B1", "S1", siblings}});
}

} // namespace
} // namespace kx
