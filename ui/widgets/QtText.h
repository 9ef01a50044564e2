#pragma once
// The one place where the core's 8-bit text becomes Qt text and back. The
// core keeps the file's bytes; how they are shown depends on the file's
// character set, chosen once per opened file.

#include <QString>

#include <string>
#include <string_view>

namespace kx::ui {

enum class FileEncoding { Windows1252, Utf8, Ansel };

// The encoding used for text of the open file; Windows-1252 when none is open.
void SetFileEncoding(FileEncoding encoding);
FileEncoding CurrentFileEncoding();
// Chooses the encoding from the file's byte-order mark and the CHAR line of
// its header (reads only the head of the file); a file in UTF-16 or UTF-32,
// which the core reads as UTF-8, gets UTF-8. Call it when a file is opened,
// and SetFileEncoding(FileEncoding::Windows1252) when it is closed.
void SetFileEncodingFor(const std::string& gedcomPath);

// ANSEL text comes out composed (NFC): marks on their letters.
QString ToQString(std::string_view bytes);
// Characters the file's encoding cannot hold become "?".
std::string FromQString(const QString& text);
// The characters of text that the file's encoding cannot hold (each once,
// in the order typed): empty when FromQString keeps every one.
QString CharactersNotHeld(const QString& text);

} // namespace kx::ui
