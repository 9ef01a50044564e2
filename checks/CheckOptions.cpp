/*
 * Loads and saves the check options through Settings and applies the command line's overrides.
 * Every value is range-checked: bad settings fall back to defaults, and bad command-line input
 * returns an error text. The per-rule arrays are indexed by the rule's enum value, and every loop
 * goes through CheckRules().
 */
#include "checks/CheckOptions.h"

#include "search/match/TextRoutines.h"
#include "services/base/Settings.h"

namespace kx {

namespace {

constexpr int kMaxAboutYears = 100;
constexpr int kMaxThreshold = 100000;

std::string OnKey(const CheckRuleInfo& info) {
  return std::string(info.Key) + "On";
}

// "on"/"off" (and the settings' booleans), -1 for neither.
int Switch(std::string_view value) {
  // Accepts on/yes/true and off/no/false in any case.
  if (SameText(value, "on") || SameText(value, "yes") || SameText(value, "true")) return 1;
  if (SameText(value, "off") || SameText(value, "no") || SameText(value, "false")) return 0;
  return -1;
}

} // namespace

CheckOptions::CheckOptions() {
  for (const CheckRuleInfo& info : CheckRules()) {
    on_[Index(info.Rule)] = true;
    threshold_[Index(info.Rule)] = info.DefaultThreshold;
  }
}

void CheckOptions::Load(const Settings& settings) {
  for (const CheckRuleInfo& info : CheckRules()) {
    // A missing switch key counts as on.
    on_[Index(info.Rule)] = settings.GetBool(OnKey(info), true);
    // Rules without a threshold unit store only their switch.
    if (info.Unit == ThresholdUnit::None) continue;
    const int value = settings.GetInt(info.Key, info.DefaultThreshold);
    threshold_[Index(info.Rule)] =
        value >= 0 && value <= kMaxThreshold ? value : info.DefaultThreshold;
  }
  const int about = settings.GetInt("ChkAboutYears", DefaultAboutYears);
  AboutYears = about >= 0 && about <= kMaxAboutYears ? about : DefaultAboutYears;
  DuplicateSoundex = settings.GetBool("ChkSoundex", false);
}

void CheckOptions::Save(Settings& settings) const {
  for (const CheckRuleInfo& info : CheckRules()) {
    settings.SetBool(OnKey(info), on_[Index(info.Rule)]);
    if (info.Unit != ThresholdUnit::None) settings.SetInt(info.Key, threshold_[Index(info.Rule)]);
  }
  settings.SetInt("ChkAboutYears", AboutYears);
  settings.SetBool("ChkSoundex", DuplicateSoundex);
}

std::string CheckOptions::Apply(std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos)
    return "--rule wants NAME=VALUE, not " + std::string(assignment);
  const std::string_view name = Trim(assignment.substr(0, equals));
  const std::string_view value = Trim(assignment.substr(equals + 1));
  // Parsed up front with -1 as the default, so text that is not a whole number fails the range
  // checks below.
  const int number = StrToIntDef(value, -1);
  if (SameText(name, SoundexName)) {
    if (Switch(value) < 0) return std::string(SoundexName) + " is on or off";
    DuplicateSoundex = Switch(value) == 1;
    return {};
  }
  if (SameText(name, AboutYearsName)) {
    if (number < 0 || number > kMaxAboutYears)
      return std::string(AboutYearsName) + " is a number of years from 0 to 100";
    AboutYears = number;
    return {};
  }
  const std::optional<CheckRule> rule = CheckRuleNamed(name);
  if (!rule) return "no rule named " + std::string(name);
  // A switch word is tried before a number: "NAME=off" turns the rule off and leaves its threshold
  // alone.
  if (Switch(value) >= 0) {
    SetOn(*rule, Switch(value) == 1);
    return {};
  }
  if (InfoOf(*rule).Unit == ThresholdUnit::None)
    return std::string(name) + " has no threshold: on or off";
  if (number < 0 || number > kMaxThreshold)
    return std::string(name) + " wants a whole number from 0 to 100000, on or off";
  SetThreshold(*rule, number);
  // Setting a threshold also turns the rule on.
  SetOn(*rule, true);
  return {};
}

std::string CheckOptions::KeepOnly(std::string_view names) {
  // Rules not named are turned off, and named rules keep their current switch, so KeepOnly never
  // turns a rule on.
  std::array<bool, CheckRuleCount> keep{};
  std::vector<std::string_view> list;
  SplitToList(',', names, true, list);
  for (std::string_view name : list) {
    const std::optional<CheckRule> rule = CheckRuleNamed(name);
    // Returns at the first unknown name, before any switch has been changed.
    if (!rule) return "no rule named " + std::string(name);
    keep[Index(*rule)] = true;
  }
  for (std::size_t i = 0; i < keep.size(); ++i)
    on_[i] = on_[i] && keep[i];
  return {};
}

} // namespace kx
