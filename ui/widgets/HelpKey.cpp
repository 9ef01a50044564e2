/*
 * Catches an unmodified F1 across the whole application and turns it into a help request. Each
 * press is handled once, at the focus widget or its window, and the main window is left to its own
 * handling. Otherwise the nearest helpContext from the focus up to its window wins, and the
 * window's page comes last.
 */
#include "ui/widgets/HelpKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QVariant>
#include <QWidget>

#include "ui/widgets/HelpWindow.h"

namespace kx::ui {

void HelpKey::Install() {
  // The filter is parented to qApp, so a second Install finds it as a direct child and returns.
  if (qApp->findChild<HelpKey*>(QString(), Qt::FindDirectChildrenOnly)) return;
  qApp->installEventFilter(new HelpKey(qApp));
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  QWidget* focus = QApplication::focusWidget();
  // Each key once, where it first arrives.
  if (watched != (focus ? focus : widget->window())) return false;
  QWidget* window = widget->window();
  if (qobject_cast<QMainWindow*>(window) && window->objectName() == "TmainKXform") return false;
  if (type == QEvent::ShortcutOverride) {
    // Accepting the override keeps any shortcut from taking F1, so the same key arrives again as a
    // key press.
    event->accept();
    return true;
  }
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant context = w->property("helpContext");
    if (context.isValid()) {
      HelpWindow::ShowContext(window, context.toInt());
      return true;
    }
    if (w == window) break;
  }
  // F1 in the help window itself shows how to use it.
  HelpWindow::ShowPage(window, HelpWindow::PageOfWindow(window->objectName()));
  return true;
}

} // namespace kx::ui
