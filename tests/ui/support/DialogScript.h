#pragma once
// Driving a dialog as a user would, for the Qt tests: a script run on the
// next modal dialog, and typing, choosing and clicking by object name.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>

namespace kx::test {

// Runs script once on the first modal window of type T that becomes the
// active one; the script fills it in and closes it, the checks come after
// the dialog has returned. The timer goes once it has run the script.
template <class T> QPointer<QTimer> WhenShows(std::function<void(T&)> script) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, script] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    script(*dialog);
  });
  timer->start(10);
  return timer;
}

inline void WhenDialogShows(std::function<void(QWidget&)> script) {
  WhenShows<QWidget>(std::move(script));
}

template <class T> T* Control(QWidget& dialog, const char* name) {
  T* control = dialog.findChild<T*>(QString::fromLatin1(name));
  if (!control) qFatal("no control %s", name);
  return control;
}

inline void Type(QWidget& dialog, const char* box, const QString& text) {
  auto* edit = Control<QLineEdit>(dialog, box);
  edit->clear();
  QTest::keyClicks(edit, text);
}

inline void Choose(QWidget& dialog, const char* box, const QString& text) {
  auto* combo = Control<QComboBox>(dialog, box);
  const int index = combo->findText(text);
  if (index < 0) qFatal("no entry %s", qPrintable(text));
  combo->setCurrentIndex(index);
}

// Check and radio boxes answer clicks on their indicator and caption only,
// which need not reach the middle of a stretched box.
inline void Click(QWidget& dialog, const char* name) {
  auto* button = Control<QAbstractButton>(dialog, name);
  const QPoint at =
      button->isCheckable() ? QPoint(6, button->height() / 2) : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

} // namespace kx::test
