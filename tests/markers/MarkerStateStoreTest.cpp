// The marker state file of an open GEDCOM file: its exact bytes, what is
// kept and dropped, and what survives an unreadable file, a full disk and a
// read-only folder.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "markers/MarkerRecords.h"
#include "markers/MarkerStateStore.h"
#include "tests/markers/MarkedFile.h"
#include "tests/support/FileSizeLimit.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using Result = MarkerStateStore::WriteResult;
using test::TempDir;

// The bytes expected once MarkEveryKind has run over a file that carries the two I99 records. The
// write test and the read test both compare against it, so a change of format has to change both.
const std::string kGolden = KINVEX_TEST_DATA "/markers/golden.KX";

class MarkerStateStoreTest : public ::testing::Test {
protected:
  // Each store is owned by a unique_ptr in stores, so the reference returned stays valid when the
  // vector grows. The data folder and the writability check are set before ReadMarkerState runs.
  // The check reads folderWritable on every call, so a test has to set that flag before it opens
  // the store.
  MarkerStateStore& OpenStore(test::MarkedFile& f) {
    auto& store = stores.emplace_back(
        std::make_unique<MarkerStateStore>(f.model(), f.changes, f.settings, f.frontEnd, f.log));
    store->DataFolder = file.dir.path() / "data";
    store->IsFolderWritable = [this](const fs::path&) { return folderWritable; };
    store->ReadMarkerState(f.gedcomPath);
    return *store;
  }
  // Where the state file normally goes: the GEDCOM path with ".KX" added.
  fs::path Beside() const { return file.gedcomPath + ".KX"; }

  // Every record kind: comments, marks, a comment and marks of a person
  // this file does not have (carried over), and to-dos.
  void MarkEveryKind() {
    file.person("I1").UserComment = "  First comment  ";
    file.person("I1").Watched = true;
    file.person("I2").ColorCode = 3;
    file.person("I2").Tagged = true;
    file.model().Bookmarks.AddItem("I3", &file.person("I3"));
    file.person("I4").Tagged = true; // only tagged: no record without "AutoSaveTags"
    // The comment is 240 characters long, but ReadingRestoresEveryMarker gets only 225 back from
    // the golden bytes.
    file.person("I5").UserComment = std::string(240, 'c');
    // The first to-do has every field set, reserved ones included, so each field shows in the
    // golden bytes. The second leaves most fields empty.
    auto* first = new TToDoItem;
    first->Reserved1 = "R1";
    first->PersonID = "I1";
    first->Reserved2 = 0x0102;
    first->Done = true;
    first->Text = "Order the certificate";
    first->Created = "20240105";
    first->Modified = "20240106";
    first->Checked = "20240107";
    first->Reserved3 = "R3";
    first->Reserved4 = 4;
    first->Category = "Letters";
    file.model().ToDoItems.AddItem("I1", first);
    auto* second = new TToDoItem;
    second->PersonID = "I6";
    second->Text = "Census 1881";
    second->Created = "20240108";
    file.model().ToDoItems.AddItem("I6", second);
  }

  test::MarkedFile file;
  bool folderWritable = true;
  std::vector<std::unique_ptr<MarkerStateStore>> stores;
};

TEST_F(MarkerStateStoreTest, GoldenBytesAndTwoWritesAlike) {
  // A comment record and a marks record for a person who is not in this GEDCOM file.
  // CarriedRecords counts both.
  file.dir.write("marks.ged.KX", CommentRecord("I99", "Gone from this file") +
                                     MarksRecord("I99", false, true, false, 2));
  MarkerStateStore& store = OpenStore(file);
  EXPECT_EQ(store.CarriedRecords(), 2u);
  MarkEveryKind();

  ASSERT_EQ(store.WriteMarkerState(), Result::Written);
  const std::string first = TempDir::read(Beside());
  EXPECT_EQ(first, TempDir::read(kGolden));
  // Writing a second time must give the same bytes, so the carried records must not pile up
  // between writes.
  ASSERT_EQ(store.WriteMarkerState(), Result::Written);
  EXPECT_EQ(TempDir::read(Beside()), first);
  EXPECT_TRUE(file.changes.StateSaved());
  EXPECT_TRUE(file.frontEnd.messages.empty());
}

TEST_F(MarkerStateStoreTest, ReadingRestoresEveryMarker) {
  fs::copy_file(kGolden, Beside());
  file.person("I5").UserComment = "from the comment file"; // the state file wins
  MarkerStateStore& store = OpenStore(file);
  EXPECT_TRUE(file.changes.StateLoaded());
  EXPECT_EQ(store.CarriedRecords(), 2u);
  // The stored comment comes back without its leading and trailing spaces.
  EXPECT_EQ(file.person("I1").UserComment, "First comment");
  EXPECT_TRUE(file.person("I1").Watched);
  EXPECT_EQ(file.person("I2").ColorCode, 3);
  // Only I2 comes back tagged. I4 was only tagged, so nothing was written for it.
  EXPECT_EQ(file.tagged(), (std::vector<std::string>{"I2"}));
  EXPECT_EQ(file.model().Bookmarks.Count(), 1);
  EXPECT_EQ(file.model().Bookmarks.Item(0), &file.person("I3"));
  EXPECT_EQ(file.person("I5").UserComment.str(), std::string(225, 'c'));
  const auto& todos = file.model().ToDoItems;
  ASSERT_EQ(todos.Count(), 2);
  // To-dos are keyed by person ID, in the order they were written.
  EXPECT_EQ(todos.Strings(0), "I1");
  EXPECT_EQ(todos.Item(0)->Text, "Order the certificate");
  EXPECT_EQ(todos.Item(0)->Reserved2, 0x0102);
  EXPECT_TRUE(todos.Item(0)->Done);
  EXPECT_EQ(todos.Strings(1), "I6");
  // Categories are gathered from the to-dos. The second to-do has none, so the list ends up with
  // only "Letters".
  EXPECT_EQ(file.model().ToDoCategories.Count(), 1);
  EXPECT_EQ(file.model().ToDoCategories.Strings(0), "Letters");

  // Written back unchanged, the carried records included.
  ASSERT_EQ(store.WriteMarkerState(), Result::Written);
  EXPECT_EQ(TempDir::read(Beside()), TempDir::read(kGolden));
}

// Each case marks I2 in one way only on a fresh file. The cases show which marks give a record,
// how many records there are, and whether the marks record holds the tag.
TEST_F(MarkerStateStoreTest, WhatGetsARecord) {
  struct Case {
    const char* name;
    const char* autoSaveTags;
    bool tagged, watched;
    int colorCode;
    const char* comment;
    int records; // of I2
    // The Tagged field of the last record read back.
    bool tagByte;
  };
  const Case cases[] = {
      {"only tagged", "0", true, false, 0, "", 0, false},
      {"only tagged, AutoSaveTags", "-1", true, false, 0, "", 1, true},
      {"tagged and watched", "0", true, true, 0, "", 1, true},
      {"colour code", "0", false, false, 6, "", 1, false},
      {"blank comment", "0", false, false, 0, "   ", 0, false},
      {"comment and watch", "0", false, true, 0, "x", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::MarkedFile f;
    f.settings.SetSetting("AutoSaveTags", c.autoSaveTags);
    // Each case builds its own store, so the AutoSaveTags setting set just before is in place when
    // the store reads and writes.
    MarkerStateStore store(f.model(), f.changes, f.settings, f.frontEnd, f.log);
    store.ReadMarkerState(f.gedcomPath);
    f.person("I2").Tagged = c.tagged;
    f.person("I2").Watched = c.watched;
    f.person("I2").ColorCode = c.colorCode;
    f.person("I2").UserComment = c.comment;
    const Result result = store.WriteMarkerState();
    const fs::path kx = f.gedcomPath + ".KX";
    // With nothing to write, no empty file is made: the result is Removed.
    EXPECT_EQ(result, c.records > 0 ? Result::Written : Result::Removed);
    EXPECT_EQ(fs::exists(kx), c.records > 0);
    if (c.records == 0) continue;
    const auto records = ReadMarkerRecords(TempDir::read(kx));
    ASSERT_EQ(static_cast<int>(records.size()), c.records);
    // When a comment record and a marks record are both written, the marks record ('+') is the
    // last of the two.
    EXPECT_EQ(records.back().Kind, '+');
    EXPECT_EQ(records.back().Tagged, c.tagByte);
  }
}

TEST_F(MarkerStateStoreTest, NoMarkersLeaveNoFile) {
  MarkerStateStore& store = OpenStore(file);
  // This is Removed even though no file was there before.
  EXPECT_EQ(store.WriteMarkerState(), Result::Removed);
  EXPECT_FALSE(fs::exists(Beside()));

  // An old file goes once its last marker is gone.
  file.dir.write("marks.ged.KX", MarksRecord("I1", false, false, true, 0));
  // A second MarkedFile gets a copy of the one-record file, so its store reads a file that holds a
  // marker.
  test::MarkedFile again;
  fs::copy_file(Beside(), again.gedcomPath + ".KX");
  MarkerStateStore second(again.model(), again.changes, again.settings, again.frontEnd, again.log);
  second.ReadMarkerState(again.gedcomPath);
  ASSERT_TRUE(again.person("I1").Watched);
  again.person("I1").Watched = false;
  EXPECT_EQ(second.WriteMarkerState(), Result::Removed);
  EXPECT_FALSE(fs::exists(again.gedcomPath + ".KX"));
  // After the removal, neither flag is set, even though this store did load a file.
  EXPECT_FALSE(again.changes.StateLoaded() || again.changes.StateSaved());
}

TEST_F(MarkerStateStoreTest, AnUnreadableFileIsNeverReplaced) {
  fs::create_directory(Beside()); // exists, cannot be read as a file
  MarkerStateStore& store = OpenStore(file);
  // The failed read is reported with its error number and text. The second message says markers
  // set from now on are not saved, and gives the path.
  ASSERT_EQ(file.frontEnd.messages.size(), 2u);
  EXPECT_EQ(file.frontEnd.messages[0],
            "Cannot open Kinvex Master File for Input: 21:Is a directory");
  EXPECT_EQ(file.frontEnd.messages[1],
            "The marker file is kept as it is: markers set while this file is open will not be "
            "saved.\r\n" +
                Beside().string());
  file.person("I1").Watched = true;
  // While the file could not be read, every write returns KeptAsRead, whether markers are set or
  // not.
  EXPECT_EQ(store.WriteMarkerState(), Result::KeptAsRead);
  file.person("I1").Watched = false;
  EXPECT_EQ(store.WriteMarkerState(), Result::KeptAsRead); // nor removed
  EXPECT_TRUE(fs::is_directory(Beside()));
  EXPECT_EQ(file.frontEnd.messages.size(), 2u); // told once
}

TEST_F(MarkerStateStoreTest, AFailedWriteLeavesThePreviousFileWhole) {
  MarkerStateStore& store = OpenStore(file);
  MarkEveryKind();
  ASSERT_EQ(store.WriteMarkerState(), Result::Written);
  const std::string before = TempDir::read(Beside());
  file.person("I6").ColorCode = 1;
  file.changes.SetColorCodesChanged(true);
  {
    // The limit is half the size of the file already written, so the new write fails partway
    // through.
    test::FileSizeLimit full(before.size() / 2);
    EXPECT_EQ(store.WriteMarkerState(), Result::Failed);
  }
  // The old bytes are still there. The write goes to a separate file and takes the place of the
  // old one only if it succeeds.
  EXPECT_EQ(TempDir::read(Beside()), before);
  ASSERT_EQ(file.frontEnd.messages.size(), 1u);
  EXPECT_EQ(file.frontEnd.messages[0],
            "Cannot open Kinvex Master File for Output: 27:File too large");
  EXPECT_TRUE(file.changes.ColorCodesChanged()); // still to be saved
  // No file whose name starts with ".kxtmp-" is left in the folder.
  for (const auto& entry : fs::directory_iterator(file.dir.path()))
    EXPECT_NE(entry.path().filename().string().rfind(".kxtmp-", 0), 0u)
        << "temporary file left behind: " << entry.path();
  // With the limit lifted, the next write succeeds without marking again, because the colour flag
  // is still set.
  EXPECT_EQ(store.WriteMarkerState(), Result::Written);
  EXPECT_NE(TempDir::read(Beside()), before);
}

TEST_F(MarkerStateStoreTest, AReadOnlyFolderKeepsTheStateInTheDataFolder) {
  folderWritable = false;
  MarkerStateStore& store = OpenStore(file);
  // With the folder not writable, the store writes in the data folder, to a file whose name starts
  // "marks.ged-" and ends ".KX".
  const fs::path kept = store.Paths().WriteTo;
  EXPECT_EQ(kept.parent_path(), file.dir.path() / "data");
  EXPECT_EQ(kept.filename().string().rfind("marks.ged-", 0), 0u);
  EXPECT_EQ(kept.extension(), ".KX");
  file.person("I3").Watched = true;
  ASSERT_EQ(store.WriteMarkerState(), Result::Written);
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_FALSE(fs::exists(Beside()));

  // Read from there next time, while no file stands beside the GEDCOM file,
  // whether or not the folder has become writable meanwhile; once it has,
  // the data-folder copy is left over, to be removed after the next write.
  for (const bool writable : {false, true}) {
    // ChooseMarkerFiles gives the paths without a store. With no file beside the GEDCOM file, it
    // reads only the kept copy.
    const MarkerFilePaths paths =
        ChooseMarkerFiles(file.gedcomPath, file.dir.path() / "data",
                          [writable](const fs::path&) { return writable; });
    EXPECT_EQ(paths.ReadFrom, std::vector<fs::path>{kept});
    EXPECT_EQ(paths.WriteTo, writable ? Beside() : kept);
    // When the folder is not writable, Leftover is an empty path: the kept copy is still the one
    // written to.
    EXPECT_EQ(paths.Leftover, writable ? kept : fs::path());
  }
  file.person("I3").Watched = false;
  // Reopening reads the kept copy, so the watch cleared just before comes back.
  OpenStore(file);
  EXPECT_TRUE(file.person("I3").Watched);
  // Two GEDCOM paths that differ only in a last character get different kept names.
  EXPECT_NE(KeptMarkerFile(file.gedcomPath, "d"), KeptMarkerFile(file.gedcomPath + "x", "d"));
}

} // namespace
} // namespace kx
