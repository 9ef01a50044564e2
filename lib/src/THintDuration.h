#pragma once
// Makes hints disappear after a fixed time. Qt has no application-wide hint
// duration, only one per widget (default: longer for longer texts). Installed
// on the application, this gives every widget that kept the default the
// fixed duration just before its hint is shown. Hints shown directly with
// QToolTip::showText, and item tips of item views (shown by their delegate),
// do not pass through here: their callers give the duration themselves.
//
// Uses only QObject properties, so it needs no widgets module of its own.

#include <QObject>

namespace kx::startup {

class THintDuration : public QObject {
  Q_OBJECT
public:
  explicit THintDuration(int milliseconds, QObject* parent = nullptr);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int milliseconds_;
};

} // namespace kx::startup
