/*
 * Tests a debug log that writes lines to a file only while it is open, and only for levels from 1
 * up to the set level. Each line starts with a local time and ends in CRLF. The fixture gives each
 * test a fresh temporary folder and a log whose clock always reads 09:05:03.007, so expected file
 * contents can be exact. Open and write failures go to a recording front end, and both leave the
 * level at 0.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "services/base/DebugLog.h"
#include "services/base/Log.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using test::RecordingFrontEnd;
using test::TempDir;

// A local time of day today, as the injected clock of a log.
std::chrono::system_clock::time_point LocalTime(int h, int m, int s, int ms) {
  // Keeps today's local date and replaces only the time of day. tm_isdst = -1 lets mktime choose
  // daylight saving, so the hour comes back unchanged when the line is formatted. For example, (9,
  // 5, 3, 7) gives 09:05:03 plus 7 ms, which prints as "09:05:03.007".
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_hour = h, local.tm_min = m, local.tm_sec = s, local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local)) +
         std::chrono::milliseconds(ms);
}

class DebugLogTest : public ::testing::Test {
protected:
  // Declaration order matters here: file is built from dir.path(), and log is built from file.
  TempDir dir;
  fs::path file = dir.path() / "Kinvex.log";
  // A fixed clock, so every Log line in these tests starts with "09:05:03.007: ".
  DebugLog log{file.string(), [] { return LocalTime(9, 5, 3, 7); }};
  RecordingFrontEnd frontEnd;

  std::string Contents() const { return TempDir::read(file); }
};

// At level 2, levels 1 and 2 are written and 3 is dropped. Level 0 is never written, and Keeps
// gives the same answers.
TEST_F(DebugLogTest, WritesOnlyLevelsUpToLogLevel) {
  ASSERT_TRUE(log.OpenLog(false, frontEnd));
  log.SetLogLevel(2);
  log.Log(3, "three");
  log.Log(2, "two");
  log.Log(1, "one");
  log.Log(0, "zero");
  EXPECT_EQ(Contents(), "09:05:03.007: two\r\n09:05:03.007: one\r\n");
  EXPECT_TRUE(log.Keeps(2));
  EXPECT_FALSE(log.Keeps(3));
  EXPECT_FALSE(log.Keeps(0));
}

// A new log starts at level 0, so even level 1 is dropped, yet OpenLog has already created the
// file empty.
TEST_F(DebugLogTest, LevelZeroWritesNothing) {
  ASSERT_TRUE(log.OpenLog(false, frontEnd));
  log.Log(1, "one");
  log.Log(0, "zero");
  EXPECT_EQ(Contents(), "");
}

// Before OpenLog no file exists at all. After CloseLog, neither Log nor WriteLines adds anything.
TEST_F(DebugLogTest, ClosedLogWritesNothingWhateverTheLevel) {
  log.SetLogLevel(3);
  log.Log(1, "before open");
  EXPECT_FALSE(log.LogOpen());
  EXPECT_FALSE(fs::exists(file));

  ASSERT_TRUE(log.OpenLog(false, frontEnd));
  log.Log(1, "open");
  log.CloseLog();
  log.Log(1, "after close");
  log.WriteLines({"09:00:00.000: worker"});
  EXPECT_EQ(Contents(), "09:05:03.007: open\r\n");
}

TEST_F(DebugLogTest, LineFormatUsesLocalTimeWithMilliseconds) {
  EXPECT_EQ(FormatLogLine(LocalTime(23, 59, 59, 999), "late"), "23:59:59.999: late");
  EXPECT_EQ(FormatLogLine(LocalTime(0, 0, 0, 0), ""), "00:00:00.000: ");
  EXPECT_EQ(FormatLogLine(LocalTime(13, 7, 45, 120), "a: b"), "13:07:45.120: a: b");
}

// WriteLines adds no time of its own; it only appends CRLF to each line it is given.
TEST_F(DebugLogTest, WorkerLinesAreCopiedAsTheyAre) {
  ASSERT_TRUE(log.OpenLog(false, frontEnd));
  log.SetLogLevel(1);
  log.WriteLines({FormatLogLine(LocalTime(1, 2, 3, 4), "parsed"), "10:00:00.000: x"});
  EXPECT_EQ(Contents(), "01:02:03.004: parsed\r\n10:00:00.000: x\r\n");
}

// OpenLog(true) appends to the old contents and OpenLog(false) truncates them. Calling OpenLog
// while the log is already open neither truncates nor fails.
TEST_F(DebugLogTest, TruncatesOrAppends) {
  dir.write("Kinvex.log", "old\r\n");
  log.SetLogLevel(1);
  ASSERT_TRUE(log.OpenLog(true, frontEnd));
  log.Log(1, "appended");
  log.CloseLog();
  EXPECT_EQ(Contents(), "old\r\n09:05:03.007: appended\r\n");

  ASSERT_TRUE(log.OpenLog(false, frontEnd));
  log.Log(1, "fresh");
  EXPECT_EQ(Contents(), "09:05:03.007: fresh\r\n");
  // Opening an open log changes nothing.
  EXPECT_TRUE(log.OpenLog(false, frontEnd));
  log.Log(1, "more");
  EXPECT_EQ(Contents(), "09:05:03.007: fresh\r\n09:05:03.007: more\r\n");
}

// The file is created with mode 0600, and reopening narrows an existing 0644 file back to 0600.
TEST_F(DebugLogTest, CreatesTheFileReadableByItsOwnerOnly) {
  ASSERT_TRUE(log.OpenLog(false, frontEnd));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // An older log of ours with wider rights is narrowed.
  log.CloseLog();
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  ASSERT_TRUE(log.OpenLog(true, frontEnd));
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// The expected open-failure text: a fixed phrase, CRLF, then the errno number, a colon and
// strerror's text.
std::string OpenFailure(int error) {
  return "Cannot open log file: \r\n" + std::to_string(error) + ":" + std::strerror(error);
}

// A symbolic link at the log path is refused with ELOOP. The log stays closed, the level drops
// from 2 to 0, and the link's target is left as it was.
TEST_F(DebugLogTest, RefusesASymbolicLink) {
  const fs::path target = dir.write("victim.txt", "keep me");
  fs::create_symlink(target, file);
  log.SetLogLevel(2);

  EXPECT_FALSE(log.OpenLog(false, frontEnd));
  EXPECT_EQ(frontEnd.messages, std::vector<std::string>{OpenFailure(ELOOP)});
  EXPECT_FALSE(log.LogOpen());
  EXPECT_EQ(log.LogLevel(), 0);
  EXPECT_EQ(TempDir::read(target), "keep me");
}

// Only root can hand the file to uid and gid 65534. The file then belongs to someone else, the
// open is refused with EPERM, and its contents stay.
TEST_F(DebugLogTest, RefusesAFileOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file away";
  dir.write("Kinvex.log", "theirs");
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  log.SetLogLevel(1);

  EXPECT_FALSE(log.OpenLog(false, frontEnd));
  EXPECT_EQ(frontEnd.messages, std::vector<std::string>{OpenFailure(EPERM)});
  EXPECT_EQ(log.LogLevel(), 0);
  EXPECT_EQ(Contents(), "theirs");
}

TEST_F(DebugLogTest, OpenFailureInAMissingFolder) {
  // Built with the path alone, without the injected clock.
  DebugLog elsewhere((dir.path() / "no-such-folder" / "Kinvex.log").string());
  elsewhere.SetLogLevel(3);
  EXPECT_FALSE(elsewhere.OpenLog(false, frontEnd));
  EXPECT_EQ(frontEnd.messages, std::vector<std::string>{OpenFailure(ENOENT)});
  EXPECT_EQ(elsewhere.LogLevel(), 0);
}

// The size limit is the current file size plus 4 bytes, so the next line cannot fit and fails with
// EFBIG. After that, three more writes of both kinds produce just one message, and the log ends
// closed at level 0. The "27:" in the message is EFBIG's number.
TEST_F(DebugLogTest, AFailedWriteSwitchesTheLogOffAndSaysSoOnce) {
  log.SetLogLevel(3);
  ASSERT_TRUE(log.OpenLog(false, frontEnd));
  log.Log(1, "kept");
  {
    const test::FileSizeLimit fullDisk(TempDir::read(file).size() + 4);
    log.Log(1, "a line the disk has no room for");
    log.Log(1, "and another");
    log.WriteLines({"and a worker's"});
  }
  EXPECT_EQ(log.LogLevel(), 0);
  EXPECT_FALSE(log.LogOpen());
  ASSERT_EQ(frontEnd.messages.size(), 1u);
  EXPECT_EQ(frontEnd.messages[0], "The debug log could not be written and is switched off: \r\n" +
                                      file.string() + "\r\n27:" + std::strerror(EFBIG));
  log.Log(1, "after");
  EXPECT_EQ(TempDir::read(file).find("after"), std::string::npos);
}

// Saves a variable's value on construction and puts it back, or unsets it, on destruction, so a
// test's changes to TMPDIR do not reach later tests. name_ is kept as a pointer, so the name must
// outlive the object.
class EnvironmentVariable {
public:
  explicit EnvironmentVariable(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v;
  }
  ~EnvironmentVariable() {
    if (saved_)
      ::setenv(name_, saved_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> saved_;
};

// A trailing slash in TMPDIR is not doubled, and an empty TMPDIR is treated like an unset one,
// giving /tmp.
TEST(DebugLogPath, TemporaryFolderFromTmpdir) {
  EnvironmentVariable keep("TMPDIR");
  ::setenv("TMPDIR", "/var/tmp/me/", 1);
  EXPECT_EQ(DebugLog::DefaultLogPath(), "/var/tmp/me/Kinvex.log");
  ::setenv("TMPDIR", "", 1);
  EXPECT_EQ(DebugLog::DefaultLogPath(), "/tmp/Kinvex.log");
  ::unsetenv("TMPDIR");
  EXPECT_EQ(DebugLog::DefaultLogPath(), "/tmp/Kinvex.log");
}

TEST(DebugLogPath, ProgramLogStartsOffAndClosed) {
  EXPECT_EQ(LogLevel(), 0);
  EXPECT_FALSE(LogOpen());
  EXPECT_EQ(fs::path(LogPath()).filename(), "Kinvex.log");
}

} // namespace
} // namespace kx
