/*
 * Holds the settings file as three line lists (key=value settings, display columns and recent
 * files), read from one INI-style file and written back with CRLF line ends through
 * WriteFileSafely. The typed getters and setters work on SettingsLines by key, compared without
 * regard to case; the one-argument getters and GetText take their defaults from the SettingKeys
 * table. The path is fixed at construction: beside the program when that folder is writable and
 * not an installed layout, otherwise under the user's config folder.
 */
#include "services/base/Settings.h"

#include "services/base/FileBytes.h"
#include "services/base/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "search/match/TextRoutines.h"
#include "services/base/SettingKeys.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

// A settings file holds some hundred short lines; far past that is not ours.
constexpr std::uint64_t kSettingsFileBound = 16U << 20;

constexpr std::string_view kSettingsHeader = "[USERSETTINGS]";
constexpr std::string_view kColumnsHeader = "[DISPLAYCOLS]";
constexpr std::string_view kRecentHeader = "[MRU]";
constexpr std::string_view kLineEnd = "\r\n";

// The name part of a key=value line; lines without "=" have none.
bool LineHasKey(std::string_view line, std::string_view key) {
  const std::size_t equals = line.find('=');
  return equals != std::string_view::npos && SameText(line.substr(0, equals), key);
}

fs::path HomeFolder() {
  // HOME when set and not empty, then the password entry of the effective user, and "/" as the
  // last resort.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

const SettingKey& KnownKey(std::string_view key) {
  const SettingKey* known = FindSettingKey(key);
  if (!known) throw std::out_of_range("Unknown settings key: " + std::string(key));
  return *known;
}

} // namespace

Settings::Settings(FrontEnd& frontEnd) : Settings(frontEnd, DefaultPath()) {}

Settings::Settings(FrontEnd& frontEnd, fs::path file, DebugLog& log)
    : frontEnd_(frontEnd), log_(log), path_(std::move(file)) {}

fs::path Settings::DefaultPath() {
  std::error_code ec;
  // When /proc/self/exe cannot be read, the current folder is used; if that fails too, the empty
  // path sends ChoosePath to the config folder.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ChoosePath(ec ? fs::current_path(ec) : program.parent_path());
}

fs::path Settings::ChoosePath(const fs::path& programFolder) {
  std::error_code error;
  // A program in /usr/bin with /usr/share/kinvex present is an install, and its file goes under
  // the config folder even if /usr/bin were writable.
  const bool installed = fs::is_directory(programFolder / ".." / "share" / "kinvex", error);
  if (!programFolder.empty() && !installed && ::access(programFolder.c_str(), W_OK) == 0)
    return programFolder / "Kinvex.ini";
  fs::path config;
  // XDG_CONFIG_HOME counts only when absolute; a relative or empty value falls back to
  // HOME/.config.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    config = xdg;
  else
    config = HomeFolder() / ".config";
  return config / "kinvex" / "Kinvex.ini";
}

bool Settings::ReadSettings() {
  log_.Log(1, "*** Reading INI file ***");
  std::string bytes;
  const int error = ReadWholeFile(path_.string(), bytes, kSettingsFileBound);
  // A missing file is no error: the lists keep what they hold, and the next SaveSettings creates
  // the file.
  if (error == ENOENT) return true;
  if (error != 0) {
    ReportError("Cannot open INI file: ", "Error Opening INI File for input: ", error);
    return false;
  }
  // DisplayColumns is cleared only when ParseLines meets its header, so a file without that
  // section keeps the columns already in memory.
  SettingsLines.clear();
  RecentFiles.clear();
  ParseLines(bytes);
  DropMissingRecentFiles();
  return true;
}

// Lines before the first header are ignored; blank lines inside a section
// are entries. A header ends the section before it, whatever the order of
// the sections in a hand-edited file.
void Settings::ParseLines(std::string_view bytes) {
  std::vector<std::string>* section = nullptr;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // The loop stops once bytes is empty, so "a\nb\n" yields the two lines a and b, with no empty
    // third entry.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // A CR before the LF is dropped, so files with either line end read alike.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (line == kSettingsHeader) {
      section = &SettingsLines;
    } else if (line == kColumnsHeader) {
      section = &DisplayColumns;
      // A second [DISPLAYCOLS] header starts that list over, while a repeated settings or [MRU]
      // header appends to what came before.
      DisplayColumns.clear();
    } else if (line == kRecentHeader) {
      section = &RecentFiles;
    } else if (section) {
      section->emplace_back(line);
    }
  }
}

void Settings::DropMissingRecentFiles() {
  std::erase_if(RecentFiles, [](const std::string& file) {
    std::error_code ec;
    // An error from exists counts as missing, so such entries are dropped too.
    return file.empty() || !fs::exists(file, ec);
  });
}

std::string Settings::FileText() const {
  std::string text;
  auto add = [&text](std::string_view line) {
    text += line;
    text += kLineEnd;
  };
  add(kSettingsHeader);
  for (const std::string& line : SettingsLines)
    add(line);
  add(kColumnsHeader);
  for (const std::string& line : DisplayColumns)
    add(line);
  add(kRecentHeader);
  // Only the first MaxRecentFiles entries are written; a longer list in memory is cut short in the
  // file.
  const std::size_t recent = std::min(RecentFiles.size(), MaxRecentFiles);
  for (std::size_t i = 0; i < recent; ++i)
    add(RecentFiles[i]);
  return text;
}

bool Settings::SaveSettings() {
  log_.Log(1, "*** Saving INI file ***");
  if (GetSetting("Language").empty()) SetSetting("Language", "English");
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  const int error = WriteFileSafely(path_, FileText());
  if (error != 0) {
    ReportError("Cannot open INI file for output: ", "Error Opening INI File for Output: ", error);
    return false;
  }
  return true;
}

void Settings::ReportError(std::string_view message, std::string_view logText, int error) const {
  frontEnd_.Message(std::string(message) + "\r\n" + FileReadErrorText(error, path_.string()));
  log_.Log(1, std::string(logText) + path_.string() + " ->" +
                  FileReadErrorText(error, path_.string()));
}

std::string Settings::GetSetting(std::string_view key) const {
  for (const std::string& line : SettingsLines)
    if (LineHasKey(line, key)) return line.substr(line.find('=') + 1);
  return {};
}

void Settings::SetSetting(std::string_view key, std::string_view value) {
  if (value.empty()) {
    // Every line of the key goes, so no older duplicate of a hand-edited
    // file surfaces in its place.
    std::erase_if(SettingsLines, [key](const std::string& line) { return LineHasKey(line, key); });
    return;
  }
  // The key is written as the caller spells it; the first matching line is replaced in place,
  // keeping its position.
  std::string line = std::string(key) + "=" + std::string(value);
  for (std::string& existing : SettingsLines) {
    if (LineHasKey(existing, key)) {
      existing = std::move(line);
      return;
    }
  }
  SettingsLines.push_back(std::move(line));
}

void Settings::AddRecentFile(std::string_view path) {
  const auto found = std::find(RecentFiles.begin(), RecentFiles.end(), path);
  if (found != RecentFiles.end()) {
    // Already first, so the order stays; otherwise the old entry moves to the front, so adding B
    // to [A, B, C] gives [B, A, C].
    if (found == RecentFiles.begin()) return;
    RecentFiles.erase(found);
  }
  RecentFiles.insert(RecentFiles.begin(), std::string(path));
}

bool Settings::GetBool(std::string_view key, bool def) const {
  return StrToBoolDef(GetSetting(key), def);
}

bool Settings::GetBool(std::string_view key) const {
  // The table's default is used; KnownKey throws std::out_of_range for a key not in the table.
  return GetBool(key, StrToBoolDef(KnownKey(key).defaultValue, false));
}

int Settings::GetInt(std::string_view key, int def) const {
  return StrToIntDef(GetSetting(key), def);
}

int Settings::GetInt(std::string_view key) const {
  return GetInt(key, StrToIntDef(KnownKey(key).defaultValue, 0));
}

double Settings::GetDouble(std::string_view key, double def) const {
  std::string text(Trim(GetSetting(key)));
  // Files written where the decimal separator is a comma read the same.
  std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  // After trimming and turning commas into dots, "3,5" reads as 3.5; any text left over, as in
  // "3.5 m", gives def.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return def;
  return value;
}

std::string Settings::GetText(std::string_view key) const {
  std::string value = GetSetting(key);
  if (!value.empty()) return value;
  // An empty stored value falls back to the table's default, and to "" for a key the table lacks.
  const SettingKey* known = FindSettingKey(key);
  return known ? known->defaultValue : std::string();
}

void Settings::SetBool(std::string_view key, bool value) {
  SetSetting(key, value ? "-1" : "0");
}

void Settings::SetInt(std::string_view key, int value) {
  SetSetting(key, std::to_string(value));
}

void Settings::SetDouble(std::string_view key, double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars without a format gives the shortest text that reads back to the same value, such as
  // "0.25"; if it fails, "0" is stored.
  SetSetting(key, ec == std::errc() ? std::string_view(buffer, end - buffer) : "0");
}

} // namespace kx
