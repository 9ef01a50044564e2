#pragma once
// Where the marker state of a GEDCOM file is kept. Normally beside it (the
// GEDCOM path + ".KX"); when the GEDCOM file's folder cannot be written (read-only
// media, a shared folder) in the user's data folder,
// $XDG_DATA_HOME/kinvex/markers/ (default ~/.local/share/kinvex/markers/),
// under a name made from the GEDCOM file's full path. Reads only the file
// system; any thread.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kx {

struct MarkerFilePaths {
  std::filesystem::path WriteTo;
  // The files that exist (beside the GEDCOM file, in the data folder),
  // newest first; their markers are merged. Empty: no marker state yet.
  std::vector<std::filesystem::path> ReadFrom;
  // The data-folder copy, to be removed once WriteTo (beside the GEDCOM
  // file again) holds its markers; empty when there is none to remove.
  std::filesystem::path Leftover;
  bool InDataFolder = false; // WriteTo is in the data folder
};

// Whether a new file can be made in a folder (access() for writing).
bool FolderWritable(const std::filesystem::path& folder);

// $XDG_DATA_HOME/kinvex/markers, or $HOME/.local/share/kinvex/markers.
std::filesystem::path MarkerDataFolder();

// The name in the data folder: the GEDCOM file's name, "-", 16 hex digits
// of a hash of its full path, ".KX", e.g. "family.ged-1f0c...e3.KX".
// gedcomPath is absolute here and below (FileSession::FileName).
std::filesystem::path KeptMarkerFile(const std::string& gedcomPath,
                                     const std::filesystem::path& dataFolder);

// Written beside the GEDCOM file when its folder is writable, else in the
// data folder. Read from both when both exist (a folder that was read-only
// for a while), so that the markers made meanwhile are not lost.
MarkerFilePaths
ChooseMarkerFiles(const std::string& gedcomPath, const std::filesystem::path& dataFolder,
                  const std::function<bool(const std::filesystem::path&)>& writable);

} // namespace kx
