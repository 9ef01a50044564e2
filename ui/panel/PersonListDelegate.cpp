/*
 * Draws each list item itself instead of using the base delegate's styled drawing. The item's
 * background brush fills its rectangle, and the display text goes at the top-left in the
 * foreground colour and in the item's font, or the view's font when the item has none. A selected
 * item also gets a dotted frame. save and restore keep these pen, brush and font changes from
 * reaching later items.
 */
#include "ui/panel/PersonListDelegate.h"

#include <QPainter>

namespace kx::ui {

void PersonListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  const QVariant back = index.data(Qt::BackgroundRole);
  const QVariant fore = index.data(Qt::ForegroundRole);
  if (!back.isValid() || !fore.isValid()) return;
  painter->save();
  painter->fillRect(option.rect, back.value<QBrush>());
  painter->setPen(fore.value<QBrush>().color());
  const QVariant font = index.data(Qt::FontRole);
  painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
  // Two pixels of inset on each side: a 100-pixel-wide item leaves 96 pixels for the text.
  const QRect text = option.rect.adjusted(2, 0, -2, 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  if (option.state & QStyle::State_Selected) {
    // A dotted frame in the text colour shows on any code's background.
    painter->setPen(QPen(fore.value<QBrush>().color(), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // A 1-pixel outline of a QRect reaches one pixel past its width and height, so shrinking by
    // one keeps the frame inside the item.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QSize PersonListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // A 13-pixel font gives max(16, 15) = 16 and a 20-pixel font gives 22; the width stays the base
  // delegate's.
  size.setHeight(std::max(ItemHeight, option.fontMetrics.height() + 2));
  return size;
}

} // namespace kx::ui
