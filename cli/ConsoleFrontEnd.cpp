#include "cli/ConsoleFrontEnd.h"

namespace kx {

namespace {

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// The length of the well-formed UTF-8 sequence of two to four bytes that
// begins at text[i], or 0 when none begins there.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const unsigned char lead = ByteAt(text, i);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xbf; // the second byte's range
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;  // no overlong forms
    if (lead == 0xed) high = 0x9f; // no surrogates
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (ByteAt(text, i + 1) < low || ByteAt(text, i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (ByteAt(text, i + k) < 0x80 || ByteAt(text, i + k) > 0xbf) return 0;
  return length;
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
    if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      line += ' ';
      i += c == '\r' ? 2 : 1;
    } else if (c < 0x20 || c == 0x7f) {
      AppendEscaped(line, c);
      ++i;
    } else if (c < 0x80) {
      line += static_cast<char>(c);
      ++i;
    } else if (const std::size_t length = Utf8Length(text, i); length > 0) {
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
  return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

void ConsoleFrontEnd::ProcessPendingEvents() {
  calls_.RunPending();
}

void ConsoleFrontEnd::RunOnUiThread(std::function<void()> call, bool wait) {
  calls_.Post(std::move(call), wait);
}

} // namespace kx
