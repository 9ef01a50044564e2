/*
 * Builds the columns of the results view and the text of each person cell. kNames gives each
 * ColumnField its caption by index, and ColumnFieldOf maps a caption back to its field without
 * regard to letter case. PersonColumns turns a saved list of names into columns, with "Tag" in
 * front. PersonCellText reads the model for one cell when the view asks for it. Years and state
 * codes pass through Shown, and the marriage columns read only the first real spouse family. Text
 * lists and the data check get fixed column sets of their own.
 */
#include "search/find/ResultColumns.h"

#include "browse/order/FamilyLinks.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "search/find/PersonWalk.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// The order must match ColumnField from Tag (0) to MarriageState (27): ColumnFieldOf casts the
// index it finds to the enum, and PersonColumns indexes this table by the enum.
constexpr std::array<std::string_view, ColumnNameCount> kNames{
    "Tag",           "Last Name",      "First Name",    "ID",           "Sex",
    "Birth Date",    "Birth Year",     "Birth Place",   "Birth State",  "Death Date",
    "Death Year",    "Death Place",    "Death State",   "Will Date",    "Will Year",
    "Will Place",    "Will State",     "Burial Place",  "Burial State", "Occupation",
    "Comments",      "Spouse",         "Mother",        "Father",       "Marriage Date",
    "Marriage Year", "Marriage Place", "Marriage State"};

// "INVALID" marks a missing year or state code; the view shows a blank.
std::string Shown(std::string_view value) {
  // Any other value, the empty text included, is returned unchanged.
  return value == "INVALID" ? std::string(" ") : std::string(value);
}

std::string Surname(const JInd& person, bool upper) {
  return upper ? UpperCase(person.Surname) : person.Surname.str();
}

// Given names + " " + surname; the placeholder shows as " Unknown".
std::string FullName(const JInd* person, bool upper) {
  // A null person gives a single blank.
  if (!person) return " ";
  return person->GivenName.str() + " " + Surname(*person, upper);
}

const JFam* FirstSpouseFamily(const JInd& person) {
  const JFam* first = nullptr;
  // Returning true stops the walk at the first non-placeholder family; first stays nullptr when
  // there is none.
  AnySpouseFamily(person, [&first](const JFam& family) {
    first = &family;
    return true;
  });
  return first;
}

// Names are joined by "; " in SpousesOf order. Every entry adds a part, and a null one adds " ".
std::string SpouseNames(const JInd& person, bool upper) {
  std::string text;
  for (const JInd* spouse : SpousesOf(person)) {
    if (!text.empty()) text += "; ";
    text += FullName(spouse, upper);
  }
  return text;
}

std::string MarriageCell(ColumnField field, const JInd& person) {
  const JFam* family = FirstSpouseFamily(person);
  // Without a real spouse family, all four marriage columns show one blank.
  if (!family) return " ";
  switch (field) {
  case ColumnField::MarriageDate:
    return family->MarriageDate.str();
  case ColumnField::MarriageYear:
    return Shown(family->MarriageDateSort);
  case ColumnField::MarriagePlace:
    return family->MarriagePlace.str();
  // Only MarriageState reaches this branch from PersonCellText.
  default:
    return Shown(family->MarriageState);
  }
}

} // namespace

const std::array<std::string_view, ColumnNameCount>& ColumnNames() {
  return kNames;
}

std::optional<ColumnField> ColumnFieldOf(std::string_view name) {
  for (int i = 0; i < ColumnNameCount; ++i)
    if (SameText(kNames[static_cast<std::size_t>(i)], name)) return static_cast<ColumnField>(i);
  return std::nullopt;
}

const std::vector<std::string>& DefaultDisplayColumns() {
  static const std::vector<std::string> columns{"Tag",        "Last Name",   "First Name",
                                                "ID",         "Birth Year",  "Birth State",
                                                "Death Year", "Death State", "Comments"};
  return columns;
}

std::vector<ResultColumn> PersonColumns(const std::vector<std::string>& displayColumns) {
  const std::vector<std::string>& names =
      displayColumns.empty() ? DefaultDisplayColumns() : displayColumns;
  std::vector<ResultColumn> columns;
  for (const std::string& name : names) {
    // Names are trimmed before the lookup, so " ID " finds "ID"; unknown names are skipped.
    const std::optional<ColumnField> field = ColumnFieldOf(Trim(name));
    if (!field) continue;
    // The fixed Tag column (width 35, no auto width, DirectionTag 0) is put in before the first
    // known name. When that name is "Tag" itself, it is not added a second time.
    if (columns.empty()) {
      columns.push_back({"Tag", ColumnField::Tag, 35, false, 0});
      if (*field == ColumnField::Tag) continue;
    }
    // Every other column gets width 100, auto width and DirectionTag 1.
    columns.push_back(
        {std::string(kNames[static_cast<std::size_t>(*field)]), *field, 100, true, 1});
  }
  // When no name was known, for example only "Bogus", the list still gets its Tag column.
  if (columns.empty()) columns.push_back({"Tag", ColumnField::Tag, 35, false, 0});
  return columns;
}

std::vector<ResultColumn> CheckColumns() {
  // The two-value entries keep ResultColumn's defaults: width 100, auto width and DirectionTag 1.
  std::vector<ResultColumn> columns{
      {"Tag", ColumnField::Tag, 35, false, 0}, {"Last Name", ColumnField::LastName},
      {"First Name", ColumnField::FirstName},  {"ID", ColumnField::ID, 70},
      {"Rule", ColumnField::Text, 220},        {"Facts", ColumnField::Text, 500}};
  return columns;
}

std::vector<ResultColumn> TextColumns(TextList list) {
  // New columns start with tag 0, so the first click sorts descending.
  switch (list) {
  case TextList::Notes:
    return {{"Note Text", ColumnField::Text, 700, true, 0}};
  case TextList::Sources:
    return {{"Source Text", ColumnField::Text, 700, true, 0}};
  case TextList::Citations:
    return {{"Source Citation Text", ColumnField::Text, 700, true, 0}};
  case TextList::Surnames:
    return {{"Surname", ColumnField::Text, 200, true, 0},
            {"Count", ColumnField::Text, 100, false, 0}};
  case TextList::Places:
    return {{"State", ColumnField::Text, 200, true, 0},
            {"Place Name", ColumnField::Text, 400, false, 0},
            {"Count", ColumnField::Text, 100, false, 0}};
  default:
    return {};
  }
}

bool IsYearColumn(ColumnField field) {
  return field == ColumnField::BirthYear || field == ColumnField::DeathYear ||
         field == ColumnField::WillYear || field == ColumnField::MarriageYear;
}

std::string PersonCellText(ColumnField field, const JInd& p, std::string_view caption,
                           bool upperSurnames) {
  switch (field) {
  // Both give back the caption passed in, unchanged.
  case ColumnField::Text:
  case ColumnField::Tag:
    return std::string(caption);
  case ColumnField::LastName:
    return Surname(p, upperSurnames);
  case ColumnField::FirstName:
    return p.GivenName.str();
  case ColumnField::ID:
    return p.ID.str();
  case ColumnField::Sex:
    // One character, the blank when the person has no sex indicator.
    return std::string(1, p.Sex);
  case ColumnField::BirthDate:
    return p.BirthDate.str();
  case ColumnField::BirthYear:
    return Shown(p.BirthDateSort);
  case ColumnField::BirthPlace:
    return p.BirthPlace.str();
  case ColumnField::BirthState:
    return Shown(p.BirthState);
  case ColumnField::DeathDate:
    return p.DeathDate.str();
  case ColumnField::DeathYear:
    return Shown(p.DeathDateSort);
  case ColumnField::DeathPlace:
    return p.DeathPlace.str();
  case ColumnField::DeathState:
    return Shown(p.DeathState);
  case ColumnField::WillDate:
    return p.WillDate.str();
  case ColumnField::WillYear:
    return Shown(p.WillDateSort);
  case ColumnField::WillPlace:
    return p.WillPlace.str();
  case ColumnField::WillState:
    return Shown(p.WillState);
  case ColumnField::BurialPlace:
    return p.BurialPlace.str();
  case ColumnField::BurialState:
    return Shown(p.BurialState);
  case ColumnField::Occupation:
    return p.Occupation.str();
  case ColumnField::Comments:
    return p.UserComment.str();
  case ColumnField::Spouse:
    return SpouseNames(p, upperSurnames);
  case ColumnField::Mother:
    return FullName(MotherOf(p), upperSurnames);
  case ColumnField::Father:
    return FullName(FatherOf(p), upperSurnames);
  case ColumnField::MarriageDate:
  case ColumnField::MarriageYear:
  case ColumnField::MarriagePlace:
  case ColumnField::MarriageState:
    return MarriageCell(field, p);
  }
  // Reached only for a value outside the enum's cases.
  return {};
}

} // namespace kx
