#pragma once
// Which character set a GEDCOM file's bytes are in, so the user interface can
// show them with the right letters. The file's bytes are never converted in
// the core; only their display is.
//
// UTF-8 when the file is in UTF-16 or UTF-32 (the reader turns those into
// UTF-8, whatever their CHAR line says), when it begins with a UTF-8
// byte-order mark or when the header's "1 CHAR" line says UTF-8 ("UTF-8",
// "UTF8" or "UNICODE", case ignored); ANSEL when it says ANSEL; Windows-1252
// for everything else (ASCII, ANSI, IBMPC, no CHAR line, an unreadable file).
// The file's form outranks the CHAR line. Files in a Macintosh encoding never
// get this far: the reader refuses them.
//
// Pure functions, any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace kx {

enum class FileCharacterSet { Windows1252, Utf8, Ansel };

// The header is looked for in at most this many bytes from the start; a
// header that is longer has no CHAR line worth trusting.
inline constexpr std::size_t kCharacterSetHeadLimit = std::size_t(1) << 20;

// Reads only the head of the file: up to the end of the HEAD record (the next
// level-0 line), the CHAR line, or kCharacterSetHeadLimit bytes, whichever
// comes first. A file that cannot be opened or read gives Windows1252. A
// GEDCOM 7 header (GEDC.VERS 7) without a CHAR line, and a GEDZIP archive
// (".gdz"), give Utf8: GEDCOM 7 is UTF-8 only.
FileCharacterSet DetectCharacterSet(const std::string& gedcomPath);

// The same decision on bytes already in memory: the head of a file, or all of
// it. Lines end at CR, LF or both; a byte 26 (Ctrl-Z) ends the text.
FileCharacterSet CharacterSetOfHead(std::string_view head);

// The character set a CHAR value names ("UTF-8", "ANSEL", "ANSI", ...).
FileCharacterSet CharacterSetNamed(std::string_view charValue);

} // namespace kx
