// Checks the character-set choice against the shared corpus of real GEDCOM
// files (kept outside the repository; the tests are skipped when it is
// absent): the choice must agree with the corpus index, and the names of the
// ANSEL files must decode without a replacement character.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gedcom/AnselText.h"
#include "gedcom/FileCharacterSet.h"
#include "gedcom/GedcomReader.h"
#include "tests/support/RecordingFrontEnd.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(KINVEX_SOURCE_DIR) / ".." / "shared" / "corpus";

struct IndexRow {
  std::string file, charValue, byteOrderMark;
};

std::vector<IndexRow> ReadIndex() {
  std::vector<IndexRow> rows;
  std::ifstream in(kCorpus / "index.tsv");
  std::string line;
  std::getline(in, line); // column names
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<std::string> f(8);
    for (auto& field : f)
      std::getline(fields, field, '\t');
    rows.push_back({f[0], f[6], f[7]});
  }
  return rows;
}

// Whether the header says GEDCOM 7 (UTF-8 only, no CHAR line needed).
bool SaysGedcom7(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head.find("1 GEDC\n2 VERS 7") != std::string::npos ||
         head.find("1 GEDC\r\n2 VERS 7") != std::string::npos;
}

// What the index's CHAR and byte-order-mark columns call for. UTF-16 files
// are read as UTF-8 whatever their CHAR line says; a GEDCOM 7 file without
// a CHAR line is UTF-8.
FileCharacterSet Expected(const IndexRow& row, const fs::path& file) {
  if (row.charValue == "(none)" && SaysGedcom7(file)) return FileCharacterSet::Utf8;
  if (row.byteOrderMark == "UTF-8 BOM" || row.byteOrderMark.find("UTF-16") != std::string::npos ||
      row.charValue == "UTF-8" || row.charValue == "UNICODE")
    return FileCharacterSet::Utf8;
  if (row.charValue == "ANSEL") return FileCharacterSet::Ansel;
  return FileCharacterSet::Windows1252;
}

TEST(CharacterSetCorpus, DetectionAgreesWithTheIndex) {
  if (!fs::is_directory(kCorpus / "files")) GTEST_SKIP() << "no corpus at " << kCorpus;
  int checked = 0, ansel = 0;
  for (const IndexRow& row : ReadIndex()) {
    const fs::path file = kCorpus / "files" / row.file;
    if (!fs::exists(file)) continue;
    const FileCharacterSet expected = Expected(row, file);
    EXPECT_EQ(DetectCharacterSet(file.string()), expected)
        << row.file << " (CHAR " << row.charValue << ", " << row.byteOrderMark << ")";
    ++checked;
    ansel += expected == FileCharacterSet::Ansel;
  }
  EXPECT_GT(checked, 300);
  EXPECT_GT(ansel, 20);
}

TEST(CharacterSetCorpus, AnselNamesDecodeCleanly) {
  if (!fs::is_directory(kCorpus / "files")) GTEST_SKIP() << "no corpus at " << kCorpus;
  const std::string replacement = "\uFFFD";
  int names = 0, accented = 0;
  for (const IndexRow& row : ReadIndex()) {
    const fs::path file = kCorpus / "files" / row.file;
    if (!fs::exists(file) || DetectCharacterSet(file.string()) != FileCharacterSet::Ansel) continue;
    test::RecordingFrontEnd frontEnd;
    GedcomReader reader(frontEnd);
    if (!reader.ReadGedcomFile(file.string())) continue;
    for (const auto& group : reader.RecordGroups)
      for (int i = 0; i < group->Count(); ++i) {
        const JGEDRecord r = group->Get(i);
        if (r.Tag != "NAME" && r.Tag != "GIVN" && r.Tag != "SURN" && r.Tag != "NICK") continue;
        const std::string text = AnselToUtf8(r.Value);
        EXPECT_EQ(text.find(replacement), std::string::npos) << row.file << ": " << text;
        ++names;
        accented += text != r.Value;
      }
  }
  EXPECT_GT(names, 1000);
  EXPECT_GT(accented, 0);
}

// Names of one corpus file, read as ANSEL and as they should look.
TEST(CharacterSetCorpus, KnownAnselNames) {
  const fs::path file = kCorpus / "files" / "issue81.ged";
  if (!fs::exists(file)) GTEST_SKIP() << "no corpus at " << kCorpus;
  test::RecordingFrontEnd frontEnd;
  GedcomReader reader(frontEnd);
  ASSERT_TRUE(reader.ReadGedcomFile(file.string()));
  std::vector<std::string> names;
  for (const auto& group : reader.RecordGroups)
    for (int i = 0; i < group->Count(); ++i)
      if (group->Get(i).Tag == "NAME") names.push_back(AnselToUtf8(group->Get(i).Value));
  const std::vector<std::string> expected = {"Dolore\u0300s/./", "Therese/VACQUE\u0301/"};
  for (const auto& name : expected)
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

} // namespace
} // namespace kx
