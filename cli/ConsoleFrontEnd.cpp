#include "cli/ConsoleFrontEnd.h"

namespace kx {

ConsoleFrontEnd::ConsoleFrontEnd(std::ostream& errors) : errors_(errors) {}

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
  calls_.RunPending();
}

void ConsoleFrontEnd::RunOnUiThread(std::function<void()> call, bool wait) {
  calls_.Post(std::move(call), wait);
}

} // namespace kx
