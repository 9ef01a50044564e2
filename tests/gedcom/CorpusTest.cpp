// Reads every file of the shared corpus of real GEDCOM files (kept outside
// the repository; the test is skipped when it is absent): none may crash, and
// the records found must match the corpus index.

#include "gedcom/GedcomReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RecordingFrontEnd.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

// KINVEX_SOURCE_DIR is a compile definition. The corpus lies outside the source tree, in a sibling
// "shared" folder that holds "files" and index.tsv.
const fs::path kCorpus = fs::path(KINVEX_SOURCE_DIR) / ".." / "shared" / "corpus";

// Counts stay the strings read from the index. They are compared with std::to_string of the counts
// found, so an index value written as "012" would never match 12.
struct IndexEntry {
  std::string indi, fam;
};

// file name -> counts of INDI and FAM records, from index.tsv.
std::map<std::string, IndexEntry> ReadIndex() {
  std::map<std::string, IndexEntry> index;
  // If index.tsv is missing, the stream fails at once and the map stays empty. The record-count
  // checks are then skipped for every file.
  std::ifstream in(kCorpus / "index.tsv");
  std::string line;
  std::getline(in, line); // column names
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    // Six columns are read, of which only 0 (the file name), 4 (INDI) and 5 (FAM) are kept. A row
    // with fewer tabs leaves its missing fields empty, because getline on an exhausted stream does
    // not touch the preset strings.
    std::vector<std::string> f(6);
    for (auto& field : f)
      std::getline(fields, field, '\t');
    // If a file name appears twice, the later row wins.
    index[f[0]] = {f[4], f[5]};
  }
  return index;
}

TEST(Corpus, EveryFileReadsSafelyAndFindsItsRecords) {
  if (!fs::is_directory(kCorpus / "files")) GTEST_SKIP() << "no corpus at " << kCorpus;
  const auto index = ReadIndex();
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kCorpus / "files")) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    test::RecordingFrontEnd frontEnd;
    GedcomReader reader(frontEnd);
    const bool ok = reader.ReadGedcomFile(entry.path().string());
    ++files;
    // The reader must report success exactly when it sent no message and did not mark the file
    // invalid. Either kind of mismatch fails the test.
    EXPECT_EQ(ok, frontEnd.messages.empty() && !reader.InvalidFile);
    int indi = 0, fam = 0;
    // Each record group must be non-empty, start with a level-0 line and have a line number above
    // zero. The bool from each kind comparison adds 0 or 1 to the counts.
    for (const auto& group : reader.RecordGroups) {
      ASSERT_GT(group->Count(), 0);
      EXPECT_EQ(group->Get(0).Level, 0);
      EXPECT_GT(group->FirstLine(), 0);
      indi += group->RecordKind() == 'I';
      fam += group->RecordKind() == 'F';
    }
    auto it = index.find(name);
    // Counts are checked only for files that read without fault and have a row in the index.
    if (ok && it != index.end()) {
      EXPECT_EQ(std::to_string(indi), it->second.indi);
      EXPECT_EQ(std::to_string(fam), it->second.fam);
    }
  }
  // Catches a "files" folder that exists but is empty, which would otherwise pass with nothing
  // checked.
  EXPECT_GT(files, 0);
}

// Known refusals among the corpus files.
TEST(Corpus, RefusedFilesGiveTheirMessages) {
  if (!fs::is_directory(kCorpus / "files")) GTEST_SKIP() << "no corpus at " << kCorpus;
  // The refusal message goes on with the file's name. Only this prefix is compared, by cutting the
  // recorded message to the prefix's length.
  const std::string notGedcom = "This is not a GEDCOM file (it does not begin with \"0 HEAD\"): ";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"level-over-99.ged", "Invalid Level Number in GEDCOM file at line 17"},
      {"Issue 64.ged", notGedcom},
      {"missing-header.ged", notGedcom},
      {"GeorgeWashington+Family+Small.ged", notGedcom},
  };
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    const fs::path file = kCorpus / "files" / name;
    // Cases missing from the corpus are passed over without failing.
    if (!fs::exists(file)) continue;
    test::RecordingFrontEnd frontEnd;
    GedcomReader reader(frontEnd);
    EXPECT_FALSE(reader.ReadGedcomFile(file.string()));
    ASSERT_EQ(frontEnd.messages.size(), 1u);
    EXPECT_EQ(frontEnd.messages[0].substr(0, message.size()), message);
  }
}

// The corpus files in UTF-16 are read as UTF-8 (their counts are checked
// against the index above).
TEST(Corpus, Utf16FilesAreRead) {
  if (!fs::is_directory(kCorpus / "files")) GTEST_SKIP() << "no corpus at " << kCorpus;
  for (const std::string name :
       {"utf16le.ged", "utf16be.ged", "char_utf16le-1.ged", "char_utf16le-2.ged",
        "char_utf16be-1.ged", "char_utf16be-2.ged", "gedcom-go__utf16le.ged",
        "gedcom-go__utf16be.ged", "unicode-littleendian-cronly.ged",
        "unicode-littleendian-crlf.ged", "willis-unicode-littleendian.ged",
        "willis-unicode-bigendian.ged"}) {
    SCOPED_TRACE(name);
    const fs::path file = kCorpus / "files" / name;
    if (!fs::exists(file)) continue;
    test::RecordingFrontEnd frontEnd;
    GedcomReader reader(frontEnd);
    EXPECT_TRUE(reader.ReadGedcomFile(file.string()));
    // A form other than None shows that the UTF-16 input was recognised and transcoded, rather
    // than read as bytes.
    EXPECT_NE(reader.SourceForm, UnicodeTranscoder::Form::None);
    EXPECT_TRUE(frontEnd.messages.empty());
  }
}

// The four line-end variants of one file read alike (but for the note that
// names the line end).
TEST(Corpus, LineEndVariantsReadAlike) {
  if (!fs::is_directory(kCorpus / "files")) GTEST_SKIP() << "no corpus at " << kCorpus;
  std::vector<std::vector<std::string>> reads;
  for (const std::string name : {"LTERCR.ged", "LTERLF.ged", "LTERCRLF.ged", "LTERLFCR.ged"}) {
    const fs::path file = kCorpus / "files" / name;
    if (!fs::exists(file)) continue;
    test::RecordingFrontEnd frontEnd;
    GedcomReader reader(frontEnd);
    ASSERT_TRUE(reader.ReadGedcomFile(file.string())) << name;
    std::vector<std::string> lines;
    for (const auto& group : reader.RecordGroups)
      for (int i = 0; i < group->Count(); ++i) {
        const JGEDRecord r = group->Get(i);
        // The line that names the line end is the one line that differs between the variants. It
        // is dropped before the comparison.
        if (r.Value.find("terminated using") != std::string_view::npos) continue;
        lines.push_back(std::to_string(r.Level) + " " + std::string(r.Tag) + " " +
                        std::string(r.Value));
      }
    reads.push_back(lines);
  }
  // Every variant present is compared with the first one read. When some variants are absent, only
  // the rest are compared.
  for (const auto& read : reads)
    EXPECT_EQ(read, reads.front());
  if (!reads.empty()) {
    // 49 lines are left once the line naming the line end is dropped.
    EXPECT_EQ(reads.front().size(), 49u);
  }
}

} // namespace
} // namespace kx
