/*
 * Reads a whole regular file through RegularFile::Open into a string under a size bound, and turns
 * the error codes it returns into message text.
 */
#include "services/base/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "services/base/RegularFile.h"

namespace kx {

std::string SystemErrorText(int error) {
  return std::to_string(error) + ":" + std::strerror(error);
}

std::string FileReadErrorText(int error, std::string_view path) {
  if (error == kNotRegularFile)
    return std::string(path) + " is not a regular file (it is a device, pipe or socket).";
  if (error == kFileTooLarge)
    return std::string(path) + " is larger than such a file can be; it was not read.";
  return SystemErrorText(error);
}

int ReadWholeFile(const std::string& path, std::string& bytes, std::uint64_t maxBytes) {
  bytes.clear();
  const RegularFile opened = RegularFile::Open(path);
  if (!opened.File) {
    if (opened.Folder) return EISDIR;
    return opened.NotRegular ? kNotRegularFile : opened.Error;
  }
  // A file whose stated size is already too large is refused before any read.
  if (static_cast<std::uint64_t>(opened.Size) > maxBytes) return kFileTooLarge;
  // The size may change under us: the bound holds for what is read, not
  // for what the look promised.
  bytes.reserve(static_cast<std::size_t>(opened.Size));
  char buffer[1 << 16];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, opened.File.get());
    if (n > 0) {
      // Checked per chunk: with maxBytes 100000, a file grown to 131072 bytes fails on the second
      // 65536-byte chunk.
      if (bytes.size() + n > maxBytes) {
        bytes.clear();
        return kFileTooLarge;
      }
      bytes.append(buffer, n);
    }
    // A short read means end of file or an error; ferror below tells them apart.
    if (n < sizeof buffer) break;
  }
  if (std::ferror(opened.File.get())) {
    bytes.clear();
    return errno != 0 ? errno : EIO;
  }
  return 0;
}

} // namespace kx
