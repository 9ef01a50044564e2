/*
 * Turns a filled-in SearchRequest into the ordered list of criteria keys a search evaluates, and
 * supplies the key names for logs and the texts and codes of the event box. BuildCriteriaKeys also
 * edits the request it is given: it trims the texts, upper-cases the state texts, and fills the
 * operator flags and EventCode that the evaluator reads later. Keys are appended in enum order, so
 * the list order follows the enum.
 */
#include "search/find/CriteriaKeys.h"

#include <array>
#include <string>

#include "model/ReferenceTables.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// One text per CriteriaKey, indexed by the enum value, so the order here must match the enum's.
constexpr std::array<std::string_view, 22> kKeyTexts{
    "NAME",     "MARRIEDNAME",   "BYEAR",    "MYEAR",         "DYEAR",   "BIRTHST",
    "MARRST",   "DEATHST",       "BIRTHLOC", "BIRTHLOCBLANK", "MARRLOC", "MARRLOCBLANK",
    "DEATHLOC", "DEATHLOCBLANK", "NOTE",     "SOURCE",        "OTHER",   "COMMENT",
    "GENDER",   "EVENT",         "TODO",     "COLORCODE"};

void TrimInPlace(std::string& text) {
  text = std::string(Trim(text));
}

bool IsBlankWord(std::string_view text) {
  return SameText(text, "BLANK");
}

// A place row gives its blank key, its place key or nothing.
void AddPlaceKey(CriteriaKeyList& keys, std::string_view place, CriteriaKey blankKey,
                 CriteriaKey placeKey) {
  // BLANK is tested first, so a place text of BLANK asks for an empty place instead of matching
  // the word. An empty text adds no key.
  if (IsBlankWord(place))
    keys.push_back(blankKey);
  else if (!place.empty())
    keys.push_back(placeKey);
}

} // namespace

std::string_view CriteriaKeyText(CriteriaKey key) {
  const auto index = static_cast<std::size_t>(key);
  // A value outside the table gives "?" rather than reading past its end.
  return index < kKeyTexts.size() ? kKeyTexts[index] : std::string_view("?");
}

std::vector<std::string> EventTypeTexts() {
  std::vector<std::string> texts;
  const TStringListEx& tags = TagDescriptions();
  // Two extra slots for the Any Event and No Events entries appended after the tags.
  texts.reserve(static_cast<std::size_t>(tags.Count()) + 2);
  for (int i = 0; i < tags.Count(); ++i)
    texts.push_back(tags.ValueFromIndex(i));
  texts.emplace_back(AnyEventText);
  texts.emplace_back(NoEventsText);
  return texts;
}

std::string EventCodeOf(std::string_view text) {
  // The two fixed texts are checked before the tag table, so they win over a tag with the same
  // description.
  if (text == AnyEventText) return "ANY";
  if (text == NoEventsText) return "NONE";
  const TStringListEx& tags = TagDescriptions();
  for (int i = 0; i < tags.Count(); ++i)
    if (tags.ValueFromIndex(i) == text) return tags.Names(i);
  // An unknown description gives an empty code. BuildCriteriaKeys still adds the Event key in that
  // case.
  return {};
}

bool UsesOperators(std::string_view text) {
  // Any one of the three characters is enough. For example, "Jo|Ja" gives true.
  return text.find_first_of("&|^") != std::string_view::npos;
}

CriteriaKeyList BuildCriteriaKeys(SearchRequest& r) {
  // Trimming comes first so that a text of only spaces counts as empty in the tests below. The
  // second years are trimmed but never add a key of their own.
  for (std::string* text :
       {&r.FirstName,      &r.LastName,       &r.WifeFirstName,  &r.HusbandLastName,
        &r.BirthYear,      &r.BirthYear2,     &r.MarrYear,       &r.MarrYear2,
        &r.DeathYear,      &r.DeathYear2,     &r.BirthStateText, &r.MarrStateText,
        &r.DeathStateText, &r.BirthPlaceText, &r.MarrPlaceText,  &r.DeathPlaceText,
        &r.NotesText,      &r.SourcesText,    &r.Comment,        &r.EventText,
        &r.ToDoCategory})
    TrimInPlace(*text);
  for (std::string* state : {&r.BirthStateText, &r.MarrStateText, &r.DeathStateText})
    *state = UpperCase(*state);

  CriteriaKeyList keys;
  // Either name is enough for the Name key. The operator flags are set only here and are otherwise
  // left as they were.
  if (!r.FirstName.empty() || !r.LastName.empty()) {
    keys.push_back(CriteriaKey::Name);
    r.FirstUsesOperators = UsesOperators(r.FirstName);
    r.LastUsesOperators = UsesOperators(r.LastName);
  }
  // Unlike Name, MarriedName needs both texts.
  if (!r.HusbandLastName.empty() && !r.WifeFirstName.empty()) {
    keys.push_back(CriteriaKey::MarriedName);
    r.WifeFirstUsesOperators = UsesOperators(r.WifeFirstName);
    r.HusbandLastUsesOperators = UsesOperators(r.HusbandLastName);
  }
  if (!r.BirthYear.empty()) keys.push_back(CriteriaKey::BirthYear);
  if (!r.MarrYear.empty()) keys.push_back(CriteriaKey::MarrYear);
  if (!r.DeathYear.empty()) keys.push_back(CriteriaKey::DeathYear);
  if (!r.BirthStateText.empty()) keys.push_back(CriteriaKey::BirthState);
  if (!r.MarrStateText.empty()) keys.push_back(CriteriaKey::MarrState);
  if (!r.DeathStateText.empty()) keys.push_back(CriteriaKey::DeathState);
  AddPlaceKey(keys, r.BirthPlaceText, CriteriaKey::BirthLocBlank, CriteriaKey::BirthLoc);
  AddPlaceKey(keys, r.MarrPlaceText, CriteriaKey::MarrLocBlank, CriteriaKey::MarrLoc);
  AddPlaceKey(keys, r.DeathPlaceText, CriteriaKey::DeathLocBlank, CriteriaKey::DeathLoc);
  if (!r.NotesText.empty()) keys.push_back(CriteriaKey::Note);
  if (!r.SourcesText.empty()) keys.push_back(CriteriaKey::Source);
  if (r.Other != OtherCondition::None) keys.push_back(CriteriaKey::Other);
  if (!r.Comment.empty()) keys.push_back(CriteriaKey::Comment);
  if (r.Gender != GenderChoice::Any) keys.push_back(CriteriaKey::Gender);
  if (!r.EventText.empty()) {
    keys.push_back(CriteriaKey::Event);
    r.EventCode = EventCodeOf(r.EventText);
  }
  if (r.HasToDo) keys.push_back(CriteriaKey::ToDo);
  // However many colour codes are wanted, only one ColorCode key is added.
  for (bool wanted : r.WantedColorCodes) {
    if (wanted) {
      keys.push_back(CriteriaKey::ColorCode);
      break;
    }
  }
  return keys;
}

} // namespace kx
