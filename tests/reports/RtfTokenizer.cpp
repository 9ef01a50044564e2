#include "tests/reports/RtfTokenizer.h"

#include <cctype>
#include <string>

namespace kx::test {

namespace {

// Encodes cp as one to three UTF-8 bytes; every caller here passes a value below 0x10000, so no
// four-byte form is needed. Example: 0xE9 gives 0xC3 (0xC0|3) and then 0xA9 (0x80|0x29).
void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Bytes 0x80 to 0x9F are looked up in the 32-entry table at index byte - 0x80; every other byte is
// returned as its own code point.
unsigned FromWindows1252(unsigned byte) {
  static const unsigned high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : byte;
}

// Returns the value of one hex digit of either case, or -1, which the \' branch reports as a bad
// escape.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

} // namespace

RtfCheck CheckRtf(std::string_view doc) {
  RtfCheck check;
  // Stores the fault with its byte offset and returns a copy of check, so a failed result still
  // holds the text decoded before the fault.
  const auto fail = [&](std::size_t at, const std::string& what) {
    check.fault = what + " at byte " + std::to_string(at);
    return check;
  };
  if (doc.substr(0, 6) != "{\\rtf1") return fail(0, "no {\\rtf1 at the start");
  int depth = 0;
  bool closed = false;
  unsigned pendingHigh = 0;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const auto c = static_cast<unsigned char>(doc[i]);
    if (c > 127) return fail(i, "raw byte above 127");
    if (c < 32 && c != '\r' && c != '\n') return fail(i, "control byte");
    // After the document group has closed, only line breaks may follow; the control-byte test
    // above has already been applied to them.
    if (closed) {
      if (c != '\r' && c != '\n') return fail(i, "text after the document's group");
      continue;
    }
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (depth == 0) return fail(i, "unbalanced }");
      // Depth falling back to zero marks the single document group as closed.
      if (--depth == 0) closed = true;
    } else if (c == '\\') {
      // i now indexes the character after the backslash.
      if (++i >= doc.size()) return fail(i, "backslash at the end");
      const char n = doc[i];
      if (std::islower(static_cast<unsigned char>(n))) {
        const std::size_t start = i;
        // A control word is the run of lower-case letters; a digit or upper-case letter after a
        // backslash falls through to the control-symbol branches instead.
        while (i < doc.size() && std::islower(static_cast<unsigned char>(doc[i])))
          ++i;
        const std::string word(doc.substr(start, i - start));
        if (word.size() > 32) return fail(start, "control word too long");
        std::size_t numberStart = i;
        if (i < doc.size() && doc[i] == '-') ++i;
        while (i < doc.size() && std::isdigit(static_cast<unsigned char>(doc[i])))
          ++i;
        const std::string number(doc.substr(numberStart, i - numberStart));
        if (number == "-") return fail(numberStart, "minus without a number");
        if (number.size() > 11) return fail(numberStart, "parameter too long");
        if (word == "u") {
          if (number.empty()) return fail(start, "\\u without a number");
          const long value = std::stol(number);
          if (value < -32768 || value > 32767) return fail(start, "\\u out of range");
          // One space after the number is skipped before the fallback character is checked.
          if (i < doc.size() && doc[i] == ' ') ++i;
          // One plain character stands in for readers without \u: "?" for
          // text, the Wingdings letter of the check box.
          if (i >= doc.size() || doc[i] < '!' || doc[i] > '~' || doc[i] == '\\' || doc[i] == '{' ||
              doc[i] == '}')
            return fail(i, "\\u without its fallback character");
          const unsigned unit = static_cast<unsigned>(value < 0 ? value + 65536 : value);
          // A high surrogate is only remembered; the low surrogate that follows emits the
          // replacement character.
          if (unit >= 0xD800 && unit < 0xDC00) {
            pendingHigh = unit;
          } else if (unit >= 0xDC00 && unit < 0xE000) {
            if (!pendingHigh) return fail(start, "lone low surrogate");
            AppendUtf8(check.text, 0xFFFD); // outside the tests' names
            pendingHigh = 0;
          } else {
            AppendUtf8(check.text, unit);
          }
          continue; // i sits on the fallback, which is skipped
        }
        if (word == "par" || word == "line" || word == "tab" || word == "cell") check.text += ' ';
        // The one space after a control word is its delimiter and is consumed; otherwise i steps
        // back, so the loop's ++i revisits the character that ended the word, such as the
        // backslash in \par\b.
        if (i < doc.size() && doc[i] == ' ') continue; // the delimiter
        --i;
      } else if (n == '\'') {
        // i is on the quote, so i + 2 must still be inside the document for both digits. Example:
        // \'e9 becomes 0xE9 and is emitted as two UTF-8 bytes.
        if (i + 2 >= doc.size() || Hex(doc[i + 1]) < 0 || Hex(doc[i + 2]) < 0)
          return fail(i, "bad \\' escape");
        AppendUtf8(check.text, FromWindows1252(Hex(doc[i + 1]) * 16 + Hex(doc[i + 2])));
        i += 2;
      } else if (n == '\\' || n == '{' || n == '}') {
        check.text += n;
      } else if (n == '*' || n == ':' || n == '~' || n == '-' || n == '_') {
        // \*, \- and \_ add no text; \: and \~ each add a blank.
        if (n == ':' || n == '~') check.text += ' ';
      } else {
        return fail(i, std::string("unknown control symbol \\") + n);
      }
    } else if (c != '\r' && c != '\n') {
      // Printable ASCII is copied as it is; CR and LF are left out of the text.
      check.text += static_cast<char>(c);
    }
  }
  // A sound document ends at depth zero with closed set. Depth is tested first, so an open group
  // is reported together with its count.
  if (depth != 0) return fail(doc.size(), "groups left open: " + std::to_string(depth));
  if (!closed) return fail(doc.size(), "no document group");
  return check;
}

} // namespace kx::test
