/*
 * Writes the debug log. FormatLogLine puts a local-time stamp with milliseconds before a message.
 * One DebugLog keeps its descriptor, level, clock and front end behind a single mutex. OpenLog,
 * through OpenSafely, must succeed before Log or WriteLines write anything, and each line goes out
 * with CR LF through WriteLocked. A failed write closes the file and sets the level to 0 under the
 * lock, and ReportWriteFailure then hands one message to the UI thread outside it.
 */
#include "services/base/DebugLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kx {

std::string FormatLogLine(std::chrono::system_clock::time_point time, std::string_view message) {
  using namespace std::chrono;
  const auto sinceEpoch = time.time_since_epoch();
  // floor, not duration_cast, so times before the epoch keep millis in 0..999: -1.5 s gives -2 s
  // and 500 ms.
  const auto wholeSeconds = floor<seconds>(sinceEpoch);
  const auto millis = duration_cast<milliseconds>(sinceEpoch - wholeSeconds).count();
  const std::time_t t = wholeSeconds.count();
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                local.tm_sec, static_cast<int>(millis));
  std::string line(stamp);
  line += ": ";
  line += message;
  return line;
}

std::string DebugLog::DefaultLogPath() {
  const char* tmp = std::getenv("TMPDIR");
  const std::filesystem::path folder = tmp && *tmp ? tmp : "/tmp";
  return (folder / "Kinvex.log").string();
}

DebugLog& DebugLog::Instance() {
  static DebugLog log;
  return log;
}

DebugLog::DebugLog(std::string path, Clock clock)
    : path_(std::move(path)), clock_(std::move(clock)) {
  // An empty clock is replaced here and in SetClock, so clock_ can always be called.
  if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

DebugLog::~DebugLog() {
  CloseLog();
}

bool DebugLog::Keeps(int level) const {
  std::lock_guard lock(mutex_);
  // Level 0 is never kept: with level_ 2, levels 1 and 2 are kept, and 0 and 3 are not.
  return level != 0 && level_ >= level;
}

void DebugLog::Log(int level, std::string_view message) {
  int failed = 0;
  {
    std::lock_guard lock(mutex_);
    if (fd_ < 0 || level == 0 || level_ < level) return;
    // The error is copied under the lock and reported after it, because ReportWriteFailure takes
    // the same non-recursive mutex.
    if (!WriteLocked(FormatLogLine(clock_(), message))) failed = writeError_;
  }
  if (failed != 0) ReportWriteFailure(failed);
}

void DebugLog::WriteLines(const std::vector<std::string>& lines) {
  int failed = 0;
  {
    std::lock_guard lock(mutex_);
    // No level check here: the lines are expected to have passed Keeps already.
    if (fd_ < 0) return;
    for (const std::string& line : lines)
      if (!WriteLocked(line)) {
        failed = writeError_;
        break;
      }
  }
  if (failed != 0) ReportWriteFailure(failed);
}

bool DebugLog::WriteLocked(std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so it is reported as a full disk.
      writeError_ = n < 0 ? errno : ENOSPC;
      ::close(fd_);
      fd_ = -1;
      level_ = 0;
      return false;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Outside the lock: the message box may log while it is up. Posted, so that
// a worker thread's failed write does not wait for the user.
void DebugLog::ReportWriteFailure(int error) {
  FrontEnd* frontEnd = nullptr;
  {
    std::lock_guard lock(mutex_);
    frontEnd = frontEnd_;
    frontEnd_ = nullptr; // once
  }
  if (!frontEnd) return;
  const std::string text = "The debug log could not be written and is switched off: \r\n" + path_ +
                           "\r\n" + std::to_string(error) + ":" + std::strerror(error);
  // The text is captured by value because the call may run after this function returns.
  frontEnd->RunOnUiThread([frontEnd, text] { frontEnd->Message(text); }, false);
}

// Returns the descriptor, or minus the error number. The temporary folder is
// shared with other users, so a planted link, pipe or foreign file is refused
// instead of being written through.
int DebugLog::OpenSafely(bool append) const {
  // O_NOFOLLOW refuses a link as the last path component, and O_NONBLOCK keeps the open of a FIFO
  // from waiting for a reader; the F_SETFL below replaces the status flags and so drops O_NONBLOCK
  // again.
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  const int fd = ::open(path_.c_str(), flags, 0600);
  if (fd < 0) return -errno;
  // The checks use the opened descriptor, not the path, so they judge the very file that will be
  // written.
  struct stat st {};
  int error = 0;
  if (::fstat(fd, &st) != 0)
    error = errno; // NOLINT(bugprone-branch-clone): every failed step keeps its errno
  else if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
    error = EPERM;
  else if (::fcntl(fd, F_SETFL, append ? O_APPEND : 0) != 0)
    error = errno;
  else if (!append && ::ftruncate(fd, 0) != 0)
    error = errno;
  else if ((st.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0)
    error = errno;
  if (error == 0) return fd;
  ::close(fd);
  return -error;
}

bool DebugLog::OpenLog(bool append, FrontEnd& frontEnd) {
  int error = 0;
  {
    std::lock_guard lock(mutex_);
    // A log that is already open is kept as it is, and append is then ignored.
    if (fd_ >= 0) return true;
    const int fd = OpenSafely(append);
    if (fd >= 0) {
      fd_ = fd;
      frontEnd_ = &frontEnd;
      writeError_ = 0;
      return true;
    }
    error = -fd;
    level_ = 0;
  }
  // Shown without the lock: a front end may log while its box is up.
  frontEnd.Message("Cannot open log file: \r\n" + std::to_string(error) + ":" +
                   std::strerror(error));
  return false;
}

void DebugLog::CloseLog() {
  std::lock_guard lock(mutex_);
  frontEnd_ = nullptr;
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

int DebugLog::LogLevel() const {
  std::lock_guard lock(mutex_);
  return level_;
}

void DebugLog::SetLogLevel(int level) {
  std::lock_guard lock(mutex_);
  // Clamped to 0..3: -1 becomes 0 and 7 becomes 3.
  level_ = level < 0 ? 0 : level > 3 ? 3 : level;
}

bool DebugLog::LogOpen() const {
  std::lock_guard lock(mutex_);
  return fd_ >= 0;
}

void DebugLog::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = clock ? std::move(clock) : [] { return std::chrono::system_clock::now(); };
}

} // namespace kx
