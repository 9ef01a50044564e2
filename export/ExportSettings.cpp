/*
 * Two setting look-ups: a tab delimiter takes precedence over the other delimiter value, and XLS
 * over CSV.
 */
#include "export/ExportSettings.h"

namespace kx {

std::string ExportDelimiter(const Settings& settings) {
  return settings.GetBool("ExpDelimTab") ? std::string("\t")
                                         : settings.GetSetting("ExpDelimOtherVal");
}

std::string ExportExtension(const Settings& settings) {
  return settings.GetBool("ExpExtXLS") ? ".XLS" : ".CSV";
}

} // namespace kx
