#pragma once
// What happens to the people the living rule finds when anything leaves the
// program (reports, exports, split files). The choice is the setting
// "LivingInOutput" (0 include, 1 private, 2 exclude); the rule's thresholds
// are the settings of LivingThresholds. Any thread; no state.
#include <optional>
#include <string_view>

#include "services/privacy/LivingRule.h"

namespace kx {

class Settings;

enum class LivingChoice : int {
  // As they are.
  Include = 0,
  // Given names "Living"; dates, places, notes, sources and events left out.
  Private = 1,
  // Left out, with the links that would reveal them.
  Exclude = 2,
};

inline constexpr std::string_view kLivingChoiceKey = "LivingInOutput";

// "include", "private", "exclude" (the cli's words), nullopt otherwise.
std::optional<LivingChoice> ParseLivingChoice(std::string_view word);
std::string_view LivingChoiceWord(LivingChoice choice);

LivingChoice LivingChoiceSetting(const Settings& settings);
void SetLivingChoiceSetting(Settings& settings, LivingChoice choice);
// The thresholds from "LivingYears", "LivingParentMin", "LivingParentMax",
// "LivingSpouseGap" and "LivingSteps", each falling back to its default.
LivingThresholds LivingThresholdsSetting(const Settings& settings);

} // namespace kx
