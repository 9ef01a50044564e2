/*
 * Maps field names to setters over a SearchRequest, so a search given as text fills the same
 * fields the dialog fills. Fields() holds one table row per settable field. Each row pairs a name
 * with a setter built from a member pointer, and with a description of the values it accepts.
 * SetRequestField looks the trimmed name up ignoring case, runs the row's setter and turns a
 * refusal into an error message. SetRequestAssignment only splits "Field=Value" before that, and
 * RequestFieldNames lists the table's names. A setter that refuses a value leaves its field as it
 * was.
 */
#include "search/find/SearchRequestFields.h"

#include <functional>
#include <optional>

#include "search/find/CriteriaKeys.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Sets a field from its text; returns false when the text is not a value
// of the field.
using Setter = std::function<bool(SearchRequest&, std::string_view)>;

// One row of the table: Set returns false for a value it cannot take, and Expected is used only to
// build the error text.
struct Field {
  std::string_view Name;
  Setter Set;
  std::string_view Expected; // what the value must be, for the error text
};

// Text fields take the value exactly as given, surrounding blanks included. This setter never
// refuses, so any text is accepted, also the empty one.
Setter TextField(std::string SearchRequest::*member) {
  return [member](SearchRequest& r, std::string_view value) {
    r.*member = std::string(value);
    return true;
  };
}

// Only "true" and "false" are taken, in any letter case and after trimming. Unlike StrToBoolDef,
// numbers such as "1" are refused.
Setter BoolField(bool SearchRequest::*member) {
  return [member](SearchRequest& r, std::string_view value) {
    const std::string_view v = Trim(value);
    if (SameText(v, "true"))
      r.*member = true;
    else if (SameText(v, "false"))
      r.*member = false;
    else
      return false;
    return true;
  };
}

// The mapping from text to choice is ChoiceOf<E>'s. When it gives no choice, the value is refused
// and the member keeps its old value.
template <class E> Setter ChoiceField(E SearchRequest::*member) {
  return [member](SearchRequest& r, std::string_view value) {
    const std::optional<E> choice = ChoiceOf<E>(value);
    if (choice) r.*member = *choice;
    return choice.has_value();
  };
}

// An empty or blank value clears the choice. Any other value must equal one of EventTypeTexts()
// ignoring case. The stored text is that list entry's own spelling, not the caller's, so later
// comparisons see the list's form.
bool SetEventText(SearchRequest& r, std::string_view value) {
  const std::string_view wanted = Trim(value);
  if (wanted.empty()) {
    r.EventText.clear();
    return true;
  }
  for (const std::string& text : EventTypeTexts()) {
    if (SameText(text, wanted)) {
      r.EventText = text;
      return true;
    }
  }
  return false;
}

// Builds the whole set in a local array and assigns it only when every code is valid, so a bad
// list changes nothing. The value replaces the set: codes not listed become false, and an empty
// value clears all seven. Example: " 0, 3,3" gives codes 0 and 3, while "7" and "10" are refused.
bool SetColorCodes(SearchRequest& r, std::string_view value) {
  std::array<bool, SearchRequest::ColorCodeCount> wanted{};
  std::vector<std::string_view> codes;
  SplitToList(',', value, true, codes);
  for (std::string_view code : codes) {
    if (code.size() != 1 || code[0] < '0' || code[0] >= '0' + SearchRequest::ColorCodeCount)
      return false;
    wanted[static_cast<std::size_t>(code[0] - '0')] = true;
  }
  r.WantedColorCodes = wanted;
  return true;
}

// Built on the first call and kept from then on. Every name lookup and RequestFieldNames walk this
// one table in its order.
const std::vector<Field>& Fields() {
  using R = SearchRequest;
  constexpr std::string_view text = "any text";
  constexpr std::string_view boolean = "true or false";
  constexpr std::string_view yearType = "Before, In, After or Between";
  constexpr std::string_view locType = "In or Not In";
  constexpr std::string_view textMode = "Contains, Does Not Contain or None Contain";
  static const std::vector<Field> fields{
      {"FirstName", TextField(&R::FirstName), text},
      {"LastName", TextField(&R::LastName), text},
      {"UseSoundex", BoolField(&R::UseSoundex), boolean},
      {"WifeFirstName", TextField(&R::WifeFirstName), text},
      {"HusbandLastName", TextField(&R::HusbandLastName), text},
      {"WifeUseSoundex", BoolField(&R::WifeUseSoundex), boolean},
      {"BirthYear", TextField(&R::BirthYear), text},
      {"BirthYearType", ChoiceField(&R::BirthYearType), yearType},
      {"BirthYear2", TextField(&R::BirthYear2), text},
      {"MarrYear", TextField(&R::MarrYear), text},
      {"MarrYearType", ChoiceField(&R::MarrYearType), yearType},
      {"MarrYear2", TextField(&R::MarrYear2), text},
      {"DeathYear", TextField(&R::DeathYear), text},
      {"DeathYearType", ChoiceField(&R::DeathYearType), yearType},
      {"DeathYear2", TextField(&R::DeathYear2), text},
      {"WhatYear", ChoiceField(&R::WhatYear), "Death Yr, Any Year or Will Year"},
      {"BirthStateText", TextField(&R::BirthStateText), text},
      {"MarrStateText", TextField(&R::MarrStateText), text},
      {"DeathStateText", TextField(&R::DeathStateText), text},
      {"BirthPlaceText", TextField(&R::BirthPlaceText), text},
      {"MarrPlaceText", TextField(&R::MarrPlaceText), text},
      {"DeathPlaceText", TextField(&R::DeathPlaceText), text},
      {"BirthLocType", ChoiceField(&R::BirthLocType), locType},
      {"MarrLocType", ChoiceField(&R::MarrLocType), locType},
      {"DeathLocType", ChoiceField(&R::DeathLocType), locType},
      {"WhatLoc", ChoiceField(&R::WhatLoc), "Death Loc, Any Loc, Burial Loc or Will Loc"},
      {"NotesText", TextField(&R::NotesText), text},
      {"NotesMode", ChoiceField(&R::NotesMode), textMode},
      {"SourcesText", TextField(&R::SourcesText), text},
      {"SourcesMode", ChoiceField(&R::SourcesMode), textMode},
      {"Other", ChoiceField(&R::Other), "one of the 25 conditions of the Other box"},
      {"Comment", TextField(&R::Comment), text},
      {"CommentMode", ChoiceField(&R::CommentMode),
       "is equal, is not equal, contains or does not contain"},
      {"Gender", ChoiceField(&R::Gender), "Male, Female or Unknown"},
      {"EventText", SetEventText, "a tag description, Any Event or No Events"},
      {"HasToDo", BoolField(&R::HasToDo), boolean},
      {"ToDoCategory", TextField(&R::ToDoCategory), text},
      {"WantedColorCodes", SetColorCodes, "colour codes 0 to 6 separated by commas"},
      {"Scope", ChoiceField(&R::Scope), "New Search, Within Results, Tag List or Tree"},
      {"MatchAll", BoolField(&R::MatchAll), boolean},
      {"IncludeSpouses", BoolField(&R::IncludeSpouses), boolean},
      {"IgnoreTaggedBranches", BoolField(&R::IgnoreTaggedBranches), boolean},
  };
  return fields;
}

// Serves only to give the derived fields a clearer error than "unknown field", since the table has
// no setter for them.
bool IsDerived(std::string_view name) {
  for (std::string_view derived :
       {"FirstUsesOperators", "LastUsesOperators", "WifeFirstUsesOperators",
        "HusbandLastUsesOperators", "EventCode"})
    if (SameText(name, derived)) return true;
  return false;
}

} // namespace

// The name is trimmed, but the value reaches the setter untouched, so each setter decides about
// blanks on its own. The first row whose name matches ignoring case is used. The error text quotes
// the value as it was received.
std::string SetRequestField(SearchRequest& request, std::string_view name, std::string_view value) {
  const std::string_view field = Trim(name);
  for (const Field& f : Fields()) {
    if (!SameText(f.Name, field)) continue;
    if (f.Set(request, value)) return {};
    return "invalid value \"" + std::string(value) + "\" for " + std::string(f.Name) +
           " (expected " + std::string(f.Expected) + ")";
  }
  if (IsDerived(field)) return std::string(field) + " is derived from the texts and cannot be set";
  return "unknown field \"" + std::string(field) + "\"";
}

// Splits at the first "=", so the value may itself contain "=": "Comment=a=b" sets Comment to
// "a=b". SetRequestField trims the name part.
std::string SetRequestAssignment(SearchRequest& request, std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos)
    return "expected Field=Value, not \"" + std::string(assignment) + "\"";
  return SetRequestField(request, assignment.substr(0, equals), assignment.substr(equals + 1));
}

std::vector<std::string_view> RequestFieldNames() {
  std::vector<std::string_view> names;
  for (const Field& f : Fields())
    names.push_back(f.Name);
  return names;
}

} // namespace kx
