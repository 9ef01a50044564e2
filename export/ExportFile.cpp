#include "export/ExportFile.h"

#include <cerrno>

namespace kx {

ExportFile::~ExportFile() {
  Close();
}

bool ExportFile::Open(const std::filesystem::path& path) {
  Close();
  error_ = 0;
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error_ = errno ? errno : EIO;
    return false;
  }
  // Exports of large files write hundreds of megabytes in short lines.
  std::setvbuf(file_, nullptr, _IOFBF, std::size_t(1) << 20);
  return true;
}

void ExportFile::WriteLine(std::string_view text) {
  if (!file_ || error_) return;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
      std::fwrite("\r\n", 1, 2, file_) != 2)
    error_ = errno ? errno : EIO;
}

bool ExportFile::Close() {
  if (!file_) return error_ == 0;
  errno = 0;
  if (std::fclose(file_) != 0 && !error_) error_ = errno ? errno : EIO;
  file_ = nullptr;
  return error_ == 0;
}

} // namespace kx
