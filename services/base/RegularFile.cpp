/*
 * Opens path only when stat and then fstat of the new descriptor both find a regular file, then
 * restores blocking reads and hands the descriptor to the stream.
 */
#include "services/base/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

RegularFile RegularFile::Open(const std::string& path) {
  RegularFile opened;
  struct stat st {};
  int fd = -1;
  if (::stat(path.c_str(), &st) != 0) {
    opened.Error = errno;
  } else if (S_ISREG(st.st_mode)) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0 || ::fstat(fd, &st) != 0) opened.Error = errno;
  }
  if (opened.Error == 0 && S_ISREG(st.st_mode)) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
      opened.File.reset(::fdopen(fd, "rb"));
    if (opened.File) {
      opened.Size = static_cast<long long>(st.st_size);
      return opened;
    }
    opened.Error = errno;
  }
  if (fd >= 0) ::close(fd);
  // No error here means the entry, or what the descriptor reached, was not a regular file; st
  // describes that entry.
  if (opened.Error == 0) {
    opened.NotRegular = true;
    opened.Folder = S_ISDIR(st.st_mode);
  }
  return opened;
}

} // namespace kx
