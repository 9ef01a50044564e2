#include "services/base/SafeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

namespace {

constexpr std::size_t kBufferLimit = 1 << 16;

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// A name no other writer picks: the target's name hidden, with a random tail.
std::filesystem::path TempNameFor(const std::filesystem::path& target) {
  std::random_device random;
  const std::string tail = std::to_string(random() % 100000000U);
  return FolderOf(target) / ("." + target.filename().string() + ".kx" + tail + ".tmp");
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd); // best effort: some file systems refuse to sync a folder
  ::close(fd);
}

} // namespace

SafeFile::SafeFile(std::filesystem::path target) : target_(std::move(target)) {}

SafeFile::~SafeFile() {
  if (!committed_) Abandon();
}

bool SafeFile::Open() {
  if (fd_ >= 0) return true;
  if (error_ != 0) return false;
  // rename cannot put a file over a folder; found only at Commit, that
  // would come after all the writing, and after other files of the same
  // export were already replaced.
  struct stat entry {};
  if (::lstat(target_.c_str(), &entry) == 0 && S_ISDIR(entry.st_mode)) {
    Fail(EISDIR);
    return false;
  }
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::filesystem::path name = TempNameFor(target_);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      fd_ = fd;
      temp_ = std::move(name);
      // A file written over keeps the permissions its owner gave it.
      struct stat old {};
      if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd_, old.st_mode & 07777);
      return true;
    }
    if (errno != EEXIST) {
      Fail(errno);
      return false;
    }
  }
  Fail(EEXIST);
  return false;
}

bool SafeFile::Write(std::string_view bytes) {
  if (!Open()) return false;
  synced_ = false;
  buffer_.append(bytes);
  return buffer_.size() < kBufferLimit || Flush();
}

bool SafeFile::Flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Fail(errno);
      return false;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  buffer_.clear();
  return true;
}

bool SafeFile::Sync() {
  if (!Open() || !Flush()) return false;
  if (synced_) return true;
  if (::fsync(fd_) != 0) {
    Fail(errno);
    return false;
  }
  synced_ = true;
  return true;
}

bool SafeFile::Commit() {
  if (!Sync()) return false;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    Fail(errno);
    return false;
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    Fail(errno);
    return false;
  }
  committed_ = true;
  SyncFolder(FolderOf(target_));
  return true;
}

void SafeFile::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  buffer_.clear();
}

void SafeFile::Fail(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  Abandon();
}

int WriteFileSafely(const std::filesystem::path& target, std::string_view bytes) {
  SafeFile file(target);
  if (!file.Write(bytes) || !file.Commit()) return file.Error();
  return 0;
}

} // namespace kx
