/*
 * Shows message text on a terminal as one line and answers message boxes without a user. Calls
 * from other threads wait in calls_ until ProcessPendingEvents runs them on the thread that calls
 * it.
 */
#include "cli/ConsoleFrontEnd.h"

#include "gedcom/Utf8Text.h"

namespace kx {

namespace {

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

void AppendEscaped(std::string& line, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  line += "\\x";
  line += kHex[byte >> 4];
  line += kHex[byte & 0xf];
}

} // namespace

ConsoleFrontEnd::ConsoleFrontEnd(std::ostream& errors) : errors_(errors) {}

std::string ConsoleFrontEnd::OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = ByteAt(text, i);
    // Only LF or CR LF become a blank; a lone CR falls to the control branch, so "a\rb" becomes
    // "a\x0db".
    if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      line += ' ';
      i += c == '\r' ? 2 : 1;
    } else if (c < 0x20 || c == 0x7f) {
      AppendEscaped(line, c);
      ++i;
    } else if (c < 0x80) {
      line += static_cast<char>(c);
      ++i;
    } else if (const Utf8Step step = DecodeUtf8At(text, i); step.Valid) {
      const std::size_t length = step.Length;
      // U+0080 to U+009F, the C1 controls, which a UTF-8 terminal may obey.
      const bool control = c == 0xc2 && ByteAt(text, i + 1) < 0xa0;
      for (std::size_t k = 0; k < length; ++k) {
        if (control)
          AppendEscaped(line, ByteAt(text, i + k));
        else
          line += text[i + k];
      }
      i += length;
    } else {
      // An 8-bit character; 0x80 to 0x9F are C1 controls to an 8-bit terminal.
      if (c < 0xa0)
        AppendEscaped(line, c);
      else
        line += static_cast<char>(c);
      ++i;
    }
  }
  return line;
}

Answer ConsoleFrontEnd::Message(std::string_view text, Buttons buttons) {
  errors_ << "message: " << OneLine(text) << '\n' << std::flush;
  // Ok and OkCancel boxes get Ok; every other kind of box gets Yes.
  return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

void ConsoleFrontEnd::ProcessPendingEvents() {
  calls_.RunPending();
}

void ConsoleFrontEnd::RunOnUiThread(std::function<void()> call, bool wait) {
  calls_.Post(std::move(call), wait);
}

void ConsoleFrontEnd::PostToUiThread(std::function<void()> call) {
  calls_.Later(std::move(call));
}

} // namespace kx
