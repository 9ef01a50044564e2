#pragma once
// Whole-file reads of the program's own small files (settings, language
// files), and the "number:text" form in which messages show a system error.
// Writes go through SafeFile.

#include <string>
#include <string_view>

namespace kx {

// errno and its system text, as "2:No such file or directory".
std::string SystemErrorText(int error);

// The whole file into bytes; 0 or the error number (ENOENT when missing,
// EISDIR for a folder).
int ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace kx
