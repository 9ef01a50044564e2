/*
 * Builds a two-list column chooser: the available columns on the left, kept sorted, and the chosen
 * ones on the right in display order, with move buttons between the lists and order buttons beside
 * them. SetSelected fills both lists from ColumnNames, leaving out "Tag". Include, Exclude,
 * MoveAll, MoveBy, Defaults and drag-reordering in the event filter each end in Changed, which
 * refreshes the buttons and emits changed. The marks are list selections, which MarkedRows reads
 * as sorted rows.
 */
#include "ui/prefs/PrefsColumnSelector.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "search/find/ResultColumns.h"

namespace kx::ui {

namespace {

// With autoDefault off, a focused button never becomes the dialog's default button for Enter.
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

QListWidget* List(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  // Extended selection allows several marks at once, using Shift and Ctrl.
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return list;
}

// "Dflt": the default columns after the fixed "Tag".
QStringList DefaultColumns() {
  QStringList columns;
  // "Tag" is left out here and in SetSelected, so it never shows in either list.
  for (const std::string& name : DefaultDisplayColumns())
    if (name != "Tag") columns << QString::fromStdString(name);
  return columns;
}

std::vector<int> MarkedRows(const QListWidget& list) {
  std::vector<int> rows;
  for (const QListWidgetItem* item : list.selectedItems())
    rows.push_back(list.row(item));
  // selectedItems gives no row order, so the rows are sorted into ascending order.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void Mark(QListWidget& list, int row) {
  list.clearSelection();
  // A row out of range, such as 0 on an empty list or -1, leaves nothing marked.
  if (row >= 0 && row < list.count()) list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

} // namespace

PrefsColumnSelector::PrefsColumnSelector(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlColumns"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Available Columns"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Selected Columns"), this), 0, 2);
  available_ = List(this, "lbxColsAvail");
  selected_ = List(this, "lbxColsSel");
  grid->addWidget(available_, 1, 0);
  grid->addWidget(selected_, 1, 2);

  auto* middle = new QVBoxLayout;
  include_ = Button(this, "IncludeBtn", "->");
  includeAll_ = Button(this, "IncAllBtn", ">>");
  exclude_ = Button(this, "ExcludeBtn", "<-");
  excludeAll_ = Button(this, "ExcAllBtn", "<<");
  middle->addStretch(1);
  for (QPushButton* button : {include_, includeAll_, exclude_, excludeAll_})
    middle->addWidget(button);
  middle->addStretch(1);
  grid->addLayout(middle, 1, 1);

  auto* side = new QVBoxLayout;
  up_ = Button(this, "btnMoveUp", "^");
  down_ = Button(this, "btnMoveDn", "V");
  QPushButton* defaults = Button(this, "btnColsDflt", "Dflt");
  side->addStretch(1);
  for (QPushButton* button : {up_, down_, defaults})
    side->addWidget(button);
  side->addStretch(1);
  grid->addLayout(side, 1, 3);

  connect(include_, &QPushButton::clicked, this, &PrefsColumnSelector::Include);
  connect(exclude_, &QPushButton::clicked, this, &PrefsColumnSelector::Exclude);
  connect(includeAll_, &QPushButton::clicked, this, [this] { MoveAll(available_, selected_); });
  connect(excludeAll_, &QPushButton::clicked, this, [this] { MoveAll(selected_, available_); });
  connect(up_, &QPushButton::clicked, this, [this] { MoveBy(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { MoveBy(1); });
  connect(defaults, &QPushButton::clicked, this, &PrefsColumnSelector::Defaults);
  for (QListWidget* list : {available_, selected_})
    connect(list, &QListWidget::itemSelectionChanged, this, &PrefsColumnSelector::UpdateButtons);
  connect(available_, &QListWidget::itemDoubleClicked, this, &PrefsColumnSelector::Include);
  connect(selected_, &QListWidget::itemDoubleClicked, this, &PrefsColumnSelector::Exclude);
  // The filter goes on the viewport because mouse events for the items arrive there.
  selected_->viewport()->installEventFilter(this);
}

void PrefsColumnSelector::SetSelected(const QStringList& columns) {
  available_->clear();
  selected_->clear();
  // The chosen columns appear in the given order, unchecked; every other known name except "Tag"
  // goes to the available list.
  selected_->addItems(columns);
  for (std::string_view name : ColumnNames()) {
    const QString column = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (column != QLatin1String("Tag") && !columns.contains(column)) available_->addItem(column);
  }
  available_->sortItems();
  UpdateButtons();
}

QStringList PrefsColumnSelector::Selected() const {
  QStringList columns;
  for (int k = 0; k < selected_->count(); ++k)
    columns << selected_->item(k)->text();
  return columns;
}

void PrefsColumnSelector::MarkFirst() {
  selected_->clearSelection();
  available_->clearSelection();
  // The first available column is marked, else the first chosen one; with both lists empty,
  // nothing is marked.
  if (available_->count() > 0)
    Mark(*available_, 0);
  else
    Mark(*selected_, 0);
  UpdateButtons();
}

void PrefsColumnSelector::Include() {
  MoveMarked(available_, selected_);
}

void PrefsColumnSelector::Exclude() {
  MoveMarked(selected_, available_);
}

// From the last marked to the first, so that several arrive in reverse
// order; the item now where the first marked one was is marked next.
void PrefsColumnSelector::MoveMarked(QListWidget* from, QListWidget* to) {
  const std::vector<int> rows = MarkedRows(*from);
  if (rows.empty()) return;
  // Taking from the highest row first keeps the lower rows' indexes valid. Example: rows {1, 3}
  // take row 3 and then row 1, and they arrive in that order.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    to->addItem(from->takeItem(*row));
  // Only the available list is re-sorted; the chosen list keeps its order, with new items at the
  // end.
  if (to == available_) available_->sortItems();
  // Example: 5 items with rows {1, 3} moved leaves 3, and row min(1, 2) = 1 is marked. With rows
  // {3, 4} moved, row 2 is marked. An emptied list gives -1, which marks nothing.
  Mark(*from, std::min(rows.front(), from->count() - 1));
  Changed();
}

void PrefsColumnSelector::MoveAll(QListWidget* from, QListWidget* to) {
  // Taking row 0 each time keeps the source order.
  while (from->count() > 0)
    to->addItem(from->takeItem(0));
  if (to == available_) available_->sortItems();
  Changed();
}

int PrefsColumnSelector::MarkedSelectedRow() const {
  const std::vector<int> rows = MarkedRows(*selected_);
  // Only the first marked row counts, so MoveBy moves a single item.
  return rows.empty() ? -1 : rows.front();
}

void PrefsColumnSelector::MoveBy(int step) {
  const int row = MarkedSelectedRow();
  const int to = row + step;
  // Example: the top row with step -1 gives to = -1 and nothing happens; no mark gives row -1 and
  // also returns.
  if (row < 0 || to < 0 || to >= selected_->count()) return;
  selected_->insertItem(to, selected_->takeItem(row));
  Mark(*selected_, to);
  Changed();
}

void PrefsColumnSelector::Defaults() {
  // Every column goes back to the available list first; then each default column is pulled over in
  // DefaultColumns order. A default that is not in the list is skipped.
  MoveAll(selected_, available_);
  for (const QString& column : DefaultColumns()) {
    const QList<QListWidgetItem*> found = available_->findItems(column, Qt::MatchExactly);
    if (!found.isEmpty()) selected_->addItem(available_->takeItem(available_->row(found.front())));
  }
  Changed();
}

void PrefsColumnSelector::Changed() {
  UpdateButtons();
  emit changed();
}

void PrefsColumnSelector::UpdateButtons() {
  // These depend only on whether the list has items; with nothing marked, MoveMarked simply
  // returns.
  include_->setEnabled(available_->count() > 0);
  includeAll_->setEnabled(available_->count() > 0);
  exclude_->setEnabled(selected_->count() > 0);
  excludeAll_->setEnabled(selected_->count() > 0);
  const int row = MarkedSelectedRow();
  up_->setEnabled(row > 0);
  // Down is enabled only when the marked row has a row below it.
  down_->setEnabled(row >= 0 && row < selected_->count() - 1);
}

// A column of the shown list dragged onto another takes that one's place.
bool PrefsColumnSelector::eventFilter(QObject* watched, QEvent* event) {
  if (watched != selected_->viewport()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) break;
    downAt_ = mouse->position().toPoint();
    // A press on empty space gives row -1, so no drag can start.
    dragRow_ = selected_->row(selected_->itemAt(downAt_));
    dragging_ = false;
    break;
  }
  case QEvent::MouseMove: {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (dragRow_ < 0 || !(mouse->buttons() & Qt::LeftButton)) break;
    // The drag starts once the pointer has moved the system drag distance, measured as Manhattan
    // length, from the press.
    if (!dragging_ && (mouse->position().toPoint() - downAt_).manhattanLength() >=
                          QApplication::startDragDistance())
      dragging_ = true;
    // While dragging the marks stay as they were.
    if (dragging_) return true;
    break;
  }
  case QEvent::MouseButtonRelease: {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Only a left-button release after a drag drops; any other release just resets the drag state.
    const bool dropped = dragging_ && mouse->button() == Qt::LeftButton;
    const int from = dragRow_;
    dragRow_ = -1;
    dragging_ = false;
    if (!dropped) break;
    const int to = selected_->row(selected_->itemAt(mouse->position().toPoint()));
    // Example: dragging row 1 onto row 3 in [a, b, c, d] gives [a, c, d, b] after the take and
    // insert. A drop on empty space or on the same row changes nothing.
    if (to >= 0 && to != from) {
      selected_->insertItem(to, selected_->takeItem(from));
      Mark(*selected_, to);
      Changed();
    }
    // The release is consumed even when nothing moved, so the list does not treat it as a click
    // that changes the marks.
    return true;
  }
  default:
    break;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace kx::ui
