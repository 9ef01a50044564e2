/*
 * Defines the dialog's combo-box choices as enumerations whose values count from 0 in box order.
 * Each enumeration has a ChoiceTexts specialization giving the box's texts in the same order.
 * TextOf indexes that table by the value. ChoiceOf trims the text, compares it with each table
 * entry through SameText, and returns the position of the first match cast back to the
 * enumeration. Adding, removing or reordering an enumerator therefore needs the same change in its
 * table.
 */
#pragma once
// The choices of the Find People dialog's combo boxes, each an enumeration
// whose value is the entry's position in its box, with the box's texts.
// ChoiceOf reads a text back (letter case and surrounding blanks ignored),
// for callers that get the choice as text, such as kinvex-cli.
// Pure values; any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "search/match/TextRoutines.h"

namespace kx {

enum class YearType : std::uint8_t { Before, In, After, Between };
enum class WhatYearKind : std::uint8_t { DeathYr, AnyYear, WillYear };
enum class LocType : std::uint8_t { In, NotIn };
enum class WhatLocKind : std::uint8_t { DeathLoc, AnyLoc, BurialLoc, WillLoc };
enum class TextMode : std::uint8_t { Contains, DoesNotContain, NoneContain };
enum class CommentTest : std::uint8_t { IsEqual, IsNotEqual, Contains, DoesNotContain };
enum class GenderChoice : std::uint8_t { Any, Male, Female, Unknown };
enum class SearchScope : std::uint8_t { NewSearch, WithinResults, TagList, Tree };

// The "Other" box: the empty first entry, then the 25 conditions.
enum class OtherCondition : std::uint8_t {
  None,
  HasSources,
  DoesNotHaveSources,
  HasNotes,
  DoesNotHaveNotes,
  HasUserComments,
  DoesNotHaveUserComments,
  IsMarried,
  IsNotMarried,
  MarriedMultipleTimes,
  HasNoSexIndicator,
  IsMarriedToSameGender,
  FirstNameIsBlank,
  LastNameIsBlank,
  LastNameNotSameAsFather,
  SpouseHasSameLastName,
  FatherUnknown,
  MotherUnknown,
  BothParentsUnknown,
  HasNoDates,
  HasNoPlaces,
  HasChildren,
  HasNoChildren,
  HasOnlyMaleChildren,
  HasOnlyFemaleChildren,
  HasAttachments,
};

// Declared only, so TextOf and ChoiceOf compile just for enumerations that have a specialization
// below.
template <class E> struct ChoiceTexts;

template <> struct ChoiceTexts<YearType> {
  static constexpr std::array<std::string_view, 4> Texts{"Before", "In", "After", "Between"};
};
template <> struct ChoiceTexts<WhatYearKind> {
  static constexpr std::array<std::string_view, 3> Texts{"Death Yr", "Any Year", "Will Year"};
};
template <> struct ChoiceTexts<LocType> {
  static constexpr std::array<std::string_view, 2> Texts{"In", "Not In"};
};
template <> struct ChoiceTexts<WhatLocKind> {
  static constexpr std::array<std::string_view, 4> Texts{"Death Loc", "Any Loc", "Burial Loc",
                                                         "Will Loc"};
};
template <> struct ChoiceTexts<TextMode> {
  static constexpr std::array<std::string_view, 3> Texts{"Contains", "Does Not Contain",
                                                         "None Contain"};
};
template <> struct ChoiceTexts<CommentTest> {
  static constexpr std::array<std::string_view, 4> Texts{"is equal", "is not equal", "contains",
                                                         "does not contain"};
};
template <> struct ChoiceTexts<GenderChoice> {
  // The first entry, standing for GenderChoice::Any, has no text.
  static constexpr std::array<std::string_view, 4> Texts{"", "Male", "Female", "Unknown"};
};
template <> struct ChoiceTexts<SearchScope> {
  static constexpr std::array<std::string_view, 4> Texts{"New Search", "Within Results", "Tag List",
                                                         "Tree"};
};
template <> struct ChoiceTexts<OtherCondition> {
  // Twenty-six texts: the empty entry for None, then the 25 conditions. The position of each text
  // must equal its enumerator's value.
  static constexpr std::array<std::string_view, 26> Texts{
      "",
      "Has Sources",
      "Does Not Have Sources",
      "Has Notes",
      "Does Not Have Notes",
      "Has User Comments",
      "Does Not Have User Comments",
      "Is Married",
      "Is Not Married",
      "Married Multiple Times",
      "Has no Sex Indicator",
      "Is Married to Same Gender",
      "First Name is Blank",
      "Last Name is Blank",
      "Last Name not the same as Father",
      "Spouse has same last name",
      "Father Unknown",
      "Mother Unknown",
      "Both Parents Unknown",
      "Has No Dates",
      "Has No Places",
      "Has Children",
      "Has No Children",
      "Has Only Male Children",
      "Has Only Female Children",
      "Has Attachments",
  };
};

// No range check: the value must be one of the enumeration's own, or the index falls past the
// table.
template <class E> constexpr std::string_view TextOf(E value) {
  return ChoiceTexts<E>::Texts[static_cast<std::size_t>(value)];
}

// For example, " Not In " trims to "Not In", which is entry 1 of LocType's table and so gives
// LocType::NotIn. A text that matches no entry gives nullopt.
template <class E> std::optional<E> ChoiceOf(std::string_view text) {
  const std::string_view wanted = Trim(text);
  const auto& texts = ChoiceTexts<E>::Texts;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (SameText(texts[i], wanted)) return static_cast<E>(i);
  return std::nullopt;
}

} // namespace kx
