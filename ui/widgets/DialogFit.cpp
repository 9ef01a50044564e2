#include "ui/widgets/DialogFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace kx::ui {

namespace {

// Room the window manager's frame takes when the dialog's own is not known
// yet (before it is first mapped).
QSize Decoration(const QDialog& dialog) {
  const QSize known = dialog.frameGeometry().size() - dialog.size();
  if (!known.isEmpty()) return known;
  const int title = dialog.fontMetrics().height() + 14;
  return {8, title + 4};
}

int LongestEntryWidth(const QComboBox& combo) {
  const QFontMetrics metrics = combo.fontMetrics();
  int widest = 0;
  for (int i = 0; i < combo.count(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(i)));
  if (combo.isEditable()) widest = std::max(widest, metrics.horizontalAdvance(combo.currentText()));
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  return combo.style()
      ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), &combo)
      .width();
}

void WidenCombos(QDialog& dialog, int room) {
  for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
    const int wanted = std::min(LongestEntryWidth(*combo), room);
    if (combo->maximumWidth() < wanted) combo->setMaximumWidth(wanted);
    if (combo->minimumWidth() < wanted) combo->setMinimumWidth(wanted);
  }
}

// The title with the window manager's buttons beside it.
int TitleWidth(const QDialog& dialog) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(dialog.windowTitle()) + 5 * (metrics.height() + 8);
}

bool IsButtonRow(QLayoutItem& item) {
  if (qobject_cast<QDialogButtonBox*>(item.widget())) return true;
  QLayout* row = item.layout();
  if (!row || row->count() == 0) return false;
  bool button = false;
  for (int i = 0; i < row->count(); ++i) {
    QLayoutItem* part = row->itemAt(i);
    if (part->spacerItem()) continue;
    if (!qobject_cast<QAbstractButton*>(part->widget())) return false;
    button = true;
  }
  return button;
}

// The dialog's buttons: its last row when that holds only buttons, or the
// column of buttons at the end of its last row (beside is then set).
QLayoutItem* TakeButtons(QLayout* layout, bool& beside) {
  auto* box = qobject_cast<QBoxLayout*>(layout);
  beside = false;
  if (!box || box->direction() != QBoxLayout::TopToBottom || box->count() < 2) return nullptr;
  QLayoutItem* last = box->itemAt(box->count() - 1);
  if (IsButtonRow(*last)) return box->takeAt(box->count() - 1);
  auto* row = qobject_cast<QBoxLayout*>(last->layout());
  if (!row || row->direction() != QBoxLayout::LeftToRight || row->count() < 2) return nullptr;
  QLayoutItem* column = row->itemAt(row->count() - 1);
  auto* columnBox = qobject_cast<QBoxLayout*>(column->layout());
  if (!columnBox || columnBox->direction() != QBoxLayout::TopToBottom || !IsButtonRow(*column))
    return nullptr;
  beside = true;
  return row->takeAt(row->count() - 1);
}

// The contents into a scroll area, the buttons below or beside it, so that
// they stay in sight.
QScrollArea* Scroll(QDialog& dialog) {
  QLayout* old = dialog.layout();
  bool beside = false;
  QLayoutItem* buttons = TakeButtons(old, beside);
  const QMargins margins = old->contentsMargins();
  auto* inner = new QWidget;
  inner->setObjectName(QStringLiteral("pnlFit"));
  inner->setLayout(old); // takes the layout and its widgets from the dialog
  auto* scroll = new QScrollArea(&dialog);
  scroll->setObjectName(QStringLiteral("scrFit"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(inner);
  // The old layout's minimum stays on the dialog until the new one's.
  dialog.setMinimumSize(0, 0);
  auto* outer = new QBoxLayout(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, &dialog);
  outer->setContentsMargins(0, 0, beside ? margins.right() : 0, 0);
  outer->addWidget(scroll, 1);
  scroll->show(); // made while the dialog shows: its children are shown already
  if (!buttons) return scroll;
  if (QWidget* widget = buttons->widget()) {
    outer->addWidget(widget);
    delete buttons;
    return scroll;
  }
  // A taken layout item is the layout itself.
  QLayout* group = buttons->layout();
  group->setParent(nullptr);
  auto* holder = new QVBoxLayout;
  holder->setContentsMargins(beside ? 0 : margins.left(), margins.top(),
                             beside ? 0 : margins.right(), margins.bottom());
  holder->addLayout(group);
  outer->addLayout(holder);
  return scroll;
}

} // namespace

void FitDialogToScreen(QDialog& dialog) {
  if (qobject_cast<QMessageBox*>(&dialog) || qobject_cast<QFileDialog*>(&dialog)) return;
  const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
  QLayout* layout = dialog.layout();
  if (!screen || !layout) return;
  const QRect area = screen->availableGeometry();
  const QSize decoration = Decoration(dialog);
  const QSize room = area.size() - decoration;
  WidenCombos(dialog, room.width() / 2);
  layout->activate();

  QSize size = dialog.size().expandedTo(layout->minimumSize());
  const bool scrolled = dialog.findChild<QScrollArea*>(QStringLiteral("scrFit")) != nullptr;
  if (!scrolled && (layout->minimumSize().height() > room.height() ||
                    layout->minimumSize().width() > room.width())) {
    const QSize natural = layout->sizeHint().expandedTo(layout->minimumSize());
    QScrollArea* scroll = Scroll(dialog);
    // As wide as the contents with the vertical bar, where the screen
    // allows; as high as the screen.
    const int bar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize inner = scroll->widget()->minimumSizeHint();
    scroll->setMinimumWidth(std::min(inner.width() + bar + 2, room.width() * 9 / 10));
    dialog.layout()->activate();
    size = QSize(dialog.layout()->sizeHint().expandedTo(dialog.layout()->minimumSize()).width(),
                 natural.height() + bar);
  }
  const int title = TitleWidth(dialog);
  if (title <= room.width() && dialog.minimumWidth() < title && size.width() < title) {
    dialog.setMinimumWidth(title);
    size.setWidth(title);
  }
  // The dialog centres itself on its window and keeps on the screen after
  // this, when it shows the first time.
  size = size.boundedTo(room);
  if (size != dialog.size()) dialog.resize(size);
  if (dialog.testAttribute(Qt::WA_Moved)) {
    const QRect frame(dialog.pos(), size + decoration);
    const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height());
    if (QPoint(left, top) != frame.topLeft()) dialog.move(left, top);
  }
}

} // namespace kx::ui
