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
    QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
  }
  void Start() {
    sinceTick_.start();
    sinceStart_.start();
    ticker_.start();
  }
  // The longest gap in milliseconds since Start.
  qint64 Stop() {
    Tick();
    ticker_.stop();
    return longest_;
  }
  // When the longest gap ended, in milliseconds since Start: set beside the
  // open's own time stamps, it says which step held the window.
  qint64 LongestEnd() const { return longestEnd_; }

private:
  void Tick() {
    const qint64 gap = sinceTick_.restart();
    if (gap <= longest_) return;
    longest_ = gap;
    longestEnd_ = sinceStart_.elapsed();
  }

  QElapsedTimer sinceTick_;
  QElapsedTimer sinceStart_;
  qint64 longest_ = 0;
  qint64 longestEnd_ = 0;
  QTimer ticker_;
};

} // namespace kx::bench
