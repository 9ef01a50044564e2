#include "ui/treeview/WideTreeColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace kx::ui {

namespace {

class ColumnWidener : public QObject {
public:
  explicit ColumnWidener(QTreeView& view) : QObject(&view), view_(view) {
    view.header()->setStretchLastSection(false);
    view.header()->setSectionResizeMode(QHeaderView::Fixed);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.viewport()->installEventFilter(this);
    connect(&view, &QTreeView::expanded, this, &ColumnWidener::Later);
    connect(&view, &QTreeView::collapsed, this, &ColumnWidener::Anew);
    // Rows come into sight: scrolled to, or shown by expanding all.
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, &ColumnWidener::Later);
    connect(view.verticalScrollBar(), &QScrollBar::rangeChanged, this, &ColumnWidener::Later);
    Watch();
  }

  // A new model (the view's is set once, but may be set again).
  void Watch() {
    if (QAbstractItemModel* model = view_.model()) {
      connect(model, &QAbstractItemModel::modelReset, this, &ColumnWidener::Anew,
              Qt::UniqueConnection);
      connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnWidener::Later,
              Qt::UniqueConnection);
      connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnWidener::Later,
              Qt::UniqueConnection);
      connect(model, &QAbstractItemModel::dataChanged, this, &ColumnWidener::Later,
              Qt::UniqueConnection);
    }
    Later();
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) Later();
    return false;
  }

private:
  // Rows went out of the tree: the column may become narrower.
  void Anew() {
    widest_ = 0;
    Later();
  }

  void Later() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      pending_ = false;
      Measure();
    });
  }

  void Measure() {
    if (!view_.model() || view_.model()->columnCount() == 0) return;
    // Only the rows in sight are measured (so a big tree costs no more than
    // a small one); the widest seen stays until rows go, so that the column
    // does not shrink under the user while he scrolls.
    const QAbstractItemView& view = view_; // public there, the tree's own is measured
    widest_ = std::max(widest_, view.sizeHintForColumn(0));
    const int wanted = std::max(view_.viewport()->width(), widest_);
    if (view_.columnWidth(0) != wanted) view_.setColumnWidth(0, wanted);
  }

  QTreeView& view_;
  bool pending_ = false;
  int widest_ = 0;
};

} // namespace

void KeepTreeColumnWide(QTreeView& view) {
  new ColumnWidener(view);
}

} // namespace kx::ui
