#pragma once
// Where the shared corpus of real GEDCOM files is: beside the project
// (../shared), or beside the folder of work trees that holds this copy of
// it. Tests skip themselves when it is not there. Needs KINVEX_SOURCE_DIR,
// which every test program defines.

#include <filesystem>

namespace kx::test {

inline std::filesystem::path CorpusFolder() {
  namespace fs = std::filesystem;
  for (const char* up : {"..", "../.."}) {
    const fs::path folder = fs::path(KINVEX_SOURCE_DIR) / up / "shared" / "corpus" / "files";
    if (fs::is_directory(folder)) return folder;
  }
  return fs::path(KINVEX_SOURCE_DIR) / ".." / "shared" / "corpus" / "files";
}

} // namespace kx::test
