/*
 * Makes report file names the file system accepts: the listed characters become "_", and an
 * overlong name is cut before its extension.
 */
#include "reports/SafeFileName.h"

#include "gedcom/Utf8Text.h"

namespace kx {

std::string SafeFileName(std::string_view name) {
  std::string safe(name);
  for (char bad : {'/', ':', '\\', '*', '"', '?'})
    for (char& c : safe)
      if (c == bad) c = '_';
  return safe;
}

std::string ShortenFileName(std::string_view name, std::size_t maxBytes) {
  if (name.size() <= maxBytes) return std::string(name);
  std::size_t dot = name.rfind('.');
  // With no dot, or with an extension as long as the limit, the extension is empty and the name is
  // cut plainly. A 300-byte name ending in ".RTF" keeps at most 251 bytes plus ".RTF".
  if (dot == std::string_view::npos || name.size() - dot >= maxBytes) dot = name.size();
  const std::string_view extension = name.substr(dot);
  const std::size_t keep = Utf8CharacterStart(name, maxBytes - extension.size());
  return std::string(name.substr(0, keep)) + std::string(extension);
}

} // namespace kx
