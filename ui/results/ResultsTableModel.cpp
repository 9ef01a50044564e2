/*
 * Answers Qt's cell queries for the results list by asking the ResultsState for each value on
 * demand, turning its row images into small painted icons and its colour codes into brushes and a
 * bold font. The highlighted row and the sorted column override the colour code: Background gives
 * them fixed colours, and Coded keeps their text in the default colour and weight. Tooltips come
 * from the person's short or long info text, chosen by the SRInfoBox setting.
 */
#include "ui/results/ResultsTableModel.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "browse/PersonInfoLong.h"
#include "search/find/ResultsState.h"
#include "services/base/Settings.h"
#include "ui/markers/ColorText.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// The row images: an empty box, a ticked box, and an eye for the watched.
QIcon RowIcon(RowImage image) {
  // The three icons are painted once, from the constructor, on a transparent 14 by 14 pixmap; a
  // watched row shows an eye instead of a box.
  QPixmap pixmap(14, 14);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (image == RowImage::Watched) {
    painter.setPen(QPen(QColor(0, 0, 128), 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(1, 3.5, 12, 7));
    painter.setBrush(QColor(0, 0, 128));
    painter.drawEllipse(QRectF(5, 5, 4, 4));
    return QIcon(pixmap);
  }
  painter.setPen(QPen(Qt::darkGray, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(1.5, 1.5, 11, 11));
  // Untagged stops at the empty box; Tagged adds a green tick over it.
  if (image == RowImage::Tagged) {
    painter.setPen(QPen(QColor(0, 128, 0), 2));
    painter.drawPolyline(QPolygonF({QPointF(3.5, 7), QPointF(6, 10), QPointF(11, 3.5)}));
  }
  return QIcon(pixmap);
}

// A cell shows one line: a note's excerpt may hold line breaks, and a
// cell cut at its first break shows only "..." when the excerpt starts
// with one. Each break reads as a blank.
QString OneLine(QString text) {
  // The CRLF pair is replaced first so it becomes one blank, not two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

} // namespace

ResultsTableModel::ResultsTableModel(ResultsState& state, const Settings& settings,
                                     const std::vector<JColorCode>& codes, QObject* parent)
    : QAbstractTableModel(parent), state_(state), settings_(settings), codes_(codes),
      untagged_(RowIcon(RowImage::Untagged)), tagged_(RowIcon(RowImage::Tagged)),
      watched_(RowIcon(RowImage::Watched)) {}

int ResultsTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent asks for a child level, which this flat table never has.
  return parent.isValid() ? 0 : state_.RowCount();
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : state_.ColumnCount();
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and out-of-range sections give an empty QVariant, which leaves the view to
  // its defaults.
  if (orientation != Qt::Horizontal || section < 0 || section >= state_.ColumnCount()) return {};
  if (role == Qt::DisplayRole)
    return ToQString(state_.Columns()[static_cast<std::size_t>(section)].Caption);
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const {
  // A row beyond the state's current count yields an empty value rather than reaching into the
  // state.
  if (!index.isValid() || index.row() >= state_.RowCount()) return {};
  const int row = index.row();
  switch (role) {
  case Qt::DisplayRole:
    return OneLine(ToQString(state_.CellText(row, index.column())));
  case Qt::DecorationRole:
    return index.column() == 0 ? Image(row) : QVariant();
  case Qt::BackgroundRole:
    return Background(row, index.column());
  case Qt::ForegroundRole:
    return Foreground(row, index.column());
  case Qt::FontRole:
    return Font(row, index.column());
  case Qt::ToolTipRole:
    return HoverText(row);
  default:
    return {};
  }
}

// The highlighted row and the sorted column are painted plain; the colour
// code shows everywhere else.
bool ResultsTableModel::Coded(int row, int column) const {
  if (state_.HighlightMode() && row == state_.HighlightRow()) return false;
  return column != state_.SortedColumn();
}

const JColorCode* ResultsTableModel::CodeOf(int row) const {
  const int code = state_.ColorCodeOf(row);
  // Code 0 and any code past the definitions mean no colour: with seven definitions, codes 1 to 6
  // resolve while 0 or 7 give nullptr.
  if (code <= 0 || code >= static_cast<int>(codes_.size())) return nullptr;
  return &codes_[static_cast<std::size_t>(code)];
}

QVariant ResultsTableModel::Background(int row, int column) const {
  // Order of precedence: the highlighted row first (pink), then the sorted column (light grey),
  // then the row's colour code.
  if (state_.HighlightMode() && row == state_.HighlightRow()) return QBrush(QColor(255, 153, 153));
  if (column == state_.SortedColumn()) return QBrush(QColor(238, 238, 238));
  const JColorCode* code = CodeOf(row);
  // The text DEFAULT leaves the view's own background; otherwise ColorFromText turns the stored
  // text into a colour, given the palette's base colour as its last argument.
  if (!code || code->BackColor == "DEFAULT") return {};
  return QBrush(ColorFromText(std::string_view(code->BackColor), QApplication::palette(),
                              QApplication::palette().color(QPalette::Base)));
}

QVariant ResultsTableModel::Foreground(int row, int column) const {
  if (!Coded(row, column)) return {};
  const JColorCode* code = CodeOf(row);
  if (!code || code->FontColor == "DEFAULT") return {};
  return QBrush(ColorFromText(std::string_view(code->FontColor), QApplication::palette(),
                              QApplication::palette().color(QPalette::Text)));
}

QVariant ResultsTableModel::Font(int row, int column) const {
  if (!Coded(row, column)) return {};
  const JColorCode* code = CodeOf(row);
  if (!code || !code->Bold) return {};
  QFont font = QApplication::font();
  font.setBold(true);
  return font;
}

QVariant ResultsTableModel::Image(int row) const {
  switch (state_.ImageOf(row)) {
  case RowImage::Untagged:
    return untagged_;
  case RowImage::Tagged:
    return tagged_;
  case RowImage::Watched:
    return watched_;
  default:
    return {};
  }
}

QVariant ResultsTableModel::HoverText(int row) const {
  const JInd* person = state_.PersonAt(row);
  // No tooltip for rows without a person or when hints are off.
  if (!person || !state_.HintsOn()) return {};
  const SurnameCase names = state_.ScreenSurnames();
  const std::string text = settings_.GetBool("SRInfoBox") ? PersonInfoLong(*person, names)
                                                          : PersonInfoShort(*person, names);
  // CRLF line ends become plain breaks so the tooltip has no stray carriage returns, and outer
  // blanks are trimmed.
  return ToQString(text).replace("\r\n", "\n").trimmed();
}

} // namespace kx::ui
