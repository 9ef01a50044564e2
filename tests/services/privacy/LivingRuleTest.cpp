// Who the rule takes for living, over the fixture's cases, and how the
// thresholds and this year move the line.
#include "services/privacy/LivingRule.h"

#include "services/privacy/LivingChoice.h"
#include "tests/services/privacy/PrivacyFixture.h"

namespace kx::test {
namespace {

class LivingRuleTest : public PrivacyFixture {};

TEST_F(LivingRuleTest, JudgesEachCaseOfTheFixture) {
  const LivingRule rule(model(), LivingThresholds{}, kThisYear);
  const struct {
    const char* id;
    bool living;
    const char* why;
  } cases[] = {
      {"I1", false, "a death event outweighs a recent birth"},
      {"I2", false, "born more than 100 years ago"},
      {"I10", false, "born more than 100 years ago"},
      {"I3", false, "undated, parents born long ago"},
      {"I4", true, "born 1980"},
      {"I5", true, "born 1982"},
      {"I6", true, "born 2010"},
      {"I7", true, "nothing dated within reach"},
      {"I8", false, "a burial"},
      {"I9", false, "a death date"},
      {"0", false, "the placeholder is nobody"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rule.IsLiving(Person(c.id)), c.living) << c.id << ": " << c.why;
}

TEST_F(LivingRuleTest, ChildrenAndMarriagesBoundTheBirth) {
  const LivingRule rule(model(), LivingThresholds{}, kThisYear);
  // Hal has no dates of his own; his marriage of 1975 bounds him before his
  // son Dan, born 1980, does.
  EXPECT_EQ(rule.OwnBirthBound(Person("I8")), 1975 - 15);
  // Bert: his own birth is earlier than his marriage allows.
  EXPECT_EQ(rule.OwnBirthBound(Person("I2")), 1850);
  EXPECT_EQ(rule.OwnBirthBound(Person("I7")), std::nullopt);
}

TEST_F(LivingRuleTest, ThresholdsAndThisYearMoveTheLine) {
  const struct {
    int years;
    int thisYear;
    const char* id;
    bool living;
  } cases[] = {
      {100, 2026, "I4", true}, {40, 2026, "I4", false},  // born 1980
      {100, 2080, "I4", true}, {100, 2081, "I4", false}, // exactly 100 years is not more
      {100, 1950, "I2", true}, {180, 2026, "I2", true},  // born 1850
      {180, 2026, "I3", true},                           // her parents' bound moves too
  };
  for (const auto& c : cases) {
    LivingThresholds thresholds;
    thresholds.years = c.years;
    const LivingRule rule(model(), thresholds, c.thisYear);
    EXPECT_EQ(rule.IsLiving(Person(c.id)), c.living)
        << c.id << " years " << c.years << " in " << c.thisYear;
  }
}

TEST_F(LivingRuleTest, RelativesOutOfReachDecideNothing) {
  LivingThresholds thresholds;
  thresholds.steps = 0;
  const LivingRule rule(model(), thresholds, kThisYear);
  EXPECT_TRUE(rule.IsLiving(Person("I3"))); // her parents are one link away
}

TEST_F(LivingRuleTest, SettingsGiveTheChoiceAndThresholds) {
  EXPECT_EQ(LivingChoiceSetting(settings), LivingChoice::Include);
  SetLivingChoiceSetting(settings, LivingChoice::Exclude);
  EXPECT_EQ(LivingChoiceSetting(settings), LivingChoice::Exclude);
  settings.SetSetting("LivingYears", "110");
  settings.SetSetting("LivingSteps", "x");
  const LivingThresholds thresholds = LivingThresholdsSetting(settings);
  EXPECT_EQ(thresholds.years, 110);
  EXPECT_EQ(thresholds.steps, LivingThresholds{}.steps);
  for (const char* word : {"include", "private", "exclude"})
    EXPECT_EQ(LivingChoiceWord(*ParseLivingChoice(word)), word);
  EXPECT_EQ(ParseLivingChoice("Private"), std::nullopt);
}

} // namespace
} // namespace kx::test
