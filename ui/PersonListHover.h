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
  void MouseAt(const QPoint& pos, const QPoint& globalPos);

  QListWidget& list_;
  const Settings& settings_;
  std::function<JInd*(int)> personAt_;
  int hovered_ = -1;
};

} // namespace kx::ui
