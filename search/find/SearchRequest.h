#pragma once
// SearchRequest: one Find People search as the dialog leaves it. The window
// copies its controls into the fields named after them; MainSearch trims
// the texts, upper-cases the state texts and sets the derived fields
// (the ...UsesOperators flags and EventCode) before the search.
//
// A plain value: nothing of it survives the search.

#include <array>
#include <string>

#include "model/SurnameForDisplay.h"
#include "search/find/SearchChoices.h"

namespace kx {

struct SearchRequest {
  // Number of colour codes offered: 0 ("<none>") and 1 to 6.
  static constexpr int ColorCodeCount = 7;

  std::string FirstName;       // edtFirst
  std::string LastName;        // edtLast
  bool UseSoundex = false;     // cbSDX: last name compared by Soundex
  std::string WifeFirstName;   // edtWifeFirst
  std::string HusbandLastName; // edtHusbandLast
  bool WifeUseSoundex = false; // cbWifeSDX: husband's last name by Soundex
  // Derived: the text holds "&", "|" or "^".
  bool FirstUsesOperators = false;
  bool LastUsesOperators = false;
  bool WifeFirstUsesOperators = false;
  bool HusbandLastUsesOperators = false;

  std::string BirthYear; // edtBirthYr1
  YearType BirthYearType = YearType::Before;
  std::string BirthYear2; // used only with Between
  std::string MarrYear;
  YearType MarrYearType = YearType::Before;
  std::string MarrYear2;
  std::string DeathYear;
  YearType DeathYearType = YearType::Before;
  std::string DeathYear2;
  WhatYearKind WhatYear = WhatYearKind::DeathYr;

  std::string BirthStateText; // upper-cased by MainSearch
  std::string MarrStateText;
  std::string DeathStateText;
  std::string BirthPlaceText; // "BLANK" (any case): the place is empty
  std::string MarrPlaceText;
  std::string DeathPlaceText;
  // Each applies to the state code and the place of its row.
  LocType BirthLocType = LocType::In;
  LocType MarrLocType = LocType::In;
  LocType DeathLocType = LocType::In;
  WhatLocKind WhatLoc = WhatLocKind::DeathLoc;

  std::string NotesText;
  TextMode NotesMode = TextMode::Contains;
  std::string SourcesText;
  TextMode SourcesMode = TextMode::Contains;

  OtherCondition Other = OtherCondition::None;
  // How the screen prints surnames ("UpperDsp"); the surname conditions of
  // Other compare them as printed. FindCommands fills it in.
  SurnameCase Surnames = SurnameCase::AsWritten;

  std::string Comment; // edtUser
  CommentTest CommentMode = CommentTest::IsEqual;

  GenderChoice Gender = GenderChoice::Any;

  // cmbEventType: a description of the tag table, "Any Event" or "No Events".
  std::string EventText;
  // Derived: "ANY", "NONE" or the tag whose description is EventText.
  std::string EventCode;

  bool HasToDo = false;             // cbHasToDo
  std::string ToDoCategory = "All"; // cmbToDoCat; "All" takes every category

  // cbxCC0 .. cbxCC6: which colour codes are wanted.
  std::array<bool, ColorCodeCount> WantedColorCodes{};

  SearchScope Scope = SearchScope::NewSearch;
  bool MatchAll = true; // rbAll; false: rbAny
  // Tree scope only.
  bool IncludeSpouses = false;
  bool IgnoreTaggedBranches = false;
};

} // namespace kx
