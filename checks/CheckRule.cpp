/*
 * Holds one fixed table of facts for every rule and answers lookups into it: by enum value, as the
 * whole list for iteration, and by name for the cli. The table is a constexpr array of views into
 * string literals, so all three functions read immutable data, need no setup call and can run on
 * any thread.
 */
#include "checks/CheckRule.h"

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

using G = CheckGroup;
using U = ThresholdUnit;

// Entries must stay in the enum's order, one per rule. InfoOf finds an entry by the rule's enum
// value, so a moved or missing row would give one rule another's name, key and threshold. The
// fields are the rule, name, caption, settings key stem, group, OfFamily, unit, default threshold
// and threshold caption. For example, YoungAtMarriage fires below 13 years by default and its rows
// name the family. CheckProblem::ID goes by whether a row has a Family, not by this flag, and the
// date rules pass a family exactly for their entries marked true.
constexpr std::array<CheckRuleInfo, CheckRuleCount> kRules{{
    {CheckRule::BirthAfterDeath, "birth-after-death", "Born after death", "ChkBirthAfterDeath",
     G::Order, false, U::None, 0, ""},
    {CheckRule::BaptismBeforeBirth, "baptism-before-birth", "Baptised or christened before birth",
     "ChkBaptismBeforeBirth", G::Order, false, U::Days, 7, "by more than (days)"},
    {CheckRule::BurialBeforeDeath, "burial-before-death", "Buried before death",
     "ChkBurialBeforeDeath", G::Order, false, U::None, 0, ""},
    {CheckRule::MarriageBeforeBirth, "marriage-before-birth", "Married before a spouse's birth",
     "ChkMarriageBeforeBirth", G::Order, true, U::None, 0, ""},
    {CheckRule::MarriageAfterDeath, "marriage-after-death", "Married after a spouse's death",
     "ChkMarriageAfterDeath", G::Order, true, U::None, 0, ""},
    {CheckRule::BornAfterMotherDeath, "born-after-mother-death", "Born after the mother's death",
     "ChkBornAfterMotherDeath", G::Order, false, U::None, 0, ""},
    {CheckRule::BornAfterFatherDeath, "born-after-father-death", "Born after the father's death",
     "ChkBornAfterFatherDeath", G::Order, false, U::Days, 365, "by more than (days)"},
    {CheckRule::ParentBornAfterChild, "parent-born-after-child", "Parent born after the child",
     "ChkParentBornAfterChild", G::Order, false, U::None, 0, ""},
    {CheckRule::OldAtDeath, "old-at-death", "Died old", "ChkOldAtDeath", G::Age, false, U::Years,
     110, "older than (years)"},
    {CheckRule::YoungAtMarriage, "young-at-marriage", "Married young", "ChkYoungAtMarriage", G::Age,
     true, U::Years, 13, "younger than (years)"},
    {CheckRule::YoungMother, "young-mother", "Young mother", "ChkYoungMother", G::Age, false,
     U::Years, 13, "younger than (years)"},
    {CheckRule::OldMother, "old-mother", "Old mother", "ChkOldMother", G::Age, false, U::Years, 55,
     "older than (years)"},
    {CheckRule::YoungFather, "young-father", "Young father", "ChkYoungFather", G::Age, false,
     U::Years, 13, "younger than (years)"},
    {CheckRule::OldFather, "old-father", "Old father", "ChkOldFather", G::Age, false, U::Years, 80,
     "older than (years)"},
    {CheckRule::SpouseAgeGap, "spouse-age-gap", "Spouses far apart in age", "ChkSpouseAgeGap",
     G::Age, true, U::Years, 30, "more than (years)"},
    {CheckRule::ChildrenSpan, "children-span", "Children born far apart", "ChkChildrenSpan", G::Age,
     true, U::Years, 30, "more than (years)"},
    {CheckRule::OwnAncestor, "own-ancestor", "Own ancestor (a loop)", "ChkOwnAncestor",
     G::Structure, false, U::None, 0, ""},
    {CheckRule::ChildTwice, "child-twice", "Child listed twice in a family", "ChkChildTwice",
     G::Structure, true, U::None, 0, ""},
    {CheckRule::SpouseAndChild, "spouse-and-child", "Spouse and child of one family",
     "ChkSpouseAndChild", G::Structure, false, U::None, 0, ""},
    {CheckRule::EmptyFamily, "empty-family", "Family without members", "ChkEmptyFamily",
     G::Structure, true, U::None, 0, ""},
    {CheckRule::HusbandAndWife, "husband-and-wife", "Husband in one family, wife in another",
     "ChkHusbandAndWife", G::Structure, false, U::None, 0, ""},
    {CheckRule::SpouseSexUnknown, "spouse-sex-unknown", "Spouse of unknown sex",
     "ChkSpouseSexUnknown", G::Structure, false, U::None, 0, ""},
    {CheckRule::InvalidDate, "invalid-date", "Date that cannot be read", "ChkInvalidDate", G::Dates,
     false, U::None, 0, ""},
    {CheckRule::LikelyDuplicate, "likely-duplicate", "Likely duplicate", "ChkLikelyDuplicate",
     G::Duplicates, false, U::Years, 2, "births within (years)"},
}};

} // namespace

const std::array<CheckRuleInfo, CheckRuleCount>& CheckRules() {
  return kRules;
}

// The table is indexed directly with no range check, so rule must be one of the enum's values; the
// table's order makes the entry found that rule's own.
const CheckRuleInfo& InfoOf(CheckRule rule) {
  return kRules[static_cast<std::size_t>(rule)];
}

// Scans the entries in table order and returns the first whose Name matches. Captions and settings
// keys are not matched, and an unknown name gives nullopt rather than an error.
std::optional<CheckRule> CheckRuleNamed(std::string_view name) {
  for (const CheckRuleInfo& info : kRules)
    if (SameText(info.Name, name)) return info.Rule;
  return std::nullopt;
}

} // namespace kx
