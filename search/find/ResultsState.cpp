/*
 * Builds the rows of the results list from the model and answers the window's questions about
 * them. DisplaySR, RefreshSR and DisplaySearchResult all go through Display, which clears the
 * rows, records the kind they are built for, and hands off to the person, text or check builder.
 * Each builder ends in ShowCount, which runs FilterSR and posts the count. A row holds only an
 * object pointer or an index, and CellOf makes every cell from the model on demand, so sorting,
 * filtering, copying and Locate all read through it. Row changes are wrapped in ChangeRows so that
 * RowsAboutToChange and RowsChanged bracket them.
 */
#include "search/find/ResultsState.h"

#include <algorithm>
#include <cstdio>

#include "browse/order/FamilyLinks.h"
#include "model/SurnameForDisplay.h"
#include "search/find/CriteriaKeys.h"
#include "search/find/ResultsListOrders.h"
#include "search/match/OperatorMatch.h"
#include "search/match/TextRoutines.h"
#include "search/match/WildcardMatch.h"

namespace kx {

namespace {

// The person's TreeDepth right-aligned in two places after a blank: depth 3 gives "  3" and depth
// 12 gives " 12". It serves as both the roots list's Tag cell and the first part of that column's
// sort key.
std::string RootCaption(const JInd& person) {
  char depth[16];
  std::snprintf(depth, sizeof depth, "%2d", static_cast<int>(person.TreeDepth));
  return std::string(" ") + depth;
}

// The filter row's rule: operators when the filter holds one, otherwise a
// wildcard match anywhere in the cell.
bool FilterMatches(std::string_view filter, std::string_view cell) {
  // Only omMatch keeps the row; every other outcome of OperatorMatch rejects it.
  if (UsesOperators(filter)) return OperatorMatch(filter, cell) == omMatch;
  return WildcardMatch(filter, cell, mmContains);
}

// 1 becomes 0 and any other value becomes 1, so repeated clicks alternate between descending (1)
// and ascending.
void FlipDirection(ResultColumn& column) {
  column.DirectionTag = column.DirectionTag == 1 ? 0 : 1;
}

} // namespace

// Only references are kept, so the model, settings, front end and log must outlive this object.
ResultsState::ResultsState(Model& model, Settings& settings, FrontEnd& frontEnd, DebugLog& log)
    : model_(model), settings_(settings), frontEnd_(frontEnd), log_(log) {}

// Either callback may be unset; the change still runs.
template <class Change> void ResultsState::ChangeRows(Change change) {
  if (RowsAboutToChange) RowsAboutToChange();
  change();
  if (RowsChanged) RowsChanged();
}

// textLetter_ changes only for a text kind, so after a person kind it still names the last text
// list. The rows keep their own kind until the next Display.
void ResultsState::SetResultKind(ResultKind kind) {
  kind_ = kind;
  if (IsTextKind(kind)) textLetter_ = TextLetterOf(kind);
}

// The highlight and sorted column index into rows_, so they are reset with it. The kind, columns
// and filter texts stay.
void ResultsState::Clear() {
  ChangeRows([this] {
    rows_.clear();
    checkProblems_.clear();
    highlightRow_ = -1;
    highlightMode_ = false;
    sortedColumn_ = -1;
  });
}

void ResultsState::DisplaySR() {
  Display(true);
}

void ResultsState::RefreshSR() {
  Display(false);
}

// The found vector is used only for the "SR" kind; any other kind walks Individuals as DisplaySR
// does.
void ResultsState::DisplaySearchResult(const std::vector<JInd*>& found) {
  Display(true, kind_ == ResultKind::SR ? &found : nullptr);
}

// Every display path shares this: rows cleared, UpperDsp read, and highlight and sort reset
// because old row numbers no longer hold.
void ResultsState::Display(bool announceWatches, const std::vector<JInd*>* found) {
  log_.Log(1, "=====Entering DisplaySR=====");
  ChangeRows([this, announceWatches, found] {
    rows_.clear();
    upperSurnames_ = settings_.GetBool("UpperDsp");
    if (BeforeDisplay) BeforeDisplay();
    highlightRow_ = -1;
    highlightMode_ = false;
    sortedColumn_ = -1;
    // Captured before the rows are built, so CellOf, including FilterSR's calls during this
    // display, reads the rows as this kind even if kind_ later changes.
    rowsKind_ = kind_;
    rowsLetter_ = textLetter_;
    if (IsTextKind(kind_)) {
      DisplayTextResults();
      // Returns from the lambda only; ChangeRows still sends RowsChanged.
      return;
    }
    if (kind_ == ResultKind::CHECK) {
      DisplayCheckRows();
      return;
    }
    hintsOn_ = kind_ != ResultKind::ROOTS && settings_.GetBool("SRMouseOver");
    // Person columns are rebuilt only on request. The old filter texts belong to the old columns,
    // so they go too.
    if (ColumnsChanged) {
      ColumnsChanged = false;
      filterTexts_.clear();
      columns_ = PersonColumns(settings_.DisplayColumns);
    }
    // Set on every display, whether or not the columns were rebuilt.
    columns_.front().Width = kind_ == ResultKind::ROOTS ? 40 : 35;
    log_.Log(3, "---Before BeginUpdate");
    AddPersonRows(announceWatches, found);
    const int added = RowCount();
    log_.Log(3, "---Before EndUpdate");
    log_.Log(3, "---After EndUpdate");
    // During ApplyFilterRow the typed texts must survive the rebuild; otherwise they go back to
    // the captions.
    if (!filtering_) ResetFilterRow();
    // Roots come sorted by column 0, descending. sortedColumn_ stays -1 because no column was
    // clicked.
    if (kind_ == ResultKind::ROOTS) SortRows(0, 1);
    // added is counted before filtering so the status line can give both numbers.
    ShowCount(added);
  });
}

// Each kind lists people by one flag. ROOTS lists those whose ParentFamilyID is the text "0". A
// kind not named here lists nobody.
bool ResultsState::IsListed(const JInd& p) const {
  switch (kind_) {
  case ResultKind::SR:
    return p.InResults;
  case ResultKind::TAG:
    return p.Tagged;
  case ResultKind::UNTAG:
    return !p.Tagged;
  case ResultKind::WATCH:
    return p.Watched;
  case ResultKind::BOOKMARK:
    return model_.Bookmarks.IndexOf(p.ID) >= 0;
  case ResultKind::ALL:
    return true;
  case ResultKind::PART:
  case ResultKind::INLAW:
    return p.InPartial;
  case ResultKind::ROOTS:
    return p.ParentFamilyID == "0";
  default:
    return false;
  }
}

void ResultsState::AddPersonRows(bool announceWatches, const std::vector<JInd*>* found) {
  const auto& people = model_.Individuals;
  // Only ALL lists nearly everyone, so only there is the full count worth reserving.
  if (kind_ == ResultKind::ALL) rows_.reserve(static_cast<std::size_t>(people.Count()));
  const int count = found ? static_cast<int>(found->size()) : people.Count();
  // The placeholder is passed over by what it is, not by its place: an ID
  // that sorts before "0" puts a real person at index 0.
  // Every watch of the list goes into one message, a line each: a box per
  // watched person would bury the user of a file with many watches.
  std::string alerts;
  for (int i = 0; i < count; ++i) {
    JInd* person = found ? (*found)[static_cast<std::size_t>(i)] : people.Item(i);
    // The flag first: most people of a search result are not listed.
    if (!person || !IsListed(*person) || IsPlaceholder(person)) continue;
    // Person rows carry no index (-1); the cell comes from the person.
    rows_.push_back({person, -1});
    // Only DisplaySR and DisplaySearchResult announce. The watch list itself is skipped because
    // every row there is watched.
    if (announceWatches && kind_ != ResultKind::WATCH && person->Watched)
      alerts += (alerts.empty() ? "" : "\n") + std::string("Watch Found: ") +
                person->GivenName.str() + " " +
                SurnameForDisplay(*person, SurnameCaseFor(upperSurnames_)) + " (" +
                person->ID.str() + ") was found in the Results area.";
  }
  // One message after the walk. It is shown inside ChangeRows, so the rows change while it is
  // open.
  if (!alerts.empty()) frontEnd_.Message(alerts);
}

void ResultsState::DisplayTextResults() {
  hintsOn_ = false;
  // ColumnsChanged is set so the next person list rebuilds its columns in place of these text
  // columns.
  columns_ = TextColumns(textLetter_);
  ColumnsChanged = true;
  // While the filter row is applied its texts stay (the person lists keep
  // theirs the same way); otherwise they go back to the captions below.
  if (!filtering_) filterTexts_.clear();
  log_.Log(3, "---Before BeginUpdate");
  AddTextRows();
  const int added = RowCount();
  log_.Log(3, "---Before EndUpdate");
  log_.Log(3, "---After EndUpdate");
  if (!filtering_) ResetFilterRow();
  // No sort here: text rows stay in model order until a column is clicked.
  ShowCount(added);
}

void ResultsState::SetCheckProblems(std::vector<CheckProblem> problems) {
  // The rows may point at the old problems: they go first.
  if (rowsKind_ == ResultKind::CHECK) Clear();
  checkProblems_ = std::move(problems);
}

const CheckProblem* ResultsState::CheckProblemAt(int row) const {
  // Relies on DisplayCheckRows storing each problem's position as the row's Index.
  if (rowsKind_ != ResultKind::CHECK || row < 0 || row >= RowCount()) return nullptr;
  const int index = rows_[static_cast<std::size_t>(row)].Index;
  return &checkProblems_[static_cast<std::size_t>(index)];
}

void ResultsState::DisplayCheckRows() {
  hintsOn_ = settings_.GetBool("SRMouseOver");
  columns_ = CheckColumns();
  // The next person list rebuilds its own columns.
  ColumnsChanged = true;
  if (!filtering_) filterTexts_.clear();
  rows_.reserve(checkProblems_.size());
  for (std::size_t i = 0; i < checkProblems_.size(); ++i)
    rows_.push_back({checkProblems_[i].Person, static_cast<int>(i)});
  const int added = RowCount();
  if (!filtering_) ResetFilterRow();
  ShowCount(added);
}

// Check columns are numbered 1 to 5. Column 0 and any other number give an empty cell, as does a
// missing person in columns 1 and 2.
std::string ResultsState::CheckCell(const ResultRow& r, int column) const {
  const CheckProblem& problem = checkProblems_[static_cast<std::size_t>(r.Index)];
  const JInd* person = problem.Person;
  switch (column) {
  case 1:
    return person ? SurnameForDisplay(*person, SurnameCaseFor(upperSurnames_)) : "";
  case 2:
    return person ? person->GivenName.str() : "";
  case 3:
    return std::string(problem.ID());
  case 4:
    return std::string(InfoOf(problem.Rule).Caption);
  case 5:
    return problem.Facts;
  default:
    return {};
  }
}

// Notes, sources and citations list only the entries whose Found is set. Surnames and places list
// every index entry by position, with no object.
void ResultsState::AddTextRows() {
  switch (textLetter_) {
  case TextList::Notes:
    for (int i = 0; i < model_.Notes.Count(); ++i)
      if (JNote* note = model_.Notes.Item(i); note && note->Found) rows_.push_back({note, -1});
    break;
  case TextList::Sources:
    for (int i = 0; i < model_.Sources.Count(); ++i)
      if (JSour* source = model_.Sources.Item(i); source && source->Found)
        rows_.push_back({source, -1});
    break;
  case TextList::Citations:
    for (const auto& citation : model_.Citations)
      if (citation && citation->Found) rows_.push_back({citation.get(), -1});
    break;
  case TextList::Surnames:
    for (int i = 0; i < model_.SurnameIndex.Count(); ++i)
      rows_.push_back({nullptr, i});
    break;
  case TextList::Places:
    for (int i = 0; i < model_.StateIndex.Count(); ++i)
      rows_.push_back({nullptr, i});
    break;
  default:
    break;
  }
}

// For example, 120 rows of which the filter keeps 7 give "120 records found.  Filtered to 7." With
// no filter, or when all rows are kept, only the first sentence appears.
void ResultsState::ShowCount(int added) {
  message_ = std::to_string(added) + " records found.";
  FilterSR();
  if (RowCount() != added) message_ += "  Filtered to " + std::to_string(RowCount()) + ".";
  frontEnd_.ShowStatus(StatusKind::Info, message_);
}

// Captions as texts are what FilterSR takes to mean no filter.
void ResultsState::ResetFilterRow() {
  filterTexts_.clear();
  for (const ResultColumn& column : columns_)
    filterTexts_.push_back(column.Caption);
}

void ResultsState::SetFilterText(int column, std::string text) {
  if (column < 0 || column >= ColumnCount()) return;
  // Fills a short or empty filter row with captions first so the index is in range.
  if (filterTexts_.size() < columns_.size()) ResetFilterRow();
  filterTexts_[static_cast<std::size_t>(column)] = std::move(text);
}

void ResultsState::ApplyFilterRow() {
  // filtering_ is set only for the rebuild, so Display keeps the typed texts and applies them
  // through ShowCount. RefreshSR announces no watches.
  filtering_ = true;
  RefreshSR();
  filtering_ = false;
}

void ResultsState::FilterSR() {
  log_.Log(1, "=====Entering FilterSR=====");
  std::vector<std::pair<int, std::string>> filters;
  // A filter row shorter than the columns filters only the columns it covers.
  const std::size_t count = std::min(filterTexts_.size(), columns_.size());
  for (std::size_t c = 0; c < count; ++c) {
    const std::string_view text = Trim(filterTexts_[c]);
    if (!text.empty() && text != columns_[c].Caption)
      filters.emplace_back(static_cast<int>(c), std::string(text));
  }
  if (filters.empty()) return;
  std::vector<ResultRow> kept;
  for (int row = 0; row < RowCount(); ++row) {
    // A row stays when any one filtered column matches. For example, "Smith" under a surname
    // column and "1850" under a year column keep rows matching either text.
    const bool keep = std::any_of(filters.begin(), filters.end(), [&](const auto& filter) {
      return FilterMatches(filter.second, CellText(row, filter.first));
    });
    if (keep) kept.push_back(rows_[static_cast<std::size_t>(row)]);
  }
  // The kept rows replace the list in their former order.
  rows_.swap(kept);
  log_.Log(2, "=====Leaving FilterSR=====");
}

std::string ResultsState::CellText(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return {};
  return CellOf(rows_[static_cast<std::size_t>(row)], column);
}

// Dispatches on rowsKind_ and rowsLetter_, the kind the rows were built for, never on kind_.
std::string ResultsState::CellOf(const ResultRow& r, int column) const {
  if (rowsKind_ == ResultKind::CHECK) return CheckCell(r, column);
  if (!IsTextKind(rowsKind_)) {
    const JInd& person = *static_cast<const JInd*>(r.Object);
    const ColumnField field = columns_[static_cast<std::size_t>(column)].Field;
    // Only the roots list's Tag cell shows the depth caption; other lists pass an empty caption.
    const bool roots = rowsKind_ == ResultKind::ROOTS && field == ColumnField::Tag;
    return PersonCellText(field, person, roots ? RootCaption(person) : "", upperSurnames_);
  }
  switch (rowsLetter_) {
  case TextList::Notes:
    return column == 0 ? static_cast<const JNote*>(r.Object)->MatchContext.str() : "";
  case TextList::Sources:
    return column == 0 ? static_cast<const JSour*>(r.Object)->Title.str() : "";
  case TextList::Citations: {
    if (column != 0) return {};
    const auto* citation = static_cast<const JSourCite*>(r.Object);
    // A citation without a source still shows its context followed by ": ".
    return citation->Context.str() + ": " + (citation->Source ? citation->Source->Title.str() : "");
  }
  case TextList::Surnames: {
    const JIndexRecord& record = model_.SurnameIndex.At(r.Index);
    // Surnames have a name column and a count; places have Given, MainName and a count. Any column
    // past the text columns gives the count.
    return column == 0 ? record.MainName.str() : std::to_string(record.Count);
  }
  case TextList::Places: {
    const JIndexRecord& record = model_.StateIndex.At(r.Index);
    if (column == 0) return record.Given.str();
    return column == 1 ? record.MainName.str() : std::to_string(record.Count);
  }
  default:
    return {};
  }
}

std::vector<std::string> ResultsState::RowCells(int row) const {
  std::vector<std::string> cells;
  cells.reserve(static_cast<std::size_t>(ColumnCount()));
  for (int column = 0; column < ColumnCount(); ++column)
    cells.push_back(CellText(row, column));
  return cells;
}

// Check rows are not text rows, so their problem's person is returned, and that person may be
// null.
JInd* ResultsState::PersonAt(int row) const {
  if (IsTextKind(rowsKind_) || row < 0 || row >= RowCount()) return nullptr;
  return static_cast<JInd*>(rows_[static_cast<std::size_t>(row)].Object);
}

RowImage ResultsState::ImageOf(int row) const {
  const JInd* person = PersonAt(row);
  if (!person) return RowImage::None;
  // Watched takes precedence over the tag image.
  if (person->Watched) return RowImage::Watched;
  return person->Tagged ? RowImage::Tagged : RowImage::Untagged;
}

int ResultsState::ColorCodeOf(int row) const {
  const JInd* person = PersonAt(row);
  return person ? person->ColorCode : 0;
}

bool ResultsState::SortByColumn(int column) {
  if (column < 0 || column >= ColumnCount()) return false;
  ResultColumn& clicked = columns_[static_cast<std::size_t>(column)];
  if (IsTextKind(rowsKind_)) {
    // Among text lists only surnames and places sort. The refusals come before FlipDirection, so a
    // refused click leaves the direction as it was.
    if (rowsLetter_ != TextList::Surnames && rowsLetter_ != TextList::Places) return false;
  } else if (clicked.Field == ColumnField::Tag && rowsKind_ != ResultKind::ROOTS) {
    frontEnd_.ShowStatus(StatusKind::Info, "Cannot sort by Tag");
    return false;
  }
  FlipDirection(clicked);
  // Check rows sort through CheckCell rather than SortRows, whose person keys dereference the
  // row's object, which may be null here.
  if (rowsKind_ == ResultKind::CHECK) {
    ChangeRows([&] {
      if (clicked.Field == ColumnField::ID)
        SortRowsByNumber(
            rows_, [&](const ResultRow& r) { return IdToNumber(CheckCell(r, column)); },
            clicked.DirectionTag);
      else
        SortRowsByText(
            rows_, [&](const ResultRow& r) { return UpperCase(CheckCell(r, column)); },
            clicked.DirectionTag);
      sortedColumn_ = column;
    });
    return true;
  }
  ChangeRows([&] {
    SortRows(column, clicked.DirectionTag);
    sortedColumn_ = column;
  });
  return true;
}

void ResultsState::SortRows(int column, int direction) {
  auto cell = [this, column](const ResultRow& row) { return CellOf(row, column); };
  auto person = [](const ResultRow& row) -> const JInd& {
    return *static_cast<const JInd*>(row.Object);
  };
  // In text lists, column 0 uses the padded 20-character caption key, the last column (the counts)
  // sorts as numbers, and a middle column (places' MainName) uses the cell text.
  if (IsTextKind(rowsKind_)) {
    const int last = ColumnCount() - 1;
    if (column == 0)
      SortRowsByText(
          rows_, [&](const ResultRow& r) { return CaptionKey(cell(r)); }, direction);
    else if (column == last)
      SortRowsByNumber(
          rows_, [&](const ResultRow& r) { return IdToNumber(cell(r)); }, direction);
    else
      SortRowsByText(rows_, cell, direction);
    return;
  }
  const ColumnField field = columns_[static_cast<std::size_t>(column)].Field;
  switch (field) {
  // Depth caption first, then the name, so people at the same depth are ordered by surname and
  // then given names.
  case ColumnField::Tag:
    SortRowsByText(
        rows_,
        [&](const ResultRow& r) { return CaptionThenNameKey(RootCaption(person(r)), person(r)); },
        direction);
    return;
  case ColumnField::LastName:
    SortRowsByText(
        rows_, [&](const ResultRow& r) { return NameSurnameFirstKey(person(r)); }, direction);
    return;
  case ColumnField::FirstName:
    SortRowsByText(
        rows_, [&](const ResultRow& r) { return NameGivenFirstKey(person(r)); }, direction);
    return;
  case ColumnField::ID:
    SortRowsByNumber(
        rows_, [&](const ResultRow& r) { return IdToNumber(person(r).ID); }, direction);
    return;
  default:
    // Year columns use the 20-character key, other columns the 80-character one. Equal cells are
    // ordered by name in both cases.
    if (IsYearColumn(field))
      SortRowsByText(
          rows_, [&](const ResultRow& r) { return NarrowColumnKey(cell(r), person(r)); },
          direction);
    else
      SortRowsByText(
          rows_, [&](const ResultRow& r) { return WideColumnKey(cell(r), person(r)); }, direction);
  }
}

int ResultsState::RemoveFromList(std::vector<int> rows) {
  const bool check = rowsKind_ == ResultKind::CHECK;
  const bool person = !IsTextKind(rowsKind_) && !check;
  // Surnames, places and citations lists remove nothing and return 0.
  if (!person && !check && rowsLetter_ != TextList::Notes && rowsLetter_ != TextList::Sources)
    return 0;
  // Sorted, duplicates dropped and out-of-range rows discarded, so each row goes once. For
  // example, {5, 2, 5, 9} with 6 rows becomes {2, 5}.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::erase_if(rows, [this](int row) { return row < 0 || row >= RowCount(); });
  if (rows.empty()) return 0;
  ChangeRows([&] {
    // From the last row back, so erasing a row does not shift the ones still to be removed.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      ResultRow& row = rows_[static_cast<std::size_t>(*it)];
      // A problem's row only goes: the problem is still in the file.
      if (person)
        static_cast<JInd*>(row.Object)->InResults = false;
      else if (check)
        row.Object = nullptr;
      else if (rowsLetter_ == TextList::Notes)
        static_cast<JNote*>(row.Object)->Found = false;
      else
        static_cast<JSour*>(row.Object)->Found = false;
      rows_.erase(rows_.begin() + *it);
    }
    highlightRow_ = -1;
    highlightMode_ = false;
  });
  // The count of distinct valid rows, which may be fewer than the number asked for.
  return static_cast<int>(rows.size());
}

std::string ResultsState::CopyText(const std::vector<int>& rows) const {
  std::string text;
  for (int row : rows) {
    if (row < 0 || row >= RowCount()) continue;
    if (!IsTextKind(rowsKind_)) {
      // Person and check lists skip column 0. Every cell is followed by a blank, and every row
      // ends with CR LF.
      for (int column = 1; column < ColumnCount(); ++column)
        text += CellText(row, column) + " ";
    } else if (rowsLetter_ == TextList::Surnames || rowsLetter_ == TextList::Places) {
      text += CellText(row, 0) + " " + CellText(row, 1) + " ";
    } else {
      text += CellText(row, 0) + " ";
    }
    text += "\r\n";
  }
  return text;
}

LocateResult ResultsState::LocateNext(std::string_view last, std::string_view first,
                                      bool fromCurrent, int firstVisibleRow) {
  constexpr std::string_view found = "Found.";
  constexpr std::string_view noMore = "No more found.";
  const std::string_view l = Trim(last);
  const std::string_view f = Trim(first);
  int start = 0;
  // Without fromCurrent the search starts at row 0. A firstVisibleRow of -2 gives start -1, which
  // the next line raises to 0.
  if (fromCurrent) start = (highlightRow_ >= 0 ? highlightRow_ : firstVisibleRow) + 1;
  if (start < 0) start = 0;
  auto matches = [&](int row) {
    // Text lists compare the last box with column 0 as "contains". People need both filled boxes
    // to match: the given name contains first, and the surname starts with last.
    if (IsTextKind(rowsKind_)) return !l.empty() && WildcardMatch(l, CellText(row, 0), mmContains);
    if (l.empty() && f.empty()) return false;
    const JInd* person = PersonAt(row);
    if (!person) return false;
    const JInd& p = *person;
    return (f.empty() || WildcardMatch(f, p.GivenName, mmContains)) &&
           (l.empty() || WildcardMatch(l, p.Surname, mmStartsWith));
  };
  for (int row = start; row < RowCount(); ++row) {
    if (matches(row)) {
      highlightMode_ = true;
      highlightRow_ = row;
      return {row, found};
    }
  }
  // A miss leaves the highlighted row as it was.
  return {-1, noMore};
}

} // namespace kx
