#pragma once
// SafeFile: the one road by which the program writes a file of its own
// (settings, marker state, tag lists, reports, exports). The bytes go into a
// temporary file in the target's folder; Commit flushes and syncs it and
// renames it over the target, so a crash, a kill or a full disk leaves
// either the old file whole or the new one whole, never a mixture.
//
// Renaming replaces the directory entry itself: a symbolic link, a pipe or
// a device standing under the target's name is replaced, never written
// through, and nothing blocks on it. A folder under the name is refused at
// Open, before anything is written. A file replaced keeps its permissions.
//
// The temporary file is named ".kxtmp-PID-XXXXXXXX" in the target's folder,
// whatever the target's name, so that a target whose name is as long as the
// file system allows can still be written. Temporary files left there by a
// killed writer are removed when the folder is next written.
//
// Failures are values: Write and Commit return false and Error() tells the
// errno; the caller reports it (SystemErrorText). A SafeFile destroyed or
// abandoned before Commit removes its temporary file and leaves the target
// as it was. Not copyable; one thread at a time.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace kx {

class SafeFile {
public:
  explicit SafeFile(std::filesystem::path target);
  ~SafeFile();
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Creates the temporary file; false (and Error) when the folder does not
  // take one or a folder stands under the target's name (EISDIR).
  bool Open();
  // Appends bytes (buffered). After a failure every further call fails.
  bool Write(std::string_view bytes);
  // Flushes and syncs what was written so far, leaving the target alone: a
  // full disk shows here, so that several files can all be written whole
  // before any of them replaces its target. Commit after it only renames.
  bool Sync();
  // Flushes, syncs, renames over the target and syncs the folder.
  bool Commit();
  // Removes the temporary file; the target stays as it was.
  void Abandon();

  int Error() const noexcept { return error_; }
  const std::filesystem::path& Target() const noexcept { return target_; }

private:
  bool Flush();
  void Fail(int error);

  std::filesystem::path target_;
  std::filesystem::path temp_;
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;
  bool synced_ = false;
  bool committed_ = false;
};

// Removes from folder the temporary files of ours whose writing process is
// gone and that are older than minimumAge (a day for the shape earlier
// versions used, which names no process). Files of other users, and
// anything that is not a regular file, stay. Best effort: errors are
// ignored.
void RemoveStaleTemporaries(const std::filesystem::path& folder,
                            std::chrono::seconds minimumAge = std::chrono::hours(1),
                            std::chrono::seconds olderShapeAge = std::chrono::hours(24));

// The whole file in one go through a SafeFile: 0, or the errno of the
// failure (the target then stays as it was).
int WriteFileSafely(const std::filesystem::path& target, std::string_view bytes);

// Whether anything, even a link that leads nowhere, stands under the name:
// what the overwrite questions ask about.
bool TargetTaken(const std::filesystem::path& target);

// The guard every writer asks before it writes: whether writing target
// would replace protectedFile (the open GEDCOM file), reached by the same
// name, another name or a link. Nothing the program writes may replace the
// file it has open; the caller refuses with its own message. Pure look-ups
// of the file system; any thread.
bool WouldReplace(const std::filesystem::path& target, const std::filesystem::path& protectedFile);

} // namespace kx
