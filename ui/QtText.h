#pragma once
// The one place where the core's 8-bit text becomes Qt text and back. The
// core keeps the file's bytes; how they are shown depends on the file's
// character set, chosen once per opened file.

#include <QString>

#include <string>
#include <string_view>

namespace kx::ui {

enum class FileEncoding { Windows1252, Utf8 };

// The encoding used for text of the open file; Windows-1252 when none is open.
void SetFileEncoding(FileEncoding encoding);
FileEncoding CurrentFileEncoding();

QString ToQString(std::string_view bytes);
std::string FromQString(const QString& text);

} // namespace kx::ui
