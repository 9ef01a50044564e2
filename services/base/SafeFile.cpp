#include "services/base/SafeFile.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

namespace {

constexpr std::size_t kBufferLimit = 1 << 16;

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

constexpr std::string_view kTempPrefix = ".kxtmp-";

// A short name of fixed shape whatever the target's name, so that every
// name the file system allows can be written: hidden, the writer's process
// ID (to tell a live writer from a killed one) and a random tail.
std::filesystem::path TempNameFor(const std::filesystem::path& target) {
  std::random_device random;
  char name[48];
  std::snprintf(name, sizeof name, "%.*s%ld-%08x", static_cast<int>(kTempPrefix.size()),
                kTempPrefix.data(), static_cast<long>(::getpid()), static_cast<unsigned>(random()));
  return FolderOf(target) / name;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool AllHex(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// ".kxtmp-PID-XXXXXXXX": the process that wrote it, or 0 for another name.
long TempWriter(std::string_view name) {
  if (!name.starts_with(kTempPrefix)) return 0;
  name.remove_prefix(kTempPrefix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash > 10 || !AllDigits(name.substr(0, dash)) ||
      name.size() - dash - 1 != 8 || !AllHex(name.substr(dash + 1)))
    return 0;
  return std::stol(std::string(name.substr(0, dash)));
}

// The shape earlier versions used: "." + target + ".kx" + digits + ".tmp".
bool OlderTempName(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(".tmp")) return false;
  name.remove_suffix(4);
  const std::size_t kx = name.rfind(".kx");
  return kx != std::string_view::npos && kx > 1 && AllDigits(name.substr(kx + 3)) &&
         name.size() - kx - 3 <= 8;
}

bool ProcessGone(long pid) {
  return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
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

void RemoveStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds minimumAge,
                            std::chrono::seconds olderShapeAge) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                                &::closedir);
  if (!dir) return;
  const auto now = std::chrono::system_clock::now();
  const uid_t me = ::geteuid();
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with('.')) continue;
    const long writer = TempWriter(name);
    const bool older = writer == 0 && OlderTempName(name);
    if ((writer == 0 && !older) || (writer != 0 && !ProcessGone(writer))) continue;
    const std::filesystem::path path = folder / name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me) continue;
    const auto age = now - std::chrono::system_clock::from_time_t(st.st_mtime);
    if (age > (older ? olderShapeAge : minimumAge)) ::unlink(path.c_str());
  }
}

bool SafeFile::Open() {
  if (fd_ >= 0) return true;
  if (error_ != 0) return false;
  RemoveStaleTemporaries(FolderOf(target_));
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

bool TargetTaken(const std::filesystem::path& target) {
  std::error_code error;
  return std::filesystem::symlink_status(target, error).type() !=
             std::filesystem::file_type::not_found &&
         !error;
}

bool WouldReplace(const std::filesystem::path& target, const std::filesystem::path& protectedFile) {
  namespace fs = std::filesystem;
  // By file identity when both are there, so that a second name or a link
  // is found too; by name otherwise, since a target not yet written can
  // still be the protected file's own name.
  std::error_code error;
  if (fs::exists(target, error) && fs::exists(protectedFile, error))
    return fs::equivalent(target, protectedFile, error);
  return fs::weakly_canonical(target, error) == fs::weakly_canonical(protectedFile, error);
}

} // namespace kx
