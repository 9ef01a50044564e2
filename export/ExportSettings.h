#pragma once
// The settings every delimited export shares: the delimiter ("ExpDelimTab",
// else "ExpDelimOtherVal" unchanged, several characters or none) and the
// file extension ("ExpExtXLS": ".XLS", else ".CSV"; the content is
// delimited text either way). Reads the settings only.

#include <string>

#include "services/base/Settings.h"

namespace kx {

std::string ExportDelimiter(const Settings& settings);
// ".XLS" or ".CSV".
std::string ExportExtension(const Settings& settings);

} // namespace kx
