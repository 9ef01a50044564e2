#include "services/base/SafeFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>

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

} // namespace
} // namespace kx
