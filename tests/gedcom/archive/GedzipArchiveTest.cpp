// GEDZIP archives: what opens, what is extracted and when, and the archives
// refused before anything is read. Archives are made here with libzip.

#include "gedcom/archive/GedzipArchive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gedcom/session/FileSession.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

using Members = std::vector<std::pair<std::string, std::string>>;

// The FILE path is percent-encoded, while the member below carries a literal space; the session
// test expects the attachment's name to keep the encoded form.
const std::string kGedcom =
    "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Eva /Lund/\n"
    "1 OBJE @O1@\n0 @O1@ OBJE\n1 FILE media/eva%20b.jpg\n2 FORM image/jpeg\n"
    "0 TRLR\n";

fs::path MakeZip(const fs::path& path, const Members& members) {
  int code = 0;
  // ZIP_TRUNCATE replaces any earlier archive at the path, so a case can reuse a name in a fresh
  // folder.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, bytes] : members) {
    // With freep 0 libzip neither copies nor frees the buffer, so each string in members must live
    // until zip_close writes the archive.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
  }
  EXPECT_EQ(zip_close(archive), 0);
  return path;
}

// Sets the uncompressed size that the local header and the central
// directory declare for every member: a zip bomb's lie, cheaply.
void DeclareSize(const fs::path& path, std::uint32_t size) {
  std::string bytes = test::TempDir::read(path);
  auto put = [&bytes](std::size_t at, std::uint32_t value) {
    for (int k = 0; k < 4; ++k)
      bytes[at + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
  };
  // Writes the size at offset 22 of every local header and offset 24 of every central directory
  // entry, the uncompressed-size fields of the ZIP format; the compressed data is left as written.
  for (std::size_t at = 0; (at = bytes.find("PK\x03\x04", at)) != std::string::npos; at += 4)
    put(at + 22, size);
  for (std::size_t at = 0; (at = bytes.find("PK\x01\x02", at)) != std::string::npos; at += 4)
    put(at + 24, size);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

TEST(GedzipArchive, OpensWithGedcomOnlyAndExtractsAttachmentsOnDemand) {
  test::TempDir dir;
  const fs::path path =
      MakeZip(dir.path() / "family.gdz", {{"gedcom.ged", kGedcom}, {"media/eva b.jpg", "JPEG"}});
  std::string error;
  fs::path folder;
  {
    // The archive lives only in this block, so the check after it sees its folder after
    // destruction.
    auto archive = GedzipArchive::Open(path.string(), error);
    ASSERT_NE(archive, nullptr) << error;
    folder = archive->Folder();
    EXPECT_EQ(test::TempDir::read(archive->GedcomPath()), kGedcom);
    // Open extracts gedcom.ged alone; the count equals its size until Materialize asks for a
    // member.
    EXPECT_EQ(archive->BytesExtracted(), kGedcom.size()); // nothing else read
    // The extraction folder is private to its owner.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(archive->Materialize(folder / "media" / "eva b.jpg"));
    EXPECT_EQ(test::TempDir::read(folder / "media" / "eva b.jpg"), "JPEG");
    EXPECT_FALSE(archive->Materialize(folder / "media" / "missing.jpg"));
    // Paths that leave the folder, through ".." or as an absolute path, are refused like missing
    // members.
    EXPECT_FALSE(archive->Materialize(folder / ".." / "outside.jpg"));
    EXPECT_FALSE(archive->Materialize("/etc/passwd"));
  }
  EXPECT_FALSE(fs::exists(folder)); // removed at close
  // Nothing was written beside the archive.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(GedzipArchive, RefusesBadArchivesNamingFileAndFault) {
  struct Case {
    const char* name;
    Members members;
    std::uint32_t declaredSize; // 0: as written
    const char* fault;
  };
  const Case cases[] = {
      {"no-gedcom.gdz", {{"family.ged", kGedcom}}, 0, "has no gedcom.ged at its root"},
      {"nested.gdz", {{"tree/gedcom.ged", kGedcom}}, 0, "has no gedcom.ged at its root"},
      {"climb.gdz",
       {{"gedcom.ged", kGedcom}, {"../x", "x"}},
       0,
       "holds a member named outside its folder (\"../x\")"},
      {"absolute.gdz",
       {{"gedcom.ged", kGedcom}, {"/etc/x", "x"}},
       0,
       "holds a member named outside its folder (\"/etc/x\")"},
      {"deep-climb.gdz",
       {{"gedcom.ged", kGedcom}, {"media/../../x", "x"}},
       0,
       "holds a member named outside its folder"},
      {"bomb.gdz", {{"gedcom.ged", kGedcom}}, 0xFFFFFFF0u, "declares a member of 4294967280 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path path = MakeZip(dir.path() / c.name, c.members);
    // Only the bomb case rewrites sizes, so its refusal must come from the declared size, before
    // any data is read.
    if (c.declaredSize) DeclareSize(path, c.declaredSize);
    std::string error;
    EXPECT_EQ(GedzipArchive::Open(path.string(), error), nullptr);
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    // Every message must name both the fault and the archive's path.
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
  test::TempDir dir;
  std::string error;
  // Begins with a local header signature but holds no valid archive.
  const fs::path damaged = dir.write("damaged.gdz", "PK\x03\x04 not really a zip file");
  EXPECT_EQ(GedzipArchive::Open(damaged.string(), error), nullptr);
  EXPECT_NE(error.find("is damaged or is no zip file: " + damaged.string()), std::string::npos);
  EXPECT_EQ(GedzipArchive::Open(dir.path().string() + "/none.gdz", error), nullptr);
  EXPECT_NE(error.find("cannot be opened"), std::string::npos);
  // A directory is refused apart from a missing file.
  EXPECT_EQ(GedzipArchive::Open(dir.path().string(), error), nullptr);
  EXPECT_NE(error.find("is not a regular file"), std::string::npos);
}

TEST(GedzipArchive, SessionOpensTheArchiveAndKeepsItsName) {
  test::TempDir dir;
  // The upper-case extension must still be opened as an archive, as the non-null Archive shows.
  const fs::path path =
      MakeZip(dir.path() / "family.GDZ", {{"gedcom.ged", kGedcom}, {"media/eva b.jpg", "JPEG"}});
  test::RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  FileSession session(frontEnd, settings, log);
  ASSERT_TRUE(session.OpenGedcomFile(path.string()));
  session.WaitForBackgroundThreads();
  EXPECT_TRUE(frontEnd.messages.empty());
  EXPECT_EQ(session.FileName(), path.string());
  ASSERT_NE(session.Archive(), nullptr);
  const JInd& eva = *session.GetModel().Individuals.ItemOf("I1");
  // The name is kept as written in the GEDCOM, percent sign included.
  EXPECT_EQ(eva.Attachments().Item(0)->FileName.view(), "media/eva%20b.jpg");
  const fs::path folder = session.Archive()->Folder();
  EXPECT_TRUE(session.CloseGedcomFile());
  EXPECT_EQ(session.Archive(), nullptr);
  EXPECT_FALSE(fs::exists(folder));

  // A refused archive: the message names it; nothing is left open.
  const fs::path bad = MakeZip(dir.path() / "bad.gdz", {{"notes.txt", "x"}});
  EXPECT_FALSE(session.OpenGedcomFile(bad.string()));
  ASSERT_FALSE(frontEnd.messages.empty());
  EXPECT_EQ(frontEnd.messages.front(),
            "The GEDZIP archive has no gedcom.ged at its root: " + bad.string());
  // The refusal leaves no file open.
  EXPECT_FALSE(session.FileOpen());
}

} // namespace
} // namespace kx
