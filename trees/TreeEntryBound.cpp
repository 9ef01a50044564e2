#include "trees/TreeEntryBound.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace kx {

int TreeEntryBoundFor(long long availableBytes) {
  if (availableBytes < 0) return MaxTreeEntries;
  const long long entries = availableBytes / BytesPerTreeEntry;
  return static_cast<int>(std::clamp<long long>(entries, 1, MaxTreeEntries));
}

long long AvailableBytesOf(std::string_view meminfo) {
  constexpr std::string_view key = "MemAvailable:";
  std::size_t at = meminfo.find(key);
  while (at != std::string_view::npos && at > 0 && meminfo[at - 1] != '\n')
    at = meminfo.find(key, at + 1);
  if (at == std::string_view::npos) return -1;
  std::string_view rest = meminfo.substr(at + key.size());
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  long long kilobytes = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
  if (error != std::errc() || end == rest.data()) return -1;
  // The kernel writes "kB" and means units of 1024 bytes.
  return kilobytes * 1024;
}

int DefaultTreeEntryBound() {
  std::ifstream file("/proc/meminfo");
  if (!file) return MaxTreeEntries;
  std::ostringstream text;
  text << file.rdbuf();
  return TreeEntryBoundFor(AvailableBytesOf(text.str()));
}

} // namespace kx
