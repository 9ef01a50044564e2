#pragma once
// Paints the items of the spouse and child lists of the main window in the
// colours of each person's colour code: the item's rectangle filled with
// the background, the text at its top-left in the font colour. The
// colours come from the item's Qt::BackgroundRole and Qt::ForegroundRole;
// an item without them (no person) is not drawn. The selected item gets a
// focus frame, since its colours stay those of the code.

#include <QStyledItemDelegate>

namespace kx::ui {

class PersonListDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  // Items are at least this high, as the lists were laid out for it.
  static constexpr int ItemHeight = 16;

  explicit PersonListDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace kx::ui
