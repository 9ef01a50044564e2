#pragma once
// A fresh temporary folder for one test, removed with everything in it.

#include <filesystem>
#include <string>

namespace kx::test {

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes bytes to a file in the folder and returns its full path.
  std::filesystem::path write(const std::string& name, const std::string& bytes) const;
  static std::string read(const std::filesystem::path& file);

private:
  std::filesystem::path path_;
};

} // namespace kx::test
