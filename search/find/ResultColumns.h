#pragma once
// The columns of the results view: the column name table of the person
// lists (name -> cell value), the default column set, the columns of the
// text lists, and the cell values of a person row.
//
// Pure functions; user-interface thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/find/ResultKind.h"

namespace kx {

class JInd;

// The column name table; the value is the table index.
enum class ColumnField : std::int8_t {
  Text = -1, // a column of a text list
  Tag = 0,   // the row caption
  LastName,
  FirstName,
  ID,
  Sex,
  BirthDate,
  BirthYear,
  BirthPlace,
  BirthState,
  DeathDate,
  DeathYear,
  DeathPlace,
  DeathState,
  WillDate,
  WillYear,
  WillPlace,
  WillState,
  BurialPlace,
  BurialState,
  Occupation,
  Comments,
  Spouse,
  Mother,
  Father,
  MarriageDate,
  MarriageYear,
  MarriagePlace,
  MarriageState,
};

constexpr int ColumnNameCount = 28;
const std::array<std::string_view, ColumnNameCount>& ColumnNames();
// The field of a column name (letter case ignored); nullopt for a name not
// in the table.
std::optional<ColumnField> ColumnFieldOf(std::string_view name);
// "Tag", "Last Name", "First Name", "ID", "Birth Year", "Birth State",
// "Death Year", "Death State", "Comments".
const std::vector<std::string>& DefaultDisplayColumns();

struct ResultColumn {
  std::string Caption;
  ColumnField Field = ColumnField::Text;
  int Width = 100;
  bool AutoWidth = true;
  // The sort direction of the next click's order is this tag after it is
  // flipped: 1 descending, anything else ascending.
  int DirectionTag = 1;
};

// The person-list columns for the "[DISPLAYCOLS]" names: empty gives the
// defaults; "Tag" is put first when the list does not start with it; a name
// that is not in the table gets no column (so no cell ever sits under
// another column's caption).
std::vector<ResultColumn> PersonColumns(const std::vector<std::string>& displayColumns);
// The columns of a text list.
std::vector<ResultColumn> TextColumns(TextList list);
// The columns of the data check's problems: "Tag", "Last Name", "First
// Name", "ID", "Rule", "Facts".
std::vector<ResultColumn> CheckColumns();

// The cell of a person row; caption is the row caption (column "Tag").
// Surnames are upper-cased with upperSurnames ("UpperDsp" when the list was
// built: cells are made later, when the global switch may say otherwise).
// A year or state that is "INVALID" shows as a single blank, and so do the
// four marriage columns of a person without spouse families.
std::string PersonCellText(ColumnField field, const JInd& person, std::string_view caption,
                           bool upperSurnames);
// The year columns, which sort by the narrow key.
bool IsYearColumn(ColumnField field);

} // namespace kx
