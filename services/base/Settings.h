#pragma once
// The settings file "Kinvex.ini" and its three in-memory lists: the
// key=value lines of [USERSETTINGS], the result-view columns of
// [DISPLAYCOLS] and the recent files of [MRU] (most recent first).
//
// Not global: the program creates one, reads it at start-up and passes it to
// whoever needs a preference. User-interface thread only; not locked.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"

namespace kx {

class Settings {
public:
  // Uses DefaultPath(). Log lines go to log (the program's log unless a
  // test gives its own); log and frontEnd must outlive the object.
  explicit Settings(FrontEnd& frontEnd);
  Settings(FrontEnd& frontEnd, std::filesystem::path file, DebugLog& log = DebugLog::Instance());

  // "Kinvex.ini" beside the executable (a build folder, a copy unpacked
  // anywhere); $XDG_CONFIG_HOME/kinvex/Kinvex.ini (default ~/.config/kinvex/)
  // when that folder is not writable or the program is installed (its
  // prefix has share/kinvex: /usr/bin is no place for a user's settings,
  // even for root).
  static std::filesystem::path DefaultPath();
  static std::filesystem::path ChoosePath(const std::filesystem::path& programFolder);

  const std::filesystem::path& Path() const { return path_; }
  void SetPath(std::filesystem::path file) { path_ = std::move(file); }

  // A missing file reads nothing; an unreadable one is reported and leaves
  // the lists as they were. Returns false only after a reported failure.
  bool ReadSettings();
  // Rewrites the whole file (at most five recent files); reports failures.
  bool SaveSettings();

  // Keys are compared without regard to case; absent keys give "".
  std::string GetSetting(std::string_view key) const;
  // An empty value removes the key's lines.
  void SetSetting(std::string_view key, std::string_view value);
  void AddRecentFile(std::string_view path);

  // Typed reads fall back to def when the key is absent or unreadable. The
  // one-argument forms take the default from SettingKeys() and throw
  // std::out_of_range for a key that is not in the table.
  bool GetBool(std::string_view key, bool def) const;
  bool GetBool(std::string_view key) const;
  int GetInt(std::string_view key, int def) const;
  int GetInt(std::string_view key) const;
  double GetDouble(std::string_view key, double def) const;
  // The value, or the table's default when the key is absent or empty.
  std::string GetText(std::string_view key) const;

  void SetBool(std::string_view key, bool value); // "-1" / "0"
  void SetInt(std::string_view key, int value);
  void SetDouble(std::string_view key, double value);

  std::vector<std::string> SettingsLines;
  std::vector<std::string> DisplayColumns;
  std::vector<std::string> RecentFiles;

  static constexpr std::size_t MaxRecentFiles = 5;

private:
  void ParseLines(std::string_view bytes);
  void DropMissingRecentFiles();
  std::string FileText() const;
  void ReportError(std::string_view message, std::string_view logText, int error) const;

  FrontEnd& frontEnd_;
  DebugLog& log_;
  std::filesystem::path path_;
};

} // namespace kx
