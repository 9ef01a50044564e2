#pragma once
// Whole-file reads and writes for the program's own small files (settings,
// language files), and the "number:text" form in which messages show a
// system error.

#include <string>
#include <string_view>

namespace kx {

// errno and its system text, as "2:No such file or directory".
std::string SystemErrorText(int error);

// The whole file into bytes; 0 or the error number (ENOENT when missing,
// EISDIR for a folder).
int ReadWholeFile(const std::string& path, std::string& bytes);
// Creates or truncates the file and writes bytes; 0 or the error number.
int WriteWholeFile(const std::string& path, std::string_view bytes);

} // namespace kx
