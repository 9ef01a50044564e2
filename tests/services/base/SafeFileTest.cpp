#include "services/base/SafeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "services/base/FileBytes.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using test::FileSizeLimit;
using test::TempDir;

// Everything in the folder but the named files: left-over temporary files.
std::vector<std::string> OthersIn(const fs::path& folder,
                                  std::initializer_list<std::string> known) {
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
  }
  return others;
}

TEST(SafeFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  TempDir dir;
  const fs::path target = dir.path() / "out.txt";
  ASSERT_EQ(WriteFileSafely(target, "first"), 0);
  EXPECT_EQ(TempDir::read(target), "first");

  ::chmod(target.c_str(), 0640);
  SafeFile file(target);
  const std::string big(200000, 'x'); // past the buffer, so it is written in parts
  ASSERT_TRUE(file.Write("second "));
  ASSERT_TRUE(file.Write(big));
  EXPECT_EQ(TempDir::read(target), "first") << "nothing shows before Commit";
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(TempDir::read(target), "second " + big);
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(OthersIn(dir.path(), {"out.txt"}), std::vector<std::string>{});
}

TEST(SafeFileTest, AFailedOrAbandonedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  const fs::path target = dir.write("Kinvex.ini", "old settings");
  {
    const FileSizeLimit fullDisk(8);
    EXPECT_EQ(WriteFileSafely(target, "new settings, longer than the disk allows"), EFBIG);
  }
  {
    SafeFile file(target);
    ASSERT_TRUE(file.Write("half of it"));
  } // destroyed before Commit, as when a writer stops on an error of its own
  EXPECT_EQ(TempDir::read(target), "old settings");
  EXPECT_EQ(OthersIn(dir.path(), {"Kinvex.ini"}), std::vector<std::string>{});

  EXPECT_EQ(WriteFileSafely(dir.path() / "no such folder" / "x.txt", "x"), ENOENT);
}

// Several files that must change together are all synced before any is
// committed; a folder under a name must fail before anything is written.
TEST(SafeFileTest, SyncWritesOutWithoutReplacingAndAFolderFailsAtOpen) {
  TempDir dir;
  const fs::path target = dir.write("out.csv", "old");
  {
    SafeFile file(target);
    ASSERT_TRUE(file.Write("new rows"));
    ASSERT_TRUE(file.Sync());
    EXPECT_EQ(TempDir::read(target), "old");
  } // dropped after Sync, as when another file of the set failed
  EXPECT_EQ(TempDir::read(target), "old");
  {
    const FileSizeLimit fullDisk(4);
    SafeFile file(target);
    ASSERT_TRUE(file.Write("longer than the disk allows")); // still in the buffer
    EXPECT_FALSE(file.Sync());
    EXPECT_EQ(file.Error(), EFBIG);
  }
  EXPECT_EQ(TempDir::read(target), "old");

  fs::create_directory(dir.path() / "folder.csv");
  SafeFile onFolder(dir.path() / "folder.csv");
  EXPECT_FALSE(onFolder.Open());
  EXPECT_EQ(onFolder.Error(), EISDIR);
  EXPECT_EQ(OthersIn(dir.path(), {"out.csv", "folder.csv"}), std::vector<std::string>{});
}

TEST(SafeFileTest, ALinkOrPipeUnderTheNameIsReplacedNotWrittenThroughOrWaitedOn) {
  TempDir dir;
  TempDir elsewhere;
  const fs::path outside = elsewhere.write("victim.txt", "keep me");
  fs::create_symlink(outside, dir.path() / "link.csv");
  fs::create_symlink(elsewhere.path() / "dangling.csv", dir.path() / "dangling.csv");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.csv").c_str(), 0600), 0);

  for (const char* name : {"link.csv", "dangling.csv", "pipe.csv"}) {
    ASSERT_EQ(WriteFileSafely(dir.path() / name, "rows"), 0) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / name))) << name;
    EXPECT_EQ(TempDir::read(dir.path() / name), "rows") << name;
  }
  EXPECT_EQ(TempDir::read(outside), "keep me");
  EXPECT_FALSE(fs::exists(elsewhere.path() / "dangling.csv"));
}

TEST(SafeFileTest, EveryNameTheFileSystemAllowsCanBeWritten) {
  TempDir dir;
  for (const std::size_t length : {1, 200, 238, 239, 250, 255}) {
    const std::string name(length, 'n');
    EXPECT_EQ(WriteFileSafely(dir.path() / name, "text"), 0) << length;
    EXPECT_EQ(TempDir::read(dir.path() / name), "text") << length;
  }
}

// What a killed writer leaves is removed when the folder is next written,
// and nothing else: not a live writer's file, not a fresh one, not another
// program's file, not a folder.
TEST(SafeFileTest, TemporaryFilesOfKilledWritersAreRemoved) {
  TempDir dir;
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
  const auto ancient = fs::file_time_type::clock::now() - std::chrono::hours(30);
  const std::string gone = ".kxtmp-2147483646-0badf00d"; // no such process
  const std::string live = ".kxtmp-" + std::to_string(::getpid()) + "-0badf00d";
  struct Case {
    std::string name;
    fs::file_time_type written;
    bool removed;
  };
  const Case cases[] = {
      {gone, old, true},
      {live, old, false},
      {".kxtmp-2147483646-12345678", fs::file_time_type::clock::now(), false},
      {".kxtmp-2147483646-nothex00", old, false},
      {".kxtmp-x-0badf00d", old, false},
      {".family.ged.KX.kx12345678.tmp", ancient, true}, // the shape earlier versions left
      {".family.ged.KX.kx12345678.tmp2", ancient, false},
      {".family.rtf.kx123.tmp", old, false}, // earlier shape, but less than a day old
      {"report.rtf", old, false},
  };
  for (const Case& c : cases) {
    const fs::path path = dir.write(c.name, "left");
    fs::last_write_time(path, c.written);
  }
  fs::create_directory(dir.path() / ".kxtmp-2147483645-0badf00d");
  fs::last_write_time(dir.path() / ".kxtmp-2147483645-0badf00d", old);

  ASSERT_EQ(WriteFileSafely(dir.path() / "new.csv", "rows"), 0);
  for (const Case& c : cases)
    EXPECT_EQ(fs::exists(dir.path() / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(dir.path() / ".kxtmp-2147483645-0badf00d"));
}

// The reads of files beside a GEDCOM file: only regular files, and no more
// than the bound.
TEST(FileBytesTest, OnlyRegularFilesWithinTheBoundAreRead) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir.path() / "zero");
  const fs::path small = dir.write("small", "12345");
  struct Case {
    fs::path path;
    std::uint64_t bound;
    int error;
    std::string bytes;
  };
  const Case cases[] = {
      {dir.path() / "pipe", 100, kNotRegularFile, ""},
      {dir.path() / "zero", 100, kNotRegularFile, ""},
      {dir.path(), 100, EISDIR, ""},
      {dir.path() / "missing", 100, ENOENT, ""},
      {small, 4, kFileTooLarge, ""},
      {small, 5, 0, "12345"},
  };
  for (const Case& c : cases) {
    std::string bytes = "stale";
    EXPECT_EQ(ReadWholeFile(c.path.string(), bytes, c.bound), c.error) << c.path;
    EXPECT_EQ(bytes, c.bytes) << c.path;
  }
  EXPECT_EQ(FileReadErrorText(kNotRegularFile, "/x/f.KX"),
            "/x/f.KX is not a regular file (it is a device, pipe or socket).");
  EXPECT_EQ(FileReadErrorText(ENOENT, "/x/f.KX"), "2:No such file or directory");
}

// The one guard every writer asks before it writes over the open GEDCOM
// file: the file is found under every name that reaches it.
TEST(SafeFileTest, WouldReplaceFindsTheProtectedFileUnderEveryName) {
  TempDir dir;
  const fs::path gedcom = dir.path() / "family.ged";
  dir.write("family.ged", "0 HEAD\n");
  dir.write("other.ged", "0 HEAD\n");
  fs::create_directory(dir.path() / "sub");
  fs::create_symlink(gedcom, dir.path() / "link.RTF");
  fs::create_hard_link(gedcom, dir.path() / "hard.CSV");
  const struct {
    fs::path target;
    bool replaces;
  } cases[] = {
      {gedcom, true},
      {dir.path() / "sub" / ".." / "family.ged", true},
      {dir.path() / "link.RTF", true},
      {dir.path() / "hard.CSV", true},
      {dir.path() / "other.ged", false},
      {dir.path() / "new.RTF", false},
      {dir.path() / "sub" / "family.ged", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WouldReplace(c.target, gedcom), c.replaces) << c.target;
  // A protected file not yet on disk is still known by its name.
  EXPECT_TRUE(WouldReplace(dir.path() / "sub" / ".." / "gone.ged", dir.path() / "gone.ged"));
  EXPECT_FALSE(WouldReplace(dir.path() / "new.RTF", dir.path() / "gone.ged"));
}

} // namespace
} // namespace kx
