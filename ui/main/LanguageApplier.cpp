/*
 * Walks the language table and, for each caption, finds a control of the main window by object
 * name and sets its text. SetCaption chooses the setter by the control's type. Combo-box entries
 * are set by item index instead.
 */
#include "ui/main/LanguageApplier.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include "services/base/Language.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

QTabWidget* TabWidgetOf(QWidget* page) {
  // A tab page's parent is the tab widget's internal stack, so the search goes up through the
  // parents.
  for (QObject* up = page->parent(); up; up = up->parent())
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) return tabs;
  return nullptr;
}

void SetCaption(QWidget& window, QObject* target, const QString& text) {
  // The checks must keep this order: QMenu and the others are also QWidgets, so the plain QWidget
  // case has to stay last.
  if (auto* menu = qobject_cast<QMenu*>(target))
    menu->setTitle(text);
  else if (auto* action = qobject_cast<QAction*>(target))
    action->setText(text);
  else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
    // An edit has no caption of its own; the text goes to its companion label, for example
    // "txtTree1Levels" gives "txtTree1LevelsLabel".
    if (auto* label = window.findChild<QLabel*>(edit->objectName() + "Label")) label->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(target))
    label->setText(text);
  else if (auto* group = qobject_cast<QGroupBox*>(target))
    group->setTitle(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(target))
    button->setText(text);
  else if (auto* page = qobject_cast<QWidget*>(target)) {
    if (QTabWidget* tabs = TabWidgetOf(page)) tabs->setTabText(tabs->indexOf(page), text);
  }
}

} // namespace

void ApplyCaptions(QWidget& window, const Language& language) {
  for (const LanguageCaption& caption : Language::Captions()) {
    const QString name =
        QString::fromLatin1(caption.control.data(), static_cast<int>(caption.control.size()));
    const QString text = ToQString(language.Text(caption.key));
    // The alternate window is a child of the main window with controls of
    // the same names; its captions stay as they are.
    QObject* target = nullptr;
    for (QObject* found : window.findChildren<QObject*>(name)) {
      auto* widget = qobject_cast<QWidget*>(found);
      // Actions and menus are taken wherever they are, because a menu is its own window. Other
      // widgets are taken only when their top-level window is this one.
      if (!widget || qobject_cast<QMenu*>(widget) || widget->window() == &window) {
        target = found;
        break;
      }
    }
    if (!target) continue;
    // A non-negative item names a combo entry; an index at or past the count is ignored.
    if (caption.item >= 0) {
      if (auto* combo = qobject_cast<QComboBox*>(target))
        if (caption.item < combo->count()) combo->setItemText(caption.item, text);
      continue;
    }
    SetCaption(window, target, text);
  }
}

} // namespace kx::ui
