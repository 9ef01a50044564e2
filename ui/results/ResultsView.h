#pragma once
// ResultsView: the results list of the main window (lvResults) with its
// filter row (lvFilter) and its two pop-up menus, built into a pane the
// window owns. The rows live in the session's ResultsState; this class
// shows them through a table model that reads only the rows on screen,
// and turns clicks, keys and menu items into calls on the core.
//
// The window calls Clear (or lets the file close, which clears the state)
// before the model is freed; the view never holds a person past that.
// The window owns the view (it has no Qt parent) and destroys it before
// the session, whose ResultsState it hooks into; the widgets belong to the
// pane.

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

#include "search/find/ResultKind.h"
#include "search/find/ResultRow.h"

class QMenu;
class QModelIndex;
class QTableView;
class QWidget;

namespace kx {
class FileSession;
class JInd;
class UsedByIndex;
} // namespace kx

namespace kx::ui {

class ResultsFilterRow;
class ResultsTableModel;

class ResultsView : public QObject {
  Q_OBJECT
public:
  // pane: an empty widget (pnlResults); the filter row and the list are
  // put into it, the list under the filter row.
  ResultsView(FileSession& session, QWidget* pane);
  ~ResultsView() override;

  QTableView* List() const noexcept { return list_; }
  ResultsFilterRow* Filter() const noexcept { return filter_; }
  QMenu* PersonMenu() const noexcept { return personMenu_; }
  QMenu* TextMenu() const noexcept { return textMenu_; }

  // Enter in the filter row: the list rebuilt and filtered by its texts.
  void ApplyFilter();
  // Escape: the unfiltered list, the filter row back to the captions.
  void Redisplay();
  // Empties the list (the file is closing).
  void Clear();

  void SelectAll();
  void DeselectAll();
  void InvertSelection();
  // The selected rows, ascending; the focused row (-1 none).
  std::vector<int> SelectedRows() const;
  int FocusedRow() const;

  // One step of the locate dialog: highlights and shows the next row whose
  // person matches last and first (or whose caption holds last in a text
  // list); returns "Found." or "No more found.".
  QString Locate(const QString& last, const QString& first, bool fromCurrent);

  // Double click, Enter and the pop-up items.
  void Activate(int row);
  void MakeCurrent();
  void ShowAsAlternate();
  void CopySelected();
  void RemoveSelected();

  // Text rows to be viewed (note, source, citation viewers; the bearers of
  // a surname). Without it the user is told the feature is not there yet.
  std::function<void(ResultKind kind, const ResultRow& row)> OnViewDetails;
  // "Make Top of Tree" and "Make Top of Tree 2" (the item's name) with the
  // focused row's person.
  std::function<void(const char* item, JInd& person)> OnTreeItem;
  // "&Hilite in Tree" with the people of the selected rows, in row order.
  std::function<void(const std::vector<const JInd*>& people)> OnHilite;
  // "Find Relationship with Current" with the focused row's person.
  std::function<void(JInd& person)> OnFindRelationship;
  // The open file's Used By index, for "&Tag Individuals" on notes,
  // sources and citations. Unset: one is made for the command.
  std::function<const UsedByIndex&()> UsedBy;

signals:
  // After every rebuild of the rows: the window sets the results tab's
  // image (none when empty).
  void ListChanged(bool empty);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildWidgets(QWidget* pane);
  void ConnectMenus();
  void RowsChanged();
  void SyncFilterRow();
  void HeaderClicked(int column);
  void ShowMenu(const QPoint& position);
  void SelectionChanged();
  void NotYetAvailable();
  void ColorItemTexts();
  // "&Tag Individuals": the people of the selected text rows.
  void TagIndividuals();

  FileSession& session_;
  QTableView* list_ = nullptr;
  ResultsFilterRow* filter_ = nullptr;
  ResultsTableModel* model_ = nullptr;
  QMenu* personMenu_ = nullptr;
  QMenu* textMenu_ = nullptr;
};

} // namespace kx::ui
