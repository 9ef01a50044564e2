#pragma once
// MarkerStateStore: the marker state file of the open GEDCOM file: user
// comments, to-dos, watches, bookmarks, colour codes and (with
// "AutoSaveTags") tags. Read once by the open sequence, written by the
// autosave and at close. Where the file lives: MarkerPaths.
//
// Nothing the user made is lost:
// - records of people the GEDCOM file no longer has (a re-exported file,
//   renumbered people), records of kinds the program does not know and
//   records whose cut ID names no one person for sure are written back
//   unchanged, after the people found and before the to-dos;
// - a marker with a cut ID (an older writer's 22 bytes) goes only to the
//   one person whose ID it begins, never to another;
// - when both a file beside the GEDCOM file and one in the data folder
//   exist (the folder was read-only for a while), both are read, the newer
//   file's record of a person winning; once the GEDCOM file's folder can be
//   written, the merged state goes beside it and the data-folder copy is
//   removed;
// - a damaged file (not a whole number of records) is copied aside with
//   ".damaged" added to its name before anything is written over it, and
//   the user is told once;
// - a file that could not be read is never overwritten or removed while
//   this GEDCOM file is open.
// Every write goes through SafeFile: a crash or a full disk leaves the
// previous file whole, and a failure is reported, never taken for success.
// Only regular files are read, and none larger than its people could need.
//
// Holds references to the Model, the change flags, the settings, the front
// end and the log, which must outlive it. User-interface thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gedcom/FileCharacterSet.h"
#include "markers/MarkerPaths.h"

namespace kx {

class DebugLog;
class FrontEnd;
class JInd;
class JStateChange;
class Model;
class Settings;
struct MarkerRecord;

// The largest marker file that a file of so many people could need, with
// room for many records of people it no longer has.
std::uint64_t MarkerFileBound(std::uint64_t people);

class MarkerStateStore {
public:
  MarkerStateStore(Model& model, JStateChange& changes, const Settings& settings,
                   FrontEnd& frontEnd, DebugLog& log)
      : model_(model), changes_(changes), settings_(settings), frontEnd_(frontEnd), log_(log) {}
  MarkerStateStore(const MarkerStateStore&) = delete;
  MarkerStateStore& operator=(const MarkerStateStore&) = delete;

  // Where the state goes when the GEDCOM file's folder is not writable, and
  // the test of that folder (tests replace both).
  std::filesystem::path DataFolder = MarkerDataFolder();
  std::function<bool(const std::filesystem::path&)> IsFolderWritable = &FolderWritable;
  // Off: the state is read but never written (a tool that only reads).
  bool WritesEnabled = true;

  // The open sequence, after link resolution: the ".UCL" file, then the
  // ".KX" file (whose comments win).
  void ReadUserComments(const std::string& gedcomPath);
  void ReadMarkerState(const std::string& gedcomPath);

  enum class WriteResult {
    Written,    // the file holds the state now
    Removed,    // nothing to keep: no file (an old one was removed)
    Failed,     // reported; the previous file is whole
    KeptAsRead, // the file could not be read at open and stays untouched
    NoFile,     // no GEDCOM file read, or writes are off
  };
  WriteResult WriteMarkerState();

  // The close sequence, after the last write: forgets the file.
  void FileClosed();

  const MarkerFilePaths& Paths() const noexcept { return paths_; }
  bool Unreadable() const noexcept { return unreadable_; }
  std::size_t CarriedRecords() const noexcept { return carried_.size(); }

private:
  bool ReadFile(const std::filesystem::path& path, std::vector<MarkerRecord>& records);
  bool KeepDamagedCopy(const std::filesystem::path& path, const std::string& bytes);
  void Apply(MarkerRecord& record);
  JInd* PersonOfCutId(const std::string& cut) const;
  bool AnythingToKeep(bool autoSaveTags) const;
  std::string StateBytes(bool autoSaveTags) const;
  bool RemoveFile(const std::filesystem::path& path);
  void ReportWriteFailure(const std::filesystem::path& path, int error);

  Model& model_;
  JStateChange& changes_;
  const Settings& settings_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
  bool open_ = false;
  bool unreadable_ = false;
  FileCharacterSet characterSet_ = FileCharacterSet::Windows1252;
  MarkerFilePaths paths_;
  std::vector<std::string> carried_;
};

} // namespace kx
