#include "trees/TreeEntryBound.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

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
  // Read into the stack, unbuffered: after a big file is loaded, every
  // allocation of a size not asked for before may search a heap that the
  // loader left in pieces, which would make a small tree's build cost more
  // in a bigger file. The line wanted is near the top of a short file.
  std::FILE* file = std::fopen("/proc/meminfo", "r");
  if (!file) return MaxTreeEntries;
  std::setvbuf(file, nullptr, _IONBF, 0);
  std::array<char, 8192> text{};
  std::size_t size = 0;
  while (size < text.size()) {
    const std::size_t got = std::fread(text.data() + size, 1, text.size() - size, file);
    if (got == 0) break;
    size += got;
  }
  std::fclose(file);
  return TreeEntryBoundFor(AvailableBytesOf(std::string_view(text.data(), size)));
}

} // namespace kx
