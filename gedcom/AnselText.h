#pragma once
// ANSEL text (ANSI/NISO Z39.47 as GEDCOM uses it, with its additions: 0xBE
// empty box, 0xBF black box, 0xCD midline e, 0xCE midline o, 0xCF eszett,
// 0xFC slash through) to UTF-8 and back. Used only where text is shown or
// typed: the core keeps the file's bytes as they are.
//
// ANSEL writes combining marks before their base letter, Unicode after it.
// AnselToUtf8 moves each run of marks behind the letter that follows it,
// keeping the marks' order, and leaves them decomposed (the display composes
// them). A run of marks with no letter to sit on (at the end of the text or
// before a space or a control character) is put on a no-break space, U+00A0,
// so that it neither vanishes nor lands on the letter before it. Bytes ANSEL
// leaves undefined become U+FFFD; bytes below 0x80 pass unchanged.
//
// Utf8ToAnsel decomposes letters ANSEL holds only as letter plus marks and
// writes the marks first. Marks on a no-break space, or at the start of the
// text, are written alone, with a space after them if a letter follows, so
// that they do not land on it. A character ANSEL cannot hold becomes "?", together with the marks
// on it; a mark ANSEL lacks on a letter it holds gives "?" after the letter.
// Invalid UTF-8 becomes "?".
//
// Pure functions, any thread.

#include <string>
#include <string_view>

namespace kx {

std::string AnselToUtf8(std::string_view ansel);
std::string Utf8ToAnsel(std::string_view utf8);

} // namespace kx
