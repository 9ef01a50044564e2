/*
 * Wires the session's ResultsState to a table view, a filter row and two pop-up menus. The state's
 * RowsAboutToChange and RowsChanged hooks bracket each rebuild with a model reset; afterwards
 * RowsChanged sizes the columns, refills the filter row and emits ListChanged. Clicks, keys and
 * menu items become calls on the state, the marker commands or the browse front end; items whose
 * callback is unset show a not-yet-available message. The filter row and the list share column
 * widths and horizontal scroll position in both directions.
 */
#include "ui/results/ResultsView.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "browse/viewer/TextResultPeople.h"
#include "browse/viewer/UsedByIndex.h"
#include "gedcom/session/FileSession.h"
#include "search/find/ResultsState.h"
#include "ui/results/ResultsFilterRow.h"
#include "ui/results/ResultsPopupMenu.h"
#include "ui/results/ResultsTableModel.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

ResultsView::ResultsView(FileSession& session, QWidget* pane) : session_(session) {
  BuildWidgets(pane);
  ResultsState& state = session_.Results();
  // The model reset must begin before the state changes its rows and end after it, so the view
  // never reads rows in the middle of a change.
  state.RowsAboutToChange = [this] { model_->BeginChange(); };
  state.RowsChanged = [this] {
    model_->EndChange();
    RowsChanged();
  };
  ConnectMenus();
  // One pass at construction so the columns, filter row and hint match whatever the state already
  // holds.
  RowsChanged();
}

ResultsView::~ResultsView() {
  ResultsState& state = session_.Results();
  // The hooks capture this; clearing them keeps the state, which outlives the view, from calling
  // into a destroyed object.
  state.RowsAboutToChange = nullptr;
  state.RowsChanged = nullptr;
}

void ResultsView::BuildWidgets(QWidget* pane) {
  auto* layout = qobject_cast<QVBoxLayout*>(pane->layout());
  if (!layout) {
    // Any other kind of layout is replaced by a vertical one so the filter row can sit above the
    // list.
    delete pane->layout();
    layout = new QVBoxLayout(pane);
  }
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  filter_ = new ResultsFilterRow(pane);
  layout->addWidget(filter_);

  list_ = new QTableView(pane);
  list_->setObjectName("lvResults");
  model_ = new ResultsTableModel(session_.Results(), session_.Browse().GetSettings(),
                                 session_.Browse().ColorCodes, this);
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setShowGrid(true);
  list_->setWordWrap(false);
  list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Fixed row heights keep a hundred thousand rows as cheap as a hundred.
  QHeaderView* rows = list_->verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // Row height is one text line plus four pixels of padding.
  rows->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  QHeaderView* header = list_->horizontalHeader();
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setMinimumSectionSize(1);
  // The view filters its own list's keys to catch Enter before QTableView handles it; see
  // eventFilter.
  list_->installEventFilter(this);
  layout->addWidget(list_, 1);

  connect(header, &QHeaderView::sectionClicked, this, &ResultsView::HeaderClicked);
  connect(header, &QHeaderView::sectionResized, this,
          [this](int column, int, int width) { filter_->SetCellWidth(column, width); });
  connect(list_->horizontalScrollBar(), &QScrollBar::valueChanged, filter_->horizontalScrollBar(),
          &QScrollBar::setValue);
  // An edited cell may scroll the filter row itself; the list follows.
  connect(filter_->horizontalScrollBar(), &QScrollBar::valueChanged, list_->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(list_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { Activate(index.row()); });
  connect(list_, &QWidget::customContextMenuRequested, this, &ResultsView::ShowMenu);
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ResultsView::SelectionChanged);
  connect(filter_, &ResultsFilterRow::ApplyRequested, this, &ResultsView::ApplyFilter);
  connect(filter_, &ResultsFilterRow::EscapeRequested, this, &ResultsView::Redisplay);

  // Both menus are children of the list, so they are freed with it.
  personMenu_ = BuildResultsMenu(list_);
  textMenu_ = BuildTextResultsMenu(list_);
}

void ResultsView::ConnectMenus() {
  // Connects a named action's triggered signal to a handler; a wrong name makes MenuItem return
  // nullptr and the connect fail.
  auto on = [this](QMenu* menu, const char* name, auto handler) {
    connect(MenuItem(*menu, name), &QAction::triggered, this, handler);
  };
  for (QMenu* menu : {personMenu_, textMenu_}) {
    // Both menus carry the three selection items, each named with its menu's prefix.
    const char* selectAll = menu == personMenu_ ? "pmiSRSelectAll" : "pmiTRSelectAll";
    const char* deselect = menu == personMenu_ ? "pmiSRDeselectAll" : "pmiTRDeselectAll";
    const char* invert = menu == personMenu_ ? "pmiSRInvertSelection" : "pmiTRInvertSelection";
    on(menu, selectAll, [this] { SelectAll(); });
    on(menu, deselect, [this] { DeselectAll(); });
    on(menu, invert, [this] { InvertSelection(); });
  }
  on(personMenu_, "pmiSRMakeCurrent", [this] { MakeCurrent(); });
  on(personMenu_, "pmiSRShowAlternate", [this] { ShowAsAlternate(); });
  on(personMenu_, "pmiSRCopy", [this] { CopySelected(); });
  on(personMenu_, "pmiSRRemove", [this] { RemoveSelected(); });
  on(personMenu_, "pmiSRFindRelationship", [this] {
    JInd* person = session_.Results().PersonAt(FocusedRow());
    if (!person) return;
    if (OnFindRelationship)
      OnFindRelationship(*person);
    else
      NotYetAvailable();
  });
  // The marker items act on the selected rows, and on nothing without a
  // focused row.
  auto marker = [this, on](const char* name, auto change) {
    on(personMenu_, name, [this, change] {
      if (FocusedRow() < 0) return;
      std::vector<JInd*> people;
      // Rows with no person are skipped, so a text row in the selection adds nothing to the list.
      for (int row : SelectedRows())
        if (JInd* person = session_.Results().PersonAt(row)) people.push_back(person);
      change(session_.Markers(), std::span<JInd* const>(people));
    });
  };
  marker("pmiSRTag", [](MarkerCommands& m, auto people) { m.TagPeople(people, true); });
  marker("pmiSRUnTag", [](MarkerCommands& m, auto people) { m.TagPeople(people, false); });
  marker("pmiSRWatchOff", [](MarkerCommands& m, auto people) { m.TurnWatchOff(people); });
  marker("pmiSRBookmarkOff", [](MarkerCommands& m, auto people) { m.TurnBookmarkOff(people); });
  // Code 0 is the Reset item and 1 to 6 set that colour code, matching the pmiSRColor names built
  // in the menu.
  for (int code = 0; code <= 6; ++code)
    marker(QByteArray("pmiSRColor").append(QByteArray::number(code)).constData(),
           [code](MarkerCommands& m, auto people) { m.SetColorCode(people, code); });
  on(personMenu_, "pmiSRHilite", [this] {
    std::vector<const JInd*> people;
    // Unlike the marker items, Hilite needs no focused row; SelectedRows already puts the people
    // in row order.
    for (int row : SelectedRows())
      if (const JInd* person = session_.Results().PersonAt(row)) people.push_back(person);
    if (OnHilite)
      OnHilite(people);
    else
      NotYetAvailable();
  });
  for (const char* name : {"pmiSRTopOfTree", "pmiSRTopOfTree2"})
    on(personMenu_, name, [this, name] {
      JInd* person = session_.Results().PersonAt(FocusedRow());
      if (!person) return;
      if (OnTreeItem)
        OnTreeItem(name, *person);
      else
        NotYetAvailable();
    });
  // The colour item captions are refreshed just before every showing, as the code names may have
  // changed since.
  connect(personMenu_, &QMenu::aboutToShow, this, &ResultsView::ColorItemTexts);

  on(textMenu_, "pmiTRViewDetails", [this] { Activate(FocusedRow()); });
  on(textMenu_, "pmiTRRemove", [this] { RemoveSelected(); });
  on(textMenu_, "pmiTRCopy", [this] { CopySelected(); });
  on(textMenu_, "pmiTRTag", [this] { TagIndividuals(); });
}

void ResultsView::RowsChanged() {
  const ResultsState& state = session_.Results();
  QHeaderView* header = list_->horizontalHeader();
  for (int column = 0; column < state.ColumnCount(); ++column)
    header->resizeSection(column, state.Columns()[static_cast<std::size_t>(column)].Width);
  // The widths were measured for another font and no row picture: the
  // picture and a caption (a root's tree depth) must both fit, or the
  // depth shows as "...". The hint looks at the first rows, which for the
  // roots hold the deepest trees.
  if (!state.RowsAreText() && state.ColumnCount() > 0) {
    // The first column only grows: a stored width of 40 with contents needing 60 becomes 60, while
    // contents needing 30 leave it at 40.
    const int given = header->sectionSize(0);
    list_->resizeColumnToContents(0);
    if (header->sectionSize(0) < given) header->resizeSection(0, given);
  }
  SyncFilterRow();
  emit ListChanged(state.Empty());
}

void ResultsView::SyncFilterRow() {
  const ResultsState& state = session_.Results();
  std::vector<std::string> captions;
  for (const ResultColumn& column : state.Columns())
    captions.push_back(column.Caption);
  filter_->SetCells(captions, state.FilterTexts());
  for (int column = 0; column < state.ColumnCount(); ++column)
    filter_->SetCellWidth(column, list_->columnWidth(column));
  // The filter row starts at the list's current scroll so a rebuilt filter row is not shown
  // shifted.
  filter_->horizontalScrollBar()->setValue(list_->horizontalScrollBar()->value());
}

void ResultsView::ApplyFilter() {
  ResultsState& state = session_.Results();
  // With no result kind there is no list to filter, so Enter does nothing.
  if (state.Kind() == ResultKind::None) return;
  const std::vector<std::string> texts = filter_->Texts();
  // Every cell text, a still-shown caption included, is handed to the state column by column
  // before the single ApplyFilterRow call.
  for (int column = 0; column < static_cast<int>(texts.size()); ++column)
    state.SetFilterText(column, texts[static_cast<std::size_t>(column)]);
  state.ApplyFilterRow();
}

void ResultsView::Redisplay() {
  ResultsState& state = session_.Results();
  if (state.Kind() == ResultKind::None) return;
  state.ClearFilterRow();
}

void ResultsView::Clear() {
  session_.Results().Clear();
}

void ResultsView::HeaderClicked(int column) {
  session_.Results().SortByColumn(column);
}

void ResultsView::SelectAll() {
  list_->selectAll();
}

void ResultsView::DeselectAll() {
  list_->clearSelection();
}

void ResultsView::InvertSelection() {
  if (model_->rowCount() == 0 || model_->columnCount() == 0) return;
  // One selection spanning every cell, toggled at once, inverts all rows in a single step instead
  // of row by row.
  const QItemSelection all(model_->index(0, 0),
                           model_->index(model_->rowCount() - 1, model_->columnCount() - 1));
  list_->selectionModel()->select(all, QItemSelectionModel::Toggle);
}

std::vector<int> ResultsView::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : list_->selectionModel()->selectedRows())
    rows.push_back(index.row());
  // selectedRows keeps no particular order; the sort gives ascending rows, e.g. selecting row 7
  // and then row 2 yields 2, 7.
  std::sort(rows.begin(), rows.end());
  return rows;
}

int ResultsView::FocusedRow() const {
  const QModelIndex current = list_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void ResultsView::SelectionChanged() {
  const auto count = static_cast<int>(list_->selectionModel()->selectedRows().size());
  // Counts whole selected rows, which with row selection are exactly the rows the user picked.
  session_.Browse().GetFrontEnd().ShowStatus(StatusKind::Status,
                                             std::to_string(count) + " Rows Selected.");
}

QString ResultsView::Locate(const QString& last, const QString& first, bool fromCurrent) {
  ResultsState& state = session_.Results();
  const LocateResult result =
      state.LocateNext(FromQString(last), FromQString(first), fromCurrent, list_->rowAt(0));
  if (result.Row >= 0)
    list_->scrollTo(model_->index(result.Row, 0), QAbstractItemView::PositionAtTop);
  // The viewport is repainted whether or not a row was found, so the state's highlight row is
  // redrawn.
  list_->viewport()->update();
  return ToQString(result.Status);
}

void ResultsView::Activate(int row) {
  ResultsState& state = session_.Results();
  if (row < 0 || row >= state.RowCount()) return;
  // A row with a person always opens that person in the main window; only rows without one go on
  // to the details handler.
  if (JInd* person = state.PersonAt(row)) {
    session_.Browse().ShowPerson(person, WindowTarget::Main);
    return;
  }
  // For kind TEXTP a row without a person ends here, and no details handler is called.
  if (state.Kind() == ResultKind::TEXTP) return;
  if (OnViewDetails)
    OnViewDetails(state.Kind(), state.Row(row));
  else
    NotYetAvailable();
}

void ResultsView::MakeCurrent() {
  if (JInd* person = session_.Results().PersonAt(FocusedRow()))
    session_.Browse().ShowPerson(person, WindowTarget::Main);
}

void ResultsView::ShowAsAlternate() {
  if (JInd* person = session_.Results().PersonAt(FocusedRow()))
    session_.Browse().ShowPerson(person, WindowTarget::Alternate);
}

void ResultsView::CopySelected() {
  // Copy and Remove need a focused row, then act on the whole selection.
  if (FocusedRow() < 0) return;
  QApplication::clipboard()->setText(ToQString(session_.Results().CopyText(SelectedRows())));
  session_.Browse().GetFrontEnd().ShowStatus(StatusKind::Status,
                                             "Selected entries have been copied to the clipboard.");
}

void ResultsView::RemoveSelected() {
  if (FocusedRow() < 0) return;
  session_.Results().RemoveFromList(SelectedRows());
}

void ResultsView::ShowMenu(const QPoint& position) {
  const ResultsState& state = session_.Results();
  // No menu on an empty list; otherwise the text or the person menu, by the kind of rows.
  if (state.Empty()) return;
  QMenu* menu = state.RowsAreText() ? textMenu_ : personMenu_;
  // customContextMenuRequested gives viewport coordinates, which are mapped to the screen for
  // popup.
  menu->popup(list_->viewport()->mapToGlobal(position));
}

void ResultsView::ColorItemTexts() {
  const auto& codes = session_.Browse().ColorCodes;
  // Only codes 1 to 6 have menu items; a code with an empty name keeps its numbered caption.
  for (int code = 1; code <= 6 && code < static_cast<int>(codes.size()); ++code) {
    const std::string name = std::string(codes[static_cast<std::size_t>(code)].Name);
    if (name.empty()) continue;
    const QByteArray item = QByteArray("pmiSRColor").append(QByteArray::number(code));
    if (QAction* action = MenuItem(*personMenu_, item.constData()))
      action->setText("   " + ToQString(name) + "   ");
  }
}

void ResultsView::TagIndividuals() {
  const ResultsState& state = session_.Results();
  // Only text lists have associated individuals to tag.
  if (FocusedRow() < 0 || !state.RowsAreText()) return;
  FrontEnd& frontEnd = session_.Browse().GetFrontEnd();
  TextRowsPeople found;
  {
    // The busy cursor lives only for this block, so it is restored before the status line is
    // shown.
    const BusyCursor busy;
    std::unique_ptr<UsedByIndex> made;
    // Without a UsedBy provider a temporary index is built from the model for this one command and
    // freed at the end of the block.
    if (!UsedBy) made = std::make_unique<UsedByIndex>(session_.GetModel());
    found = PeopleOfTextRows(state, SelectedRows(), UsedBy ? UsedBy() : *made, session_.GetModel());
    // Tagging happens only when people were found; the status line reports whether the lookup was
    // available, not how many were tagged.
    if (!found.People.empty()) session_.Markers().TagPeople(found.People, true);
  }
  frontEnd.ShowStatus(StatusKind::Status,
                      found.Available ? "Associated Individuals have been Tagged."
                                      : "Nothing Tagged.  Function not available at this time.");
}

void ResultsView::NotYetAvailable() {
  session_.Browse().GetFrontEnd().Message("This feature is not yet available.");
}

bool ResultsView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Both Return and the keypad Enter open the focused row; returning true keeps QTableView from
    // acting on the key.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Activate(FocusedRow());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

} // namespace kx::ui
