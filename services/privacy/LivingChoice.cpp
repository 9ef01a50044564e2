/*
 * Maps LivingChoice to the cli's words and to the integer setting, and reads the living rule's
 * thresholds from settings, each key falling back to the value a fresh LivingThresholds holds.
 */
#include "services/privacy/LivingChoice.h"

#include "services/base/Settings.h"

namespace kx {

std::optional<LivingChoice> ParseLivingChoice(std::string_view word) {
  for (LivingChoice choice : {LivingChoice::Include, LivingChoice::Private, LivingChoice::Exclude})
    if (word == LivingChoiceWord(choice)) return choice;
  return std::nullopt;
}

std::string_view LivingChoiceWord(LivingChoice choice) {
  switch (choice) {
  case LivingChoice::Private:
    return "private";
  case LivingChoice::Exclude:
    return "exclude";
  case LivingChoice::Include:
    // Include shares the final return, so an out-of-range enum value also prints as include.
    break;
  }
  return "include";
}

LivingChoice LivingChoiceSetting(const Settings& settings) {
  // Any stored number other than 1 or 2, or an unreadable value, gives Include; e.g. 3 reads as
  // Include.
  const int value = settings.GetInt(kLivingChoiceKey, 0);
  if (value == 1) return LivingChoice::Private;
  if (value == 2) return LivingChoice::Exclude;
  return LivingChoice::Include;
}

void SetLivingChoiceSetting(Settings& settings, LivingChoice choice) {
  settings.SetInt(kLivingChoiceKey, static_cast<int>(choice));
}

LivingThresholds LivingThresholdsSetting(const Settings& settings) {
  LivingThresholds t;
  t.years = settings.GetInt("LivingYears", t.years);
  t.parentMin = settings.GetInt("LivingParentMin", t.parentMin);
  t.parentMax = settings.GetInt("LivingParentMax", t.parentMax);
  t.spouseGap = settings.GetInt("LivingSpouseGap", t.spouseGap);
  t.steps = settings.GetInt("LivingSteps", t.steps);
  return t;
}

} // namespace kx
