/*
 * Installs SIGTERM and SIGHUP handlers that only write one byte into a socket pair. A notifier on
 * the other end reads that byte on the event loop and emits terminateRequested. The pair's ends
 * are file-scope and shared by every instance.
 */
#include "lib/src/TTerminateSignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kx::startup {

namespace {

// The self-pipe: the handler may only write a byte, the loop reads it.
int pipeEnds[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

TTerminateSignal::TTerminateSignal(QObject* parent) : QObject(parent) {
  // If the pair cannot be made, no handlers are installed and the notifier stays null.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    [[maybe_unused]] const auto got = ::read(pipeEnds[1], &byte, 1);
    emit terminateRequested();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls interrupted by the signal resume instead of failing.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

TTerminateSignal::~TTerminateSignal() {
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
  delete notifier_;
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

} // namespace kx::startup
