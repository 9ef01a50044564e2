#pragma once
// Whole-file reads of the program's own files (settings, language files,
// marker state, comments, tag lists), and the "number:text" form in which
// messages show a system error. Writes go through SafeFile.
//
// A file read beside a GEDCOM file or on the user's word may be a FIFO
// (a read that never ends), a device or a link to one (/dev/zero fills
// memory), or a planted giant: only regular files are opened, and no more
// is read than the caller's bound, which follows from the file's format.

#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

// Failures beyond errno values.
inline constexpr int kNotRegularFile = -1; // a device, a pipe or a socket
inline constexpr int kFileTooLarge = -2;   // past the caller's bound

// errno and its system text, as "2:No such file or directory".
std::string SystemErrorText(int error);

// What went wrong, for a message: SystemErrorText for an errno; for the two
// failures of our own, a sentence naming the file.
std::string FileReadErrorText(int error, std::string_view path);

// The whole file into bytes; 0, an errno (ENOENT when missing, EISDIR for a
// folder), kNotRegularFile or kFileTooLarge (more than maxBytes). Nothing is
// kept in bytes after a failure.
int ReadWholeFile(const std::string& path, std::string& bytes, std::uint64_t maxBytes);

} // namespace kx
