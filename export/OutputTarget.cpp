/*
 * Two std::filesystem look-ups made with error codes, so a failing query returns a result rather
 * than throwing.
 */
#include "export/OutputTarget.h"

namespace kx {

namespace fs = std::filesystem;

bool OutputTaken(const fs::path& path) {
  std::error_code error;
  // symlink_status does not follow a link, so a dangling link still counts as taken.
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

bool IsSameFile(const fs::path& output, const fs::path& gedcom) {
  std::error_code error;
  if (fs::exists(output, error) && fs::exists(gedcom, error))
    return fs::equivalent(output, gedcom, error);
  // A missing file cannot be compared by identity, so the normalised paths decide instead.
  return fs::weakly_canonical(output, error) == fs::weakly_canonical(gedcom, error);
}

} // namespace kx
