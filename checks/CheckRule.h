#pragma once
// The rules of the data check: each has a name (the cli's and the rows'),
// a caption for the dialog, the kind of object its rows name (a person or a
// family), and, for most, a threshold with its unit and default. Immutable
// tables; any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kx {

enum class CheckRule : std::uint8_t {
  // impossible order
  BirthAfterDeath,
  BaptismBeforeBirth,
  BurialBeforeDeath,
  MarriageBeforeBirth,
  MarriageAfterDeath,
  BornAfterMotherDeath,
  BornAfterFatherDeath,
  ParentBornAfterChild,
  // unlikely ages
  OldAtDeath,
  YoungAtMarriage,
  YoungMother,
  OldMother,
  YoungFather,
  OldFather,
  SpouseAgeGap,
  ChildrenSpan,
  // structure
  OwnAncestor,
  ChildTwice,
  SpouseAndChild,
  EmptyFamily,
  HusbandAndWife,
  SpouseSexUnknown,
  // text
  InvalidDate,
  LikelyDuplicate,
};

constexpr int CheckRuleCount = 24;

enum class CheckGroup : std::uint8_t { Order, Age, Structure, Dates, Duplicates };
enum class ThresholdUnit : std::uint8_t { None, Days, Years };

struct CheckRuleInfo {
  CheckRule Rule;
  std::string_view Name;    // "birth-after-death"
  std::string_view Caption; // "Birth after death"
  std::string_view Key;     // settings key stem: "ChkBirthAfterDeath"
  CheckGroup Group;
  bool OfFamily; // the rows name the family, not a person
  ThresholdUnit Unit;
  int DefaultThreshold;              // meaningful when Unit is not None
  std::string_view ThresholdCaption; // "more than N days" and the like
};

const std::array<CheckRuleInfo, CheckRuleCount>& CheckRules();
const CheckRuleInfo& InfoOf(CheckRule rule);
// The rule of a name (letter case ignored), nullopt for none.
std::optional<CheckRule> CheckRuleNamed(std::string_view name);

} // namespace kx
