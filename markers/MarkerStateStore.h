#pragma once
// MarkerStateStore: the marker state file of the open GEDCOM file: user
// comments, to-dos, watches, bookmarks, colour codes and (with
// "AutoSaveTags") tags. Read once by the open sequence, written by the
// autosave and at close. Where the file lives: MarkerPaths.
//
// What the store keeps between the read and the writes:
// - the records of people the GEDCOM file no longer has (a re-exported file,
//   renumbered people), written back unchanged after the people found and
//   before the to-dos, so that no marker is lost;
// - whether the existing file could not be read: it is then never
//   overwritten or removed while this GEDCOM file is open.
// Every write goes through SafeFile: a crash or a full disk leaves the
// previous file whole, and a failure is reported, never taken for success.
//
// Holds references to the Model, the change flags, the settings, the front
// end and the log, which must outlive it. User-interface thread only.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "markers/MarkerPaths.h"

namespace kx {

class DebugLog;
class FrontEnd;
class JStateChange;
class Model;
class Settings;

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
  bool AnythingToKeep(bool autoSaveTags) const;
  std::string StateBytes(bool autoSaveTags) const;
  bool RemoveFile();
  void ReportWriteFailure(int error);

  Model& model_;
  JStateChange& changes_;
  const Settings& settings_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
  bool open_ = false;
  bool unreadable_ = false;
  MarkerFilePaths paths_;
  std::vector<std::string> carried_;
};

} // namespace kx
