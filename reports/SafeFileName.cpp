#include "reports/SafeFileName.h"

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
  if (dot == std::string_view::npos || name.size() - dot >= maxBytes) dot = name.size();
  const std::string_view extension = name.substr(dot);
  std::size_t keep = maxBytes - extension.size();
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
    --keep;
  return std::string(name.substr(0, keep)) + std::string(extension);
}

} // namespace kx
