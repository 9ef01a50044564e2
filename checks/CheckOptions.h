#pragma once
// CheckOptions: which rules of the data check run and their thresholds,
// with two settings shared by several rules: how far "about" dates reach,
// and whether likely duplicates compare surnames by Soundex.
//
// Kept in the settings as "Chk<Rule>On" (boolean) and "Chk<Rule>" (the
// threshold), "ChkAboutYears" and "ChkSoundex". A plain value; user-interface
// thread for the settings calls.

#include <array>
#include <string>
#include <string_view>

#include "checks/CheckRule.h"

namespace kx {

class Settings;

class CheckOptions {
public:
  static constexpr std::string_view AboutYearsName = "about-years";
  static constexpr std::string_view SoundexName = "duplicate-soundex";
  static constexpr int DefaultAboutYears = 10;

  // Every rule on, every threshold at its default.
  CheckOptions();

  bool On(CheckRule rule) const { return on_[Index(rule)]; }
  void SetOn(CheckRule rule, bool on) { on_[Index(rule)] = on; }
  int Threshold(CheckRule rule) const { return threshold_[Index(rule)]; }
  void SetThreshold(CheckRule rule, int value) { threshold_[Index(rule)] = value; }
  int AboutYears = DefaultAboutYears;
  bool DuplicateSoundex = false;

  // Absent or unreadable keys keep the defaults; thresholds below 0 too.
  void Load(const Settings& settings);
  void Save(Settings& settings) const;

  // NAME=VALUE of the cli: a rule's threshold (a whole number >= 0), "on"
  // or "off"; "about-years" (0-100), "duplicate-soundex" (on or off).
  // Returns an error text, empty on success.
  std::string Apply(std::string_view assignment);
  // Only the rules named (comma-separated) stay on; an error text for a
  // name that is not a rule.
  std::string KeepOnly(std::string_view names);

private:
  static std::size_t Index(CheckRule rule) { return static_cast<std::size_t>(rule); }
  std::array<bool, CheckRuleCount> on_{};
  std::array<int, CheckRuleCount> threshold_{};
};

} // namespace kx
