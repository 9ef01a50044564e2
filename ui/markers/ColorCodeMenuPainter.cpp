/*
 * Install pairs a menu's colour actions with their codes by object name, and the constructor hooks
 * onto the menu as an event filter and as a listener for aboutToShow. On each opening UpdateItems
 * rewrites the items' texts and the menu's least width from the code table. On each paint event
 * the menu first draws itself as usual, then Paint draws every colour item over its own geometry.
 * Items with code 0 or a code past the end of the table are never touched, so the menu's own
 * drawing of them stands.
 */
#include "ui/markers/ColorCodeMenuPainter.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPainter>

#include "markers/ColorCodes.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

QColor ToQColor(const Rgb& rgb) {
  return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

} // namespace

ColorCodeMenuPainter::ColorCodeMenuPainter(QMenu& menu, const std::vector<JColorCode>& codes,
                                           std::vector<std::pair<QAction*, int>> items)
    : QObject(&menu), menu_(menu), codes_(codes), items_(std::move(items)) {
  menu_.installEventFilter(this);
  connect(&menu_, &QMenu::aboutToShow, this, &ColorCodeMenuPainter::UpdateItems);
  UpdateItems();
}

ColorCodeMenuPainter* ColorCodeMenuPainter::Install(QMenu& menu,
                                                    const std::vector<JColorCode>& codes,
                                                    const QString& prefix) {
  std::vector<std::pair<QAction*, int>> items;
  for (QAction* action : menu.actions())
    for (int code = 0; code < kColorCodeCount; ++code)
      if (action->objectName() == prefix + QString::number(code)) items.emplace_back(action, code);
  return new ColorCodeMenuPainter(menu, codes, std::move(items));
}

void ColorCodeMenuPainter::UpdateItems() {
  for (const auto& [action, code] : items_) {
    // Code 0 and codes the table does not reach keep the text the menu already has.
    if (code <= 0 || code >= static_cast<int>(codes_.size())) continue;
    action->setText(ToQString(ColorCodeMenuText(codes_[static_cast<std::size_t>(code)])));
    action->setIcon(QIcon());
  }
  menu_.setMinimumWidth(ColorCodeMenuWidth(codes_));
}

bool ColorCodeMenuPainter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &menu_ || event->type() != QEvent::Paint)
    return QObject::eventFilter(watched, event);
  // The menu paints its frame and the plain items first; the colour items
  // are painted over them within the same paint event.
  static_cast<QObject&>(menu_).event(event);
  Paint();
  // Returning true stops Qt from handing the same paint event to the menu a second time.
  return true;
}

void ColorCodeMenuPainter::Paint() {
  QPainter painter(&menu_);
  const QPalette& palette = menu_.palette();
  for (const auto& [action, code] : items_) {
    // A hidden action takes no room in the menu, so there is nothing to draw for it.
    if (code <= 0 || code >= static_cast<int>(codes_.size()) || !action->isVisible()) continue;
    const QRect rect = menu_.actionGeometry(action);
    if (rect.isEmpty()) continue;
    const ColorCodeStyle style = StyleOfCode(code, codes_);
    const bool active = menu_.activeAction() == action;
    QColor back = active ? palette.color(QPalette::Highlight) : palette.color(QPalette::Window);
    // The code's own background replaces the highlight as well, which is why the active item gets
    // the frame drawn below.
    if (style.Back) back = ToQColor(*style.Back);
    QColor fore =
        active ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::WindowText);
    if (style.Font) fore = ToQColor(*style.Font);
    painter.fillRect(rect, back);
    if (active && style.Back) {
      // The highlight must still show on an item with its own background.
      painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
      painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    QFont font = menu_.font();
    font.setBold(style.Bold);
    painter.setFont(font);
    painter.setPen(fore);
    // TextDontClip lets a text longer than the item's rectangle run on rather than be cut off.
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     action->text());
  }
}

} // namespace kx::ui
