#include "relations/InLawFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/JInd.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/trees/FamilyBuilder.h"

namespace kx {
namespace {

using test::FamilyBuilder;

std::vector<std::string> Ids(const std::vector<JInd*>& people) {
  std::vector<std::string> ids;
  for (const JInd* person : people)
    ids.push_back(person->ID.str());
  return ids;
}

// C married S. S's parents SF and SM; SF also has HB with his first wife
// (a half-brother through the father); SM has HS with a later husband (a
// half-sister through the mother only). S's brother SB married BW and has
// BC. SF's parents GF and GM have SF and U; U married UH and has UC. SM
// has no parents. D married E, who has no parents, and also married G.
class InLawFinderTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* id : {"C", "SF", "HB", "SB", "BC", "GF", "UH", "D", "LH"})
      b.Person(id, id, "Test", 'M');
    for (const char* id : {"S", "SM", "FW", "HS", "BW", "GM", "U", "UC", "E", "G"})
      b.Person(id, id, "Test", 'F');
    b.Family("F1", &b.Get("C"), &b.Get("S"));
    b.Family("F0", &b.Get("SF"), &b.Get("FW"), {&b.Get("HB")});
    b.Family("F2", &b.Get("SF"), &b.Get("SM"), {&b.Get("S"), &b.Get("SB")});
    b.Family("F2b", &b.Get("LH"), &b.Get("SM"), {&b.Get("HS")});
    b.Family("F3", &b.Get("SB"), &b.Get("BW"), {&b.Get("BC")});
    b.Family("F4", &b.Get("GF"), &b.Get("GM"), {&b.Get("SF"), &b.Get("U")});
    b.Family("F5", &b.Get("UH"), &b.Get("U"), {&b.Get("UC")});
    b.Family("F6", &b.Get("D"), &b.Get("E"));
    b.Family("F7", &b.Get("D"), &b.Get("G"));
  }

  std::vector<std::string> Marked() {
    std::vector<std::string> ids;
    for (int i = 0; i < b.model.Individuals.Count(); ++i)
      if (b.model.Individuals.Item(i)->InPartial)
        ids.push_back(b.model.Individuals.Strings(i).str());
    return ids;
  }

  FamilyBuilder b;
  test::RecordingFrontEnd frontEnd;
};

TEST_F(InLawFinderTest, ListsAndMarksByTheRules) {
  const InLaws in = ComputeInLaws(b.model, b.Get("S"));
  EXPECT_EQ(in.FatherInLaw, &b.Get("SF"));
  EXPECT_EQ(in.MotherInLaw, &b.Get("SM"));
  struct Case {
    const char* name;
    const std::vector<JInd*>& list;
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      // The father's children of all his families; HS only through SM.
      {"siblings", in.Siblings, {"HB", "SB"}},
      {"sibling spouses", in.SiblingSpouses, {"BW"}},
      {"sibling children", in.SiblingChildren, {"BC"}},
      // U, then her husband; SM has no parents.
      {"aunts and uncles", in.AuntsUncles, {"U", "UH"}},
      {"cousins", in.Cousins, {"UC"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ids(c.list), c.ids) << c.name;
  // The blood relatives only, in Individuals (ID) order.
  EXPECT_EQ(Marked(), (std::vector<std::string>{"HB", "SB", "SF", "SM", "U"}));
  EXPECT_EQ(InLawMessage(in), "FIL: SF Test\r\nMIL: SM Test\r\nSIB: HB Test\r\nSIB: SB Test\r\n"
                              "SibSp: BW Test\r\nSibCh: BC Test\r\nA/U: U Test\r\nA/U: UH Test\r\n"
                              "Csn: UC Test");
}

TEST_F(InLawFinderTest, MissingParentsAreThePlaceholderAndListNothing) {
  const InLaws in = ComputeInLaws(b.model, b.Get("E"));
  EXPECT_EQ(InLawMessage(in), "FIL:  Unknown\r\nMIL:  Unknown");
  EXPECT_TRUE(Marked().empty());
}

TEST_F(InLawFinderTest, FindInLawsAsksForTheSpouseAndShowsTheResults) {
  int shown = 0;
  std::vector<std::string> offered;
  InLawRun run;
  run.ShowResults = [&] { ++shown; };
  run.ChooseSpouse = [&](const std::vector<std::string>& items) {
    offered = items;
    return -1; // cancelled: the first spouse
  };
  FindInLaws(b.model, b.Get("D"), frontEnd, run);
  EXPECT_EQ(offered, (std::vector<std::string>{"E Test [#E]", "G Test [#G]"}));
  EXPECT_EQ(frontEnd.messages, (std::vector<std::string>{"FIL:  Unknown\r\nMIL:  Unknown"}));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(frontEnd.statuses.back().text, "Found In-Laws for D Test");

  FindInLaws(b.model, b.Get("UC"), frontEnd, run);
  EXPECT_EQ(frontEnd.messages.back(),
            "This individual was not married, and therefore has no in-laws.");
  EXPECT_EQ(shown, 1);

  run.ChooseSpouse = nullptr;
  FindInLaws(b.model, b.Get("C"), frontEnd, run);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"HB", "SB", "SF", "SM", "U"}));
}

} // namespace
} // namespace kx
