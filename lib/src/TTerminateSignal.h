#pragma once
// Turns SIGTERM and SIGHUP (a session manager or `kill` asking the program
// to end) into a Qt signal on the user-interface thread, so that the
// program exits as when its window is closed: the file closed and the
// settings written. One per process.

#include <QObject>

class QSocketNotifier;

namespace kx::startup {

class TTerminateSignal : public QObject {
  Q_OBJECT
public:
  explicit TTerminateSignal(QObject* parent = nullptr);
  ~TTerminateSignal() override;

signals:
  void terminateRequested();

private:
  QSocketNotifier* notifier_ = nullptr;
};

} // namespace kx::startup
