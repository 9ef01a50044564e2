#pragma once
// The debug log: a plain-text trace in the temporary folder, off (level 0)
// until the Debug menu switches it on. One process-wide instance serves the
// free functions of services/base/Log.h; tests create their own.
//
// Thread rules: meant for the user-interface thread (worker threads keep
// their own lines with FormatLogLine and hand them over), but every member
// takes a mutex, so a stray call from another thread does no harm.
// A write that fails (full disk, removed folder) never ends the program:
// the log closes, switches itself off and says so once through the front
// end given to OpenLog, on the user-interface thread.

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "services/base/FrontEnd.h"

namespace kx {

// "hh:nn:ss.zzz: message" in local time, without line end.
std::string FormatLogLine(std::chrono::system_clock::time_point time, std::string_view message);

class DebugLog {
public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // $TMPDIR/Kinvex.log, or /tmp/Kinvex.log when TMPDIR is unset or empty.
  static std::string DefaultLogPath();
  static DebugLog& Instance();

  explicit DebugLog(std::string path = DefaultLogPath(), Clock clock = {});
  ~DebugLog();
  DebugLog(const DebugLog&) = delete;
  DebugLog& operator=(const DebugLog&) = delete;

  // Writes one line when open, level != 0 and LogLevel() >= level.
  void Log(int level, std::string_view message);
  // Lines already formatted by FormatLogLine (a worker thread's list).
  void WriteLines(const std::vector<std::string>& lines);
  // Whether a line of this level would be kept (for the workers' lists).
  bool Keeps(int level) const;

  // Opens LogPath() unless open. Never follows a symbolic link, creates the
  // file with mode 0600 and refuses a file of another user; on failure shows
  // the open-failure message, sets LogLevel to 0 and returns false.
  bool OpenLog(bool append, FrontEnd& frontEnd);
  void CloseLog();

  int LogLevel() const;
  void SetLogLevel(int level);
  bool LogOpen() const;
  const std::string& LogPath() const { return path_; }
  void SetClock(Clock clock);

private:
  int OpenSafely(bool append) const;
  // False after a failed write; the log is then closed and off.
  bool WriteLocked(std::string_view line);
  void ReportWriteFailure(int error);

  mutable std::mutex mutex_;
  const std::string path_;
  Clock clock_;
  int level_ = 0;
  int fd_ = -1;
  FrontEnd* frontEnd_ = nullptr; // of the last OpenLog; told of a failed write
  int writeError_ = 0;
};

} // namespace kx
