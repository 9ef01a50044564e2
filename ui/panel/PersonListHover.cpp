/*
 * Filters a list viewport's events so that a person hint appears as soon as the pointer reaches a
 * different row. MouseAt maps the point to a row, asks personAt_ for that row's person and
 * ListHoverHint for the text, and shows the text at once. hovered_ remembers the row, so moves
 * within one row do nothing; Reset and leaving the list clear it. Tool-tip events from the
 * viewport are swallowed.
 */
#include "ui/panel/PersonListHover.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolTip>

#include "browse/PersonInfoLong.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

PersonListHover::PersonListHover(QListWidget& list, const Settings& settings,
                                 std::function<JInd*(int row)> personAt)
    : QObject(&list), list_(&list), viewport_(list.viewport()), settings_(settings),
      personAt_(std::move(personAt)) {
  // Without mouse tracking the viewport sends MouseMove only while a button is held, so hints
  // would appear only when dragging.
  list.viewport()->setMouseTracking(true);
  list.viewport()->installEventFilter(this);
}

void PersonListHover::Reset() {
  hovered_ = -1;
  if (auto* list = qobject_cast<QListWidget*>(list_)) list->setToolTip(QString());
}

bool PersonListHover::eventFilter(QObject* watched, QEvent* event) {
  auto* list = qobject_cast<QListWidget*>(list_);
  if (watched == viewport_ && list) {
    if (event->type() == QEvent::MouseMove) {
      auto* move = static_cast<QMouseEvent*>(event);
      MouseAt(*list, move->position().toPoint(), move->globalPosition().toPoint());
    } else if (event->type() == QEvent::Leave) {
      Reset();
      QToolTip::hideText();
    } else if (event->type() == QEvent::ToolTip) {
      // The hint is shown when the line changes, not by the tool-tip timer.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void PersonListHover::MouseAt(QListWidget& list, const QPoint& pos, const QPoint& globalPos) {
  const QModelIndex index = list.indexAt(pos);
  const int row = index.isValid() ? index.row() : -1;
  // Still on the same row, or still on empty space (-1): the hint is not shown again at each pixel
  // of movement.
  if (row == hovered_) return;
  hovered_ = row;
  // Empty space passes -1 to personAt_; PersonPanel::PersonAt answers nullptr for it.
  const std::optional<std::string> hint = kx::ListHoverHint(personAt_(row), settings_);
  // No hint text: the tooltip set for the previous row is left unchanged.
  if (!hint) return;
  QString text = ToQString(*hint);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  list.setToolTip(text);
  QToolTip::showText(globalPos, text, &list);
}

} // namespace kx::ui
