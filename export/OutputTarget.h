#pragma once
// Checks on a file an export is about to write: whether something already
// stands under its name (the overwrite question), and whether writing it
// would replace the open GEDCOM file, which no export ever does. Pure
// look-ups of the file system; any thread.

#include <filesystem>

namespace kx {

// Whether anything, even a link that leads nowhere, stands under the name.
bool OutputTaken(const std::filesystem::path& path);
// Whether output is the GEDCOM file itself: the same name reached another
// way, or a link to it.
bool IsSameFile(const std::filesystem::path& output, const std::filesystem::path& gedcom);

} // namespace kx
