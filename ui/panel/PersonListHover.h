#pragma once
// The hover text of the spouse and child lists: when the mouse comes over
// another line, the core's text about that line's person (if the settings
// ask for one) is shown at once at the mouse; leaving the list hides it.

#include <QObject>

#include <functional>

class QListWidget;

namespace kx {
class JInd;
class Settings;
} // namespace kx

namespace kx::ui {

class PersonListHover : public QObject {
  Q_OBJECT
public:
  // personAt gives the person of a line (nullptr when none).
  PersonListHover(QListWidget& list, const Settings& settings,
                  std::function<JInd*(int row)> personAt);

  // The list was refilled: nothing hovered, no hint.
  void Reset();
  int HoveredRow() const { return hovered_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void MouseAt(QListWidget& list, const QPoint& pos, const QPoint& globalPos);

  // The list as a QObject: while the list is being destroyed its viewport
  // still sends events, and only a QObject may be asked what it still is.
  QObject* const list_;
  QObject* const viewport_;
  const Settings& settings_;
  std::function<JInd*(int)> personAt_;
  int hovered_ = -1;
};

} // namespace kx::ui
