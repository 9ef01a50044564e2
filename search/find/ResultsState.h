#pragma once
// ResultsState: the results view without its widgets. It keeps which list
// is shown (ResultKind, TextResultLetter), builds the rows of that list from
// the model (DisplaySR), and holds the view's state: the columns with their
// sort directions, the sorted column, the filter row, the highlighted row.
// The window copies from it: it asks for RowCount and for the cells of the
// rows it paints (CellText makes a cell from the model when asked, so a
// list of a million rows costs one small reference per row).
//
// The rows refer to model objects: the owner calls Clear before the model
// is freed. Every change of rows or columns is bracketed by
// RowsAboutToChange and RowsChanged, which a view model turns into its
// reset notifications (rows also change during the "Watch Found" message
// boxes, while the window's event loop runs).
//
// User-interface thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/CheckProblem.h"
#include "model/Model.h"
#include "model/SurnameForDisplay.h"
#include "search/find/ResultColumns.h"
#include "search/find/ResultKind.h"
#include "search/find/ResultRow.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

// The row images: indexes of the main window's image list.
enum class RowImage : int { None = -1, Watched = 8, Untagged = 11, Tagged = 12 };

// The outcome of one Locate step: the row found (-1: none) and the text the
// locate dialog shows ("Found." or "No more found.").
struct LocateResult {
  int Row = -1;
  std::string_view Status;
};

class ResultsState {
public:
  ResultsState(Model& model, Settings& settings, FrontEnd& frontEnd,
               DebugLog& log = DebugLog::Instance());

  // How the screen prints surnames now (the setting "UpperDsp").
  SurnameCase ScreenSurnames() const { return SurnameCaseFor(settings_.GetBool("UpperDsp")); }

  ResultKind Kind() const noexcept { return kind_; }
  // A text kind also makes its letter the TextResultLetter.
  void SetResultKind(ResultKind kind);
  // The last text list shown: 'N', 'S', 'C', 'L', 'P', or 'X' for none.
  TextList TextResultLetter() const noexcept { return textLetter_; }

  // Rebuilds the rows for the kind, applies the filter row and shows
  // "N records found." (and "  Filtered to M.") on the status line. The
  // watched people of a person list (other than the watch list) are
  // announced in one message.
  void DisplaySR();
  // DisplaySR, when the kind is "SR", of a search result whose people the
  // caller knows:
  // found holds exactly the people whose InResults is set, in the order of
  // Individuals (the search that has just set the flags collects them).
  // The rows are DisplaySR's, without a second walk over every person.
  void DisplaySearchResult(const std::vector<JInd*>& found);
  // DisplaySR of the list shown, without announcing its watched people
  // again: after a marker change and when the filter row is applied or
  // cleared the list is the same one, only its rows are made anew.
  void RefreshSR();
  // Empties the list (closing the file), and forgets the data check's
  // problems, which refer to the model; the kind stays.
  void Clear();

  // The problems of the last data check, the rows of the "CHECK" list: a
  // row per problem, whose person is the problem's (go to, tag, colour
  // code act on him; a family without anybody has none).
  void SetCheckProblems(std::vector<CheckProblem> problems);
  // The row's problem in the "CHECK" list, nullptr otherwise.
  const CheckProblem* CheckProblemAt(int row) const;

  // Called at the start of DisplaySR (the window releases its browser
  // dialog), and around every change of rows or columns.
  std::function<void()> BeforeDisplay;
  std::function<void()> RowsAboutToChange;
  std::function<void()> RowsChanged;

  // Set when the person-list columns must be rebuilt from "[DISPLAYCOLS]"
  // (at first, after a text list, after the preferences changed them).
  bool ColumnsChanged = true;
  const std::vector<ResultColumn>& Columns() const noexcept { return columns_; }
  int ColumnCount() const noexcept { return static_cast<int>(columns_.size()); }

  int RowCount() const noexcept { return static_cast<int>(rows_.size()); }
  bool Empty() const noexcept { return rows_.empty(); }
  // Whether the rows shown are a text list (rather than people).
  bool RowsAreText() const noexcept { return IsTextKind(rowsKind_); }
  // The text list the rows were built for (None for people).
  TextList RowsTextList() const noexcept { return RowsAreText() ? rowsLetter_ : TextList::None; }
  const ResultRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
  // Column 0 is the caption; empty for a row or column out of range.
  std::string CellText(int row, int column) const;
  std::string Caption(int row) const { return CellText(row, 0); }
  std::vector<std::string> RowCells(int row) const;
  // The row's person (person lists), nullptr otherwise.
  JInd* PersonAt(int row) const;
  RowImage ImageOf(int row) const;
  // The person's colour code, 0 for text rows.
  int ColorCodeOf(int row) const;

  int SortedColumn() const noexcept { return sortedColumn_; }
  int HighlightRow() const noexcept { return highlightRow_; }
  bool HighlightMode() const noexcept { return highlightMode_; }
  // Hover hints: "SRMouseOver", never for the roots.
  bool HintsOn() const noexcept { return hintsOn_; }
  // The last "records found." message.
  const std::string& Message() const noexcept { return message_; }

  // Column click: flips the column's direction and sorts by the column's
  // order. False when the list does not sort by it (the "Tag" column of a
  // person list other than roots shows "Cannot sort by Tag").
  bool SortByColumn(int column);

  // The filter row: one text per column; a text that is empty or equals
  // its column caption filters nothing.
  const std::vector<std::string>& FilterTexts() const noexcept { return filterTexts_; }
  void SetFilterText(int column, std::string text);
  bool Filtering() const noexcept { return filtering_; }
  // Enter in the filter row: rebuild and filter, keeping the filter texts.
  void ApplyFilterRow();
  // Escape: rebuild unfiltered, the filter row back to the captions.
  void ClearFilterRow() { RefreshSR(); }
  // Filter texts back to the column captions.
  void ResetFilterRow();
  // Deletes the rows of which no filtered column matches its cell.
  void FilterSR();

  // "&Remove from Results List" / "&Remove from List": removes exactly the
  // rows given, clearing their person's InResults, or their note's or
  // source's Found (the other text lists remove nothing). Returns the
  // number removed.
  int RemoveFromList(std::vector<int> rows);
  // The clipboard text of "Cop&y Selected" for the rows given.
  std::string CopyText(const std::vector<int>& rows) const;

  // One Locate step: last (or the text of a text list) and first as typed;
  // fromCurrent starts after the highlighted row, or after firstVisibleRow
  // when none is highlighted. A hit becomes the highlighted row. Both boxes
  // empty (person lists) or an empty text (text lists) find nothing.
  LocateResult LocateNext(std::string_view last, std::string_view first, bool fromCurrent,
                          int firstVisibleRow);

private:
  bool IsListed(const JInd& person) const;
  std::string CellOf(const ResultRow& row, int column) const;
  void Display(bool announceWatches, const std::vector<JInd*>* found = nullptr);
  void AddPersonRows(bool announceWatches, const std::vector<JInd*>* found);
  void DisplayTextResults();
  void AddTextRows();
  void DisplayCheckRows();
  std::string CheckCell(const ResultRow& row, int column) const;
  void ShowCount(int added);
  void SortRows(int column, int direction);
  template <class Change> void ChangeRows(Change change);

  Model& model_;
  Settings& settings_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
  ResultKind kind_ = ResultKind::None;
  TextList textLetter_ = TextList::None;
  // What the rows were built for: the kind may change before the next
  // DisplaySR, the rows' objects may not be read as another kind's.
  ResultKind rowsKind_ = ResultKind::None;
  TextList rowsLetter_ = TextList::None;
  std::vector<ResultColumn> columns_;
  std::vector<ResultRow> rows_;
  std::vector<std::string> filterTexts_;
  std::string message_;
  int sortedColumn_ = -1;
  int highlightRow_ = -1;
  bool highlightMode_ = false;
  bool hintsOn_ = false;
  bool filtering_ = false;
  bool upperSurnames_ = false;
  std::vector<CheckProblem> checkProblems_;
};

} // namespace kx
