#pragma once
// RtfText: the one place where text from the data or the user becomes RTF
// text. Every name, place, date, note, comment, ID and file name a report
// prints goes through Escape, so that no data text can open or close a
// group or start a control word, and every letter prints as the screen
// shows it:
//   - "\", "{" and "}" get a backslash;
//   - in a Windows-1252 file, a byte above 127 is written "\'hh" (the
//     document is declared code page 1252);
//   - in a UTF-8 or ANSEL file each character is written "\uN?" from its
//     Unicode value (ANSEL marks composed with their letter where Unicode
//     has the letter), N the signed 16-bit value RTF wants, characters past
//     U+FFFF as two surrogates; a byte that is no valid UTF-8 is taken as
//     Windows-1252;
//   - a TAB becomes "\tab", CR and LF stay (RTF ignores them), other control
//     bytes are dropped.
// The result never holds a byte above 127. Pure; any thread.
#include <string>
#include <string_view>

#include "gedcom/FileCharacterSet.h"
#include "gedcom/FileTextUnicode.h" // ComposeLatin, which RTF callers used from here

namespace kx {

class RtfText {
public:
  explicit RtfText(FileCharacterSet set = FileCharacterSet::Windows1252) : set_(set) {}
  FileCharacterSet CharacterSet() const noexcept { return set_; }
  std::string Escape(std::string_view text) const;
  // The text as valid UTF-8 with the letters Escape prints (Windows-1252
  // bytes as their characters, ANSEL marks composed with their letter),
  // control characters dropped: for text outside the document, such as
  // the people's names in report file names.
  std::string PlainUtf8(std::string_view text) const;

private:
  FileCharacterSet set_;
};

} // namespace kx
