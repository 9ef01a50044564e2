// What the marker files keep when they meet what the program did not write:
// records of unknown kinds, damaged files, IDs longer than the field, two
// copies after a spell in a read-only folder, and files that are no files
// at all (a FIFO, a device, a giant).

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "markers/MarkerCommands.h"
#include "markers/MarkerRecords.h"
#include "markers/MarkerStateStore.h"
#include "markers/TagListFile.h"
#include "tests/markers/MarkedFile.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using Result = MarkerStateStore::WriteResult;
using test::MarkedFile;
using test::TempDir;

const std::string kId20 = "I2222222222222222222";
const std::string kId22 = "PERSON_ABCDEFGHIJKLMNO";
const std::string kId23 = "PERSON_ABCDEFGHIJKLMNOP";
const std::string kId26 = "PERSON_ABCDEFGHIJKLMNOPQ_1";
const std::string kId200 = "LONG" + std::string(196, 'X');

// A record of a kind the program does not know, as another program (or a
// later version) may write.
std::string UnknownRecord(char kind, char fill) {
  std::string record(kMarkerRecordSize, fill);
  record[0] = kind;
  return record;
}

// A record as an earlier writer made it: the ID cut to 22 bytes, nothing else.
std::string OldMarksRecord(const std::string& id, bool watched, int colorCode) {
  const std::string record = MarksRecord(id, false, false, watched, colorCode);
  return record.substr(record.size() - kMarkerRecordSize);
}

// Kills the test program, and so fails the test, instead of letting a
// blocked read hang the run.
class Deadline {
public:
  explicit Deadline(unsigned seconds) { ::alarm(seconds); }
  ~Deadline() { ::alarm(0); }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

class MarkerFileSafetyTest : public ::testing::Test {
protected:
  MarkerStateStore& OpenStore(MarkedFile& f, bool writable = true) {
    auto& store = stores.emplace_back(
        std::make_unique<MarkerStateStore>(f.model(), f.changes, f.settings, f.frontEnd, f.log));
    store->DataFolder = data.path();
    store->IsFolderWritable = [writable](const fs::path&) { return writable; };
    store->ReadMarkerState(f.gedcomPath);
    return *store;
  }
  static fs::path Beside(const MarkedFile& f) { return f.gedcomPath + ".KX"; }

  TempDir data;
  std::vector<std::unique_ptr<MarkerStateStore>> stores;
};

TEST_F(MarkerFileSafetyTest, RecordsOfUnknownKindsAreWrittenBack) {
  const std::string unknown = UnknownRecord('Q', 'q') + UnknownRecord('\0', '\0');
  struct Case {
    const char* name;
    std::string before;
    bool watch; // a marker of our own set meanwhile
  };
  const Case cases[] = {
      {"only unknown records", unknown, false},
      {"unknown records and a marker", unknown, true},
      {"unknown among ours", MarksRecord("I1", false, false, true, 0) + unknown, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkedFile f;
    f.dir.write("marks.ged.KX", c.before);
    MarkerStateStore& store = OpenStore(f);
    EXPECT_EQ(store.CarriedRecords(), 2u);
    f.person("I7").Watched = c.watch;
    ASSERT_EQ(store.WriteMarkerState(), Result::Written);
    const std::string after = TempDir::read(Beside(f));
    EXPECT_NE(after.find(unknown), std::string::npos);
    EXPECT_EQ(after.size(),
              unknown.size() +
                  kMarkerRecordSize * ((c.watch ? 1 : 0) + (c.before.size() > unknown.size())));
    EXPECT_TRUE(f.frontEnd.messages.empty());
  }
}

TEST_F(MarkerFileSafetyTest, ADamagedFileIsKeptAsideOnce) {
  const std::string whole = MarksRecord("I1", false, false, true, 0) + CommentRecord("I2", "Hi");
  struct Case {
    const char* name;
    std::string bytes;
    bool watchedI1;
  };
  const Case cases[] = {
      {"shorter than one record", std::string(100, 'x'), false},
      {"a partial last record", whole + MarksRecord("I3", true, true, true, 1).substr(0, 50), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkedFile f;
    f.dir.write("marks.ged.KX", c.bytes);
    MarkerStateStore& store = OpenStore(f);
    EXPECT_FALSE(store.Unreadable());
    const fs::path aside = Beside(f).string() + ".damaged";
    EXPECT_EQ(TempDir::read(aside), c.bytes);
    ASSERT_EQ(f.frontEnd.messages.size(), 1u);
    EXPECT_EQ(f.frontEnd.messages[0], "The marker file " + Beside(f).string() +
                                          " is damaged: it ends inside a record. Its " +
                                          std::to_string(c.bytes.size() / kMarkerRecordSize) +
                                          " whole records were read, and the file as it was is "
                                          "kept as " +
                                          aside.string());
    EXPECT_EQ(f.person("I1").Watched, c.watchedI1);
    // Written over (or removed) now, twice: the copy stays, nobody is told again.
    store.WriteMarkerState();
    store.WriteMarkerState();
    EXPECT_EQ(TempDir::read(aside), c.bytes);
    EXPECT_EQ(f.frontEnd.messages.size(), 1u);
    EXPECT_EQ(fs::exists(Beside(f)), c.watchedI1);

    // A second damaged file does not replace the first copy.
    f.dir.write("marks.ged.KX", c.bytes + "y");
    MarkedFile& again = f;
    OpenStore(again);
    EXPECT_EQ(TempDir::read(aside), c.bytes);
    EXPECT_EQ(TempDir::read(aside.string() + "-2"), c.bytes + "y");
  }
}

TEST_F(MarkerFileSafetyTest, EveryMarkerComesBackOnItsOwnPerson) {
  const std::string ids[] = {kId20, kId22, kId23, kId26, kId200};
  MarkedFile first(test::kLongIdsFixture);
  ASSERT_EQ(first.model().Individuals.Count(), 6); // the placeholder and five people
  for (const std::string& id : ids)
    ASSERT_NE(first.model().Individuals.ItemOf(id), nullptr) << id;
  MarkerStateStore& store = OpenStore(first);
  int code = 1;
  for (const std::string& id : ids) {
    JInd& person = first.person(id.c_str());
    person.ColorCode = code++;
    person.UserComment = "Comment of " + id;
  }
  first.person(kId26.c_str()).Watched = true;
  ASSERT_EQ(store.WriteMarkerState(), Result::Written);

  MarkedFile second(test::kLongIdsFixture);
  fs::copy_file(Beside(first), Beside(second));
  OpenStore(second);
  code = 1;
  for (const std::string& id : ids) {
    SCOPED_TRACE(id.size());
    const JInd& person = second.person(id.c_str());
    EXPECT_EQ(person.ColorCode, code++);
    EXPECT_EQ(person.UserComment.str(), "Comment of " + id);
    EXPECT_EQ(person.Watched, id == kId26);
  }
}

TEST_F(MarkerFileSafetyTest, ACutIdGoesOnlyToThePersonWhoseItIs) {
  // An earlier writer cut every ID to 22 bytes. kId22 begins three people's
  // IDs: its record cannot be told apart and is carried, on nobody; the cut
  // of kId200 begins only that ID.
  MarkedFile f(test::kLongIdsFixture);
  const std::string before = OldMarksRecord(kId26, true, 0) + OldMarksRecord(kId200, false, 5) +
                             OldMarksRecord(kId20, false, 6);
  f.dir.write("marks.ged.KX", before);
  MarkerStateStore& store = OpenStore(f);
  EXPECT_EQ(store.CarriedRecords(), 1u);
  for (const std::string& id : {kId22, kId23, kId26})
    EXPECT_FALSE(f.person(id.c_str()).Watched) << id;
  EXPECT_EQ(f.person(kId200.c_str()).ColorCode, 5);
  EXPECT_EQ(f.person(kId20.c_str()).ColorCode, 6);
  ASSERT_EQ(store.WriteMarkerState(), Result::Written);
  const std::string after = TempDir::read(Beside(f));
  EXPECT_NE(after.find(OldMarksRecord(kId26, true, 0)), std::string::npos); // carried unchanged
}

TEST_F(MarkerFileSafetyTest, BothCopiesAreMergedAndTheDataFolderCopyGoes) {
  MarkedFile f;
  // Markers set while the folder was read-only went to the data folder...
  f.dir.write("marks.ged.KX", CommentRecord("I1", "old comment") +
                                  MarksRecord("I2", false, false, true, 0) +
                                  CommentRecord("I3", "only beside"));
  MarkerStateStore& readOnly = OpenStore(f, false);
  const fs::path kept = readOnly.Paths().WriteTo;
  ASSERT_FALSE(f.frontEnd.statuses.empty());
  EXPECT_EQ(
      f.frontEnd.statuses.back(),
      (test::RecordingFrontEnd::Status{'W', "Markers of this file are kept in " + kept.string() +
                                                ": its folder cannot be written."}));
  f.person("I1").UserComment = "new comment";
  f.person("I4").ColorCode = 2;
  ASSERT_EQ(readOnly.WriteMarkerState(), Result::Written);
  fs::last_write_time(kept, fs::last_write_time(Beside(f)) + std::chrono::seconds(5));

  // ...and the folder is writable again: both are read, the newer wins.
  // (The same file, its markers forgotten as a new open would have them.)
  readOnly.FileClosed();
  for (const char* id : {"I1", "I2", "I3", "I4"}) {
    f.person(id).UserComment = "";
    f.person(id).Watched = false;
    f.person(id).ColorCode = 0;
  }
  f.changes.Reset();
  const std::size_t statusesBefore = f.frontEnd.statuses.size();
  MarkerStateStore& store = OpenStore(f);
  EXPECT_EQ(store.Paths().Leftover, kept);
  EXPECT_EQ(f.person("I1").UserComment, "new comment");
  EXPECT_TRUE(f.person("I2").Watched);
  EXPECT_EQ(f.person("I3").UserComment, "only beside");
  EXPECT_EQ(f.person("I4").ColorCode, 2);
  EXPECT_EQ(f.frontEnd.statuses.size(), statusesBefore);
  ASSERT_EQ(store.WriteMarkerState(), Result::Written);
  EXPECT_FALSE(fs::exists(kept));
  const auto records = ReadMarkerRecords(TempDir::read(Beside(f)));
  EXPECT_EQ(records.size(), 4u);
}

TEST_F(MarkerFileSafetyTest, FilesThatAreNoFilesAreRefusedAtOnce) {
  Deadline deadline(20); // a blocked open or an endless read fails here
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string reason;
  };
  const Case cases[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       " is not a regular file (it is a device, pipe or socket)."},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       " is not a regular file (it is a device, pipe or socket)."},
      {"oversized", // sparse: a gigabyte of nothing, past every bound
       [](const fs::path& p) {
         const int fd = ::creat(p.c_str(), 0600);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
         ::close(fd);
       },
       " is larger than such a file can be; it was not read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* suffix : {".KX", ".UCL", ".TGL"}) {
      SCOPED_TRACE(suffix);
      MarkedFile f;
      const fs::path planted = f.gedcomPath + suffix;
      c.make(planted);
      if (std::string(suffix) == ".TGL") {
        bool changed = false;
        MarkerCommands markers(f.model(), f.changes, changed);
        TagListFile lists(markers, f.settings, f.frontEnd, f.log);
        EXPECT_FALSE(lists.LoadTagListFrom(f.gedcomPath, planted.string()));
        ASSERT_EQ(f.frontEnd.messages.size(), 1u);
        EXPECT_EQ(f.frontEnd.messages[0],
                  "Cannot open Tag file: \r\n" + planted.string() + c.reason);
        continue;
      }
      MarkerStateStore& store = OpenStore(f);
      store.ReadUserComments(f.gedcomPath);
      ASSERT_FALSE(f.frontEnd.messages.empty());
      const std::string expected =
          std::string(suffix) == ".KX"
              ? "Cannot open Kinvex Master File for Input: " + planted.string() + c.reason
              : "Cannot open User Comment file: \r\n" + planted.string() + c.reason;
      EXPECT_EQ(f.frontEnd.messages[0], expected);
      if (std::string(suffix) == ".KX") {
        EXPECT_TRUE(store.Unreadable());
        f.person("I1").Watched = true;
        EXPECT_EQ(store.WriteMarkerState(), Result::KeptAsRead); // never replaced
      }
    }
  }
}

TEST_F(MarkerFileSafetyTest, WatchesAreSavedByTheAutosave) {
  MarkedFile f;
  int restarts = 0;
  f.changes.OnChange = [&restarts](JStateChange& changes) {
    if (changes.WatchesChanged()) ++restarts;
  };
  bool tagListChanged = false;
  MarkerCommands markers(f.model(), f.changes, tagListChanged);
  markers.ToggleWatch("I1");
  JInd* people[] = {&f.person("I1")};
  markers.TurnWatchOff(people);
  markers.ClearAllWatches();
  EXPECT_EQ(restarts, 3);
  MarkerStateStore& store = OpenStore(f);
  f.person("I2").Watched = true;
  store.WriteMarkerState();
  EXPECT_FALSE(f.changes.WatchesChanged());
}

} // namespace
} // namespace kx
