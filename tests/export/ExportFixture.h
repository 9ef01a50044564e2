#pragma once
// A GEDCOM file of tests/data/export opened as the window opens it (the
// background threads waited for), with outputs going into a fresh folder,
// and the comparison of an output with its golden file. Run with
// KINVEX_UPDATE_GOLDEN=1 to write the golden files anew after a deliberate
// change of a format (and read the difference before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "tests/support/OpenedSession.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx::test {

inline const std::filesystem::path kExportData = std::filesystem::path(KINVEX_TEST_DATA) / "export";

inline void ExpectGolden(const std::string& actual, const std::string& goldenName) {
  const std::filesystem::path golden = kExportData / "golden" / goldenName;
  if (const char* update = std::getenv("KINVEX_UPDATE_GOLDEN"); update && *update == '1') {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << actual;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  EXPECT_EQ(actual, TempDir::read(golden)) << "differs from " << golden;
}

class ExportFixture : public ::testing::Test, public OpenedSession {
public:
  void Open(const std::string& name) { OpenFile((kExportData / name).string()); }
  void Tag(std::initializer_list<const char*> ids) {
    for (const char* id : ids)
      Person(id).Tagged = true;
  }
};

} // namespace kx::test
