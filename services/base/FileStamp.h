#pragma once
// The size and modification time of a file, taken when it is read, so that
// a later command that reads it again can tell whether it changed on disk
// meanwhile. Pure look-ups of the file system; any thread.

#include <cstdint>
#include <filesystem>

namespace kx {

struct FileStamp {
  bool Exists = false; // false: the file could not be looked at
  std::uintmax_t Size = 0;
  std::filesystem::file_time_type Modified{};
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::filesystem::path& path);

} // namespace kx
