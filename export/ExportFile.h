#pragma once
// ExportFile: one output file of an export, opened for writing with a large
// buffer. Remembers the first system error so that a failed write is
// reported once, when the file is closed, instead of being lost.
// Single-threaded; closes itself when destroyed.

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace kx {

class ExportFile {
public:
  ExportFile() = default;
  ~ExportFile();
  ExportFile(const ExportFile&) = delete;
  ExportFile& operator=(const ExportFile&) = delete;

  // Creates or truncates path. False (and Error set) on failure.
  bool Open(const std::filesystem::path& path);
  // Appends text and CR LF.
  void WriteLine(std::string_view text);
  // Flushes and closes; false when any write or the close failed.
  bool Close();
  // The system error number of the first failure, 0 when none.
  int Error() const { return error_; }

private:
  std::FILE* file_ = nullptr;
  int error_ = 0;
};

} // namespace kx
