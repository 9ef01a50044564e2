#pragma once
// How long the window went without handling events: a timer that should
// fire every 10 ms, whose longest gap between two ticks is the longest the
// window was deaf. A pause that lasts up to Stop counts too.

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace kx::bench {

class PauseMeter {
public:
  PauseMeter() {
    ticker_.setInterval(10);
    QObject::connect(&ticker_, &QTimer::timeout,
                     [this] { longest_ = std::max(longest_, sinceTick_.restart()); });
  }
  void Start() {
    sinceTick_.start();
    ticker_.start();
  }
  // The longest gap in milliseconds since Start.
  qint64 Stop() {
    longest_ = std::max(longest_, sinceTick_.elapsed());
    ticker_.stop();
    return longest_;
  }

private:
  QElapsedTimer sinceTick_;
  qint64 longest_ = 0;
  QTimer ticker_;
};

} // namespace kx::bench
