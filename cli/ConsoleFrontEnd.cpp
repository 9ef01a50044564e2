#include "cli/ConsoleFrontEnd.h"

namespace kx {

ConsoleFrontEnd::ConsoleFrontEnd(std::ostream& errors)
    : errors_(errors), uiThread_(std::this_thread::get_id()) {}

std::string ConsoleFrontEnd::OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      line += ' ';
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  return line;
}

Answer ConsoleFrontEnd::Message(std::string_view text, Buttons buttons) {
  errors_ << "message: " << OneLine(text) << '\n' << std::flush;
  return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

void ConsoleFrontEnd::ProcessPendingEvents() {
  std::unique_lock lock(mutex_);
  while (!pending_.empty()) {
    std::function<void()> call = std::move(pending_.front());
    pending_.pop_front();
    lock.unlock();
    call();
    lock.lock();
    ++done_;
    ran_.notify_all();
  }
}

void ConsoleFrontEnd::RunOnUiThread(std::function<void()> call, bool wait) {
  if (std::this_thread::get_id() == uiThread_) {
    call();
    return;
  }
  std::unique_lock lock(mutex_);
  pending_.push_back(std::move(call));
  const unsigned long long ticket = ++queued_;
  if (wait) ran_.wait(lock, [&] { return done_ >= ticket; });
}

} // namespace kx
