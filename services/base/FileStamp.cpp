/*
 * Looks up size, then modification time; if either fails, a default stamp with Exists false comes
 * back.
 */
#include "services/base/FileStamp.h"

namespace kx {

namespace fs = std::filesystem;

FileStamp StampOf(const fs::path& path) {
  std::error_code error;
  FileStamp stamp;
  stamp.Size = fs::file_size(path, error);
  if (error) return {};
  stamp.Modified = fs::last_write_time(path, error);
  if (error) return {};
  stamp.Exists = true;
  return stamp;
}

} // namespace kx
