#include "markers/MarkerPaths.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace kx {

namespace fs = std::filesystem;

namespace {

// FNV-1a: the same name for the same path on every run and build.
std::uint64_t PathHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

// The path is already absolute (FileSession makes it so); links are
// resolved as well, so that a file reached through a link keeps its markers.
fs::path FullPath(const std::string& path) {
  std::error_code error;
  fs::path full = fs::weakly_canonical(path, error);
  return error ? fs::path(path).lexically_normal() : full;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::exists(fs::symlink_status(path, error));
}

fs::file_time_type ModifiedTime(const fs::path& path) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  return error ? fs::file_time_type::min() : time;
}

} // namespace

bool FolderWritable(const fs::path& folder) {
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

fs::path MarkerDataFolder() {
  fs::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    data = xdg;
  else
    data = HomeFolder() / ".local" / "share";
  return data / "kinvex" / "markers";
}

fs::path KeptMarkerFile(const std::string& gedcomPath, const fs::path& dataFolder) {
  const fs::path full = FullPath(gedcomPath);
  // Long file names are cut so that the whole name stays within the usual
  // limit of 255 bytes.
  std::string name = full.filename().string().substr(0, 200);
  char hash[24];
  std::snprintf(hash, sizeof hash, "-%016llx",
                static_cast<unsigned long long>(PathHash(full.string())));
  return dataFolder / (name + hash + ".KX");
}

MarkerFilePaths ChooseMarkerFiles(const std::string& gedcomPath, const fs::path& dataFolder,
                                  const std::function<bool(const fs::path&)>& writable) {
  const fs::path beside = gedcomPath + ".KX";
  const fs::path kept = KeptMarkerFile(gedcomPath, dataFolder);
  MarkerFilePaths paths;
  paths.InDataFolder = !writable(beside.parent_path());
  paths.WriteTo = paths.InDataFolder ? kept : beside;
  for (const fs::path& path : {beside, kept})
    if (Exists(path)) paths.ReadFrom.push_back(path);
  if (paths.ReadFrom.size() == 2 && ModifiedTime(kept) > ModifiedTime(beside))
    std::swap(paths.ReadFrom[0], paths.ReadFrom[1]);
  if (!paths.InDataFolder && Exists(kept)) paths.Leftover = kept;
  return paths;
}

} // namespace kx
