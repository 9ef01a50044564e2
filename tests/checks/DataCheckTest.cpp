// The data check over tests/data/checks/mistakes.ged: one case per rule and
// the near misses beside them (vague dates among them) that must stay
// quiet; the rows as the cli prints them are compared with
// tests/data/checks/mistakes.golden (KINVEX_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checks/DataCheck.h"
#include "gedcom/LoadPipeline.h"
#include "model/ReferenceTables.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"
#include "tests/trees/FamilyBuilder.h"

namespace kx::test {
namespace {

class CheckFixture : public ::testing::Test {
protected:
  // The body runs after every member below is built, so the pipeline already exists; the tables
  // are built before any test body calls Load.
  CheckFixture() { BuildReferenceTables(); }

  Model& Load(const std::string& file) {
    // A failed load only adds a non-fatal failure and the model is still returned, so the test
    // goes on and its expectations show what was missing.
    if (!pipeline->LoadFile(file)) ADD_FAILURE() << "cannot load " << file;
    // The model is handed back only after the pipeline's background threads have finished, so no
    // check runs while they are still at work.
    pipeline->WaitForBackgroundThreads();
    return pipeline->GetModel();
  }

  // rule name -> IDs of its rows, in row order.
  static std::map<std::string, std::vector<std::string>> ByRule(const CheckReport& report) {
    // A rule with no rows gets no key, so callers treat a missing key as an empty list; an ID
    // named in several rows, as I59 under invalid-date, stays once per row.
    std::map<std::string, std::vector<std::string>> rows;
    for (const CheckProblem& p : report.Problems)
      rows[std::string(InfoOf(p.Rule).Name)].emplace_back(p.ID());
    return rows;
  }

  // Members are built in declaration order: settings takes frontEnd, a path under dir and log, and
  // the pipeline takes all three, so moving a line up would hand over an object not yet built; the
  // pipeline is destroyed first.
  RecordingFrontEnd frontEnd;
  TempDir dir;
  DebugLog log;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini", log};
  std::unique_ptr<LoadPipeline> pipeline = std::make_unique<LoadPipeline>(frontEnd, settings, log);
};

// KINVEX_TEST_DATA comes from the build; each test that uses this file loads it anew through its
// own fixture.
const std::string kMistakes = std::string(KINVEX_TEST_DATA) + "/checks/mistakes.ged";

TEST_F(CheckFixture, EveryRuleFiresOnItsCaseAndNotOnItsNearMiss) {
  struct Case {
    const char* rule;
    std::vector<std::string> fired;
    std::vector<std::string> quiet; // near misses
  };
  // Each rule's fired list must match its rows exactly and in order; an ID may be a near miss for
  // one rule and fire for another, as I50 for own-ancestor and spouse-and-child, or F1 for
  // young-at-marriage and marriage-before-birth.
  const std::vector<Case> cases = {
      {"birth-after-death", {"I1", "I74"}, {"I2", "I73", "I75"}},
      {"baptism-before-birth", {"I3"}, {"I4"}},
      {"burial-before-death", {"I5"}, {"I6"}},
      {"marriage-before-birth", {"F1"}, {}},
      {"marriage-after-death", {"F2"}, {"F3"}},
      {"born-after-mother-death", {"I15"}, {}},
      {"born-after-father-death", {"I18"}, {"I19"}},
      {"parent-born-after-child", {"I20"}, {}},
      {"old-at-death", {"I23"}, {"I24"}},
      {"young-at-marriage", {"F7"}, {"F1"}},
      {"young-mother", {"I28"}, {"I34"}},
      {"old-mother", {"I31"}, {}},
      {"young-father", {"I33"}, {"I20"}},
      {"old-father", {"I36"}, {"I30"}},
      {"spouse-age-gap", {"F11"}, {"F6"}},
      {"children-span", {"F12"}, {"F13"}},
      {"own-ancestor", {"I45"}, {"I50"}},
      {"child-twice", {"F16"}, {}},
      {"spouse-and-child", {"I50"}, {}},
      {"empty-family", {"F18"}, {"F13"}},
      {"husband-and-wife", {"I52"}, {}},
      {"spouse-sex-unknown", {"I55", "I57"}, {"I52"}},
      {"invalid-date", {"F23", "I59", "I59", "I59"}, {}},
      {"likely-duplicate", {"I61", "I69"}, {"I65", "I66", "I67", "I68"}},
  };
  // The table holds 24 cases against CheckRuleCount, so adding or removing a rule stops the test
  // here until the table follows; ASSERT, because the loop below would otherwise test a partial
  // list.
  ASSERT_EQ(cases.size(), static_cast<std::size_t>(CheckRuleCount));
  const auto rows = ByRule(RunDataCheck(Load(kMistakes), CheckOptions()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const auto it = rows.find(c.rule);
    // A rule absent from the map compares as an empty list, so a rule with no fired IDs passes
    // only if it gave no row.
    const std::vector<std::string> got = it == rows.end() ? std::vector<std::string>{} : it->second;
    EXPECT_EQ(got, c.fired);
    // The equality above already demands the exact list; this names each near miss that appears,
    // which makes a failure easier to read.
    for (const std::string& id : c.quiet)
      EXPECT_EQ(std::count(got.begin(), got.end(), id), 0) << id;
  }
}

TEST_F(CheckFixture, RowsMatchTheGoldenFile) {
  const CheckReport report = RunDataCheck(Load(kMistakes), CheckOptions());
  std::string text;
  for (const CheckProblem& p : report.Problems)
    text += ProblemLine(p) + "\n";
  const std::string golden = std::string(KINVEX_TEST_DATA) + "/checks/mistakes.golden";
  // The variable counts when set to any value; the temporary stream is flushed and closed at the
  // end of this statement, so the read below sees the new text and the comparison then passes.
  if (std::getenv("KINVEX_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
  // Binary mode on both sides keeps the newline bytes as written, so the comparison is byte for
  // byte.
  std::ifstream in(golden, std::ios::binary);
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(text, want.str());
}

TEST_F(CheckFixture, ThresholdsAndSwitchesChangeWhatIsReported) {
  // One load serves every case; only the options change, and each case starts from a fresh
  // CheckOptions.
  Model& model = Load(kMistakes);
  struct Case {
    std::vector<std::string> assignments;
    std::string only;
    const char* rule;
    std::vector<std::string> fired;
  };
  // Old-at-death starts at 110, as another test checks: I23 fires and I24 does not. 115 silences
  // I23, and 100 brings in I24 as well. OLD-MOTHER shows that rule names match without regard to
  // case, and a threshold of 60 silences I31.
  const std::vector<Case> cases = {
      {{"old-at-death=115"}, "", "old-at-death", {}},
      {{"old-at-death=100"}, "", "old-at-death", {"I23", "I24"}},
      {{"baptism-before-birth=3"}, "", "baptism-before-birth", {"I3", "I4"}},
      {{"born-after-father-death=100"}, "", "born-after-father-death", {"I18", "I19"}},
      {{"young-at-marriage=off"}, "", "young-at-marriage", {}},
      {{"OLD-MOTHER=60"}, "", "old-mother", {}},
      // Close to the year, "about" dates are exact enough to count.
      {{"about-years=0"}, "", "birth-after-death", {"I1", "I2", "I74"}},
      {{"likely-duplicate=3"}, "", "likely-duplicate", {"I61", "I67", "I69"}},
      {{}, "own-ancestor,empty-family", "own-ancestor", {"I45"}},
      {{}, "own-ancestor,empty-family", "birth-after-death", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    CheckOptions options;
    for (const std::string& a : c.assignments)
      EXPECT_EQ(options.Apply(a), "") << a;
    // KeepOnly takes a comma list and every rule outside it gives no rows, which the last case
    // shows for birth-after-death.
    if (!c.only.empty()) {
      EXPECT_EQ(options.KeepOnly(c.only), "");
    }
    const auto rows = ByRule(RunDataCheck(model, options));
    const auto it = rows.find(c.rule);
    EXPECT_EQ(it == rows.end() ? std::vector<std::string>{} : it->second, c.fired);
  }
}

// Each refusal names its cause: no equals sign, an unknown rule, a threshold for a rule that is
// only on or off, a number outside 0 to 100000, or a word other than on or off. The last line
// shows the refused assignments left old-at-death at 110.
TEST(CheckOptionsTest, BadAssignmentsAreRefusedWithTheirReason) {
  CheckOptions options;
  EXPECT_EQ(options.Apply("old-at-death"), "--rule wants NAME=VALUE, not old-at-death");
  EXPECT_EQ(options.Apply("no-such-rule=3"), "no rule named no-such-rule");
  EXPECT_EQ(options.Apply("empty-family=3"), "empty-family has no threshold: on or off");
  EXPECT_EQ(options.Apply("old-at-death=-4"),
            "old-at-death wants a whole number from 0 to 100000, on or off");
  EXPECT_EQ(options.Apply("duplicate-soundex=maybe"), "duplicate-soundex is on or off");
  EXPECT_EQ(options.KeepOnly("own-ancestor,bogus"), "no rule named bogus");
  EXPECT_EQ(options.Threshold(CheckRule::OldAtDeath), 110);
}

TEST(CheckOptionsTest, SettingsKeepEverySwitchAndThreshold) {
  RecordingFrontEnd frontEnd;
  TempDir dir;
  DebugLog log;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini", log};
  CheckOptions changed;
  // SetThreshold does not switch a rule off, which the read-back of OldMother confirms.
  changed.SetOn(CheckRule::EmptyFamily, false);
  changed.SetThreshold(CheckRule::OldMother, 50);
  changed.AboutYears = 5;
  changed.DuplicateSoundex = true;
  // Save writes every switch and threshold into the Settings object, and Load on a fresh
  // CheckOptions reads them back from it.
  changed.Save(settings);
  CheckOptions read;
  read.Load(settings);
  EXPECT_FALSE(read.On(CheckRule::EmptyFamily));
  EXPECT_TRUE(read.On(CheckRule::OldMother));
  EXPECT_EQ(read.Threshold(CheckRule::OldMother), 50);
  EXPECT_EQ(read.AboutYears, 5);
  EXPECT_TRUE(read.DuplicateSoundex);
  // A negative stored value is not taken: after the second Load the old-father threshold reads 80,
  // not -3.
  settings.SetSetting("ChkOldFather", "-3");
  read.Load(settings);
  EXPECT_EQ(read.Threshold(CheckRule::OldFather), 80);
}

// A collapsed pedigree has 2^41 paths through its 82 people and no loop:
// the loop walk enters each person once.
TEST_F(CheckFixture, CollapsedPedigreeIsWalkedOncePerPerson) {
  Model& model = Load(std::string(KINVEX_TEST_DATA) + "/pedigree/collapse41.ged");
  const CheckReport report = RunDataCheck(model, CheckOptions());
  // Count() - 1 visits means the walk enters each person once instead of following each of the
  // 2^41 paths.
  EXPECT_EQ(report.LoopVisits, model.Individuals.Count() - 1);
  for (const CheckProblem& p : report.Problems)
    EXPECT_NE(p.Rule, CheckRule::OwnAncestor) << ProblemLine(p);
}

// In loop.ged a man is husband and child of one family: the structure
// rule names him, the loop rule leaves him to it.
TEST_F(CheckFixture, ParentOfHimselfIsNamedOnce) {
  Model& model = Load(std::string(KINVEX_TEST_DATA) + "/cli/loop.ged");
  CheckOptions options;
  // Only the two rules that could both name him are kept.
  ASSERT_EQ(options.KeepOnly("own-ancestor,spouse-and-child"), "");
  const CheckReport report = RunDataCheck(model, options);
  std::vector<std::string> lines;
  for (const CheckProblem& p : report.Problems)
    lines.push_back(ProblemLine(p));
  // At most one visit per person, even with the loop in the file.
  EXPECT_LE(report.LoopVisits, model.Individuals.Count() - 1);
  // A single row: spouse-and-child names him, and own-ancestor adds no second row for the same
  // tie.
  EXPECT_EQ(lines, (std::vector<std::string>{"G\tspouse-and-child\thusband and child of F1"}));
}

// Two loops (A > B > C > A with a way out to D, and E > F > E tied to it
// by nothing) give one row each, on the lowest ID, with the shortest chain.
TEST(AncestorLoopTest, EachTangleIsOneRowWithItsShortestChain) {
  FamilyBuilder b;
  for (const char* id : {"A", "B", "C", "D", "E", "F"})
    b.Person(id, "Given", "Loop", 'M');
  // Family takes husband, wife and children: A fathers B, B fathers C, and C fathers both A and D,
  // which closes the loop; D leads out of it.
  b.Family("F1", &b.Get("A"), nullptr, {&b.Get("B")});
  b.Family("F2", &b.Get("B"), nullptr, {&b.Get("C")});
  b.Family("F3", &b.Get("C"), nullptr, {&b.Get("A"), &b.Get("D")});
  // F4 and F5 make E and F each other's father, a second loop with no link to the first.
  b.Family("F4", &b.Get("E"), nullptr, {&b.Get("F")});
  b.Family("F5", &b.Get("F"), nullptr, {&b.Get("E")});
  CheckOptions options;
  ASSERT_EQ(options.KeepOnly("own-ancestor"), "");
  const CheckReport report = RunDataCheck(b.model, options);
  std::vector<std::string> lines;
  for (const CheckProblem& p : report.Problems)
    lines.push_back(ProblemLine(p));
  // Each row sits on the loop's lowest ID, A rather than B or C, and its chain returns to that
  // person.
  EXPECT_EQ(lines, (std::vector<std::string>{"A\town-ancestor\tchain A > B > C > A",
                                             "E\town-ancestor\tchain E > F > E"}));
  // Six visits for six people, D included: each is entered once.
  EXPECT_EQ(report.LoopVisits, 6);
}

// Without dates only the rules on links have anything to say.
TEST(DatelessFileTest, GivesOnlyWhatFollowsFromTheLinks) {
  FamilyBuilder b;
  b.Person("H", "Hal", "Plain", 'M');
  b.Person("W", "Wyn", "Plain", 'F');
  b.Person("K", "Kit", "Plain", 'M');
  b.Person("K2", "Kit", "Plain", 'M');
  // K and K2 share a name and parents, yet the single expected row shows likely-duplicate stays
  // quiet here.
  b.Family("F1", &b.Get("H"), &b.Get("W"), {&b.Get("K"), &b.Get("K2")});
  // A family with neither spouse nor children gives the only row, from empty-family.
  b.Family("F2", nullptr, nullptr);
  const CheckReport report = RunDataCheck(b.model, CheckOptions());
  std::vector<std::string> lines;
  for (const CheckProblem& p : report.Problems)
    lines.push_back(ProblemLine(p));
  EXPECT_EQ(lines, (std::vector<std::string>{"F2\tempty-family\tno husband, wife or children"}));
}

} // namespace
} // namespace kx::test
