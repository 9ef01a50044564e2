#include "ui/results/ResultsFilterRow.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

#include "ui/widgets/QtText.h"

namespace kx::ui {

ResultsFilterRow::ResultsFilterRow(QWidget* parent) : QTableWidget(1, 0, parent) {
  setObjectName("lvFilter");
  verticalHeader()->hide();
  horizontalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  setFixedHeight(verticalHeader()->defaultSectionSize() + 2 * frameWidth());
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // A cell is typed into, never chosen: a selected cell would stay painted
  // in the highlight colour over its grey caption.
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::AllEditTriggers);
  // The editor closes on Enter and Escape before the grid sees the key;
  // its end hint tells which key closed it.
  connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
            if (hint == QAbstractItemDelegate::SubmitModelCache) emit ApplyRequested();
            if (hint == QAbstractItemDelegate::RevertModelCache) emit EscapeRequested();
          });
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!filling_) Recolor(item);
  });
}

void ResultsFilterRow::SetCells(const std::vector<std::string>& captions,
                                const std::vector<std::string>& texts) {
  filling_ = true;
  captions_ = captions;
  const int count = static_cast<int>(captions.size());
  // Back to the captions: no cell stays current from the list before.
  if (texts.size() < captions.size() || std::equal(captions.begin(), captions.end(), texts.begin()))
    setCurrentIndex(QModelIndex());
  if (columnCount() != count) setColumnCount(count);
  for (int column = 0; column < count; ++column) {
    const auto c = static_cast<std::size_t>(column);
    const std::string& text = c < texts.size() ? texts[c] : captions[c];
    QTableWidgetItem* cell = item(0, column);
    if (!cell) {
      cell = new QTableWidgetItem;
      setItem(0, column, cell);
    }
    cell->setText(ToQString(text));
    Recolor(cell);
  }
  filling_ = false;
}

std::vector<std::string> ResultsFilterRow::Texts() const {
  std::vector<std::string> texts;
  for (int column = 0; column < columnCount(); ++column) {
    const QTableWidgetItem* cell = item(0, column);
    texts.push_back(cell ? FromQString(cell->text()) : std::string());
  }
  return texts;
}

void ResultsFilterRow::SetCellWidth(int column, int width) {
  if (column >= 0 && column < columnCount()) setColumnWidth(column, width);
}

void ResultsFilterRow::keyPressEvent(QKeyEvent* event) {
  // Keys an open editor passes on: its closing (after the text is
  // committed) applies or cancels, see closeEditor above.
  if (state() == QAbstractItemView::EditingState) {
    QTableWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    emit ApplyRequested();
    return;
  case Qt::Key_Escape:
    emit EscapeRequested();
    return;
  default:
    QTableWidget::keyPressEvent(event);
  }
}

// The captions are greyed so they read as hints, not as filters.
void ResultsFilterRow::Recolor(QTableWidgetItem* cell) {
  const auto column = static_cast<std::size_t>(cell->column());
  const bool caption =
      column < captions_.size() && FromQString(cell->text().trimmed()) == captions_[column];
  const QBrush brush = caption || cell->text().trimmed().isEmpty()
                           ? QBrush(Qt::gray)
                           : palette().brush(QPalette::Text);
  const bool was = filling_;
  filling_ = true;
  cell->setForeground(brush);
  filling_ = was;
}

} // namespace kx::ui
