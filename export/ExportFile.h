#pragma once
// ExportFile: one output file of an export, written through a SafeFile so
// that the target keeps its old contents until the new ones are whole.
// Remembers the first system error so that a failed write is reported
// once, at Finish or Close, instead of being lost.
//
// An export of several files that must change together finishes all of
// them before it closes any. Destroyed or abandoned before Close, it leaves
// the target as it was. Single-threaded.

#include <filesystem>
#include <memory>
#include <string_view>

namespace kx {

class SafeFile;

class ExportFile {
public:
  ExportFile();
  ~ExportFile();
  ExportFile(const ExportFile&) = delete;
  ExportFile& operator=(const ExportFile&) = delete;

  // Starts a new file for path (a file left open before is abandoned).
  // False (and Error set) when its folder takes no new file or a folder
  // stands under the name.
  bool Open(const std::filesystem::path& path);
  // Appends text and CR LF.
  void WriteLine(std::string_view text);
  // Writes everything out and syncs it without touching the target; false
  // when any write failed (a full disk shows here).
  bool Finish();
  // Finishes and puts the file in place of the target; false when any
  // write or the replacement failed, the target then being as it was.
  bool Close();
  // Drops what was written; the target stays as it was.
  void Abandon();
  // The system error number of the first failure, 0 when none.
  int Error() const { return error_; }

private:
  bool Failed();

  std::unique_ptr<SafeFile> file_;
  int error_ = 0;
};

} // namespace kx
