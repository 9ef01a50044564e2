/*
 * Caps the process address space at its current mapped size plus extraBytes for the object's
 * lifetime, then restores the previous limit on destruction. If VmSize or the old limit cannot be
 * read, or the cap would pass a finite hard maximum, it does nothing.
 */
#include "tests/reports/AddressSpaceLimit.h"

#include <fstream>
#include <string>

namespace kx::test {

namespace {

// VmSize of /proc/self/status in bytes; 0 when it cannot be read.
rlim_t MappedBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  return 0;
}

} // namespace

AddressSpaceLimit::AddressSpaceLimit(rlim_t extraBytes) {
  const rlim_t mapped = MappedBytes();
  if (mapped == 0 || getrlimit(RLIMIT_AS, &old_) != 0) return;
  rlimit limit = old_;
  limit.rlim_cur = mapped + extraBytes;
  if (old_.rlim_max != RLIM_INFINITY && limit.rlim_cur > old_.rlim_max) return;
  active_ = setrlimit(RLIMIT_AS, &limit) == 0;
}

AddressSpaceLimit::~AddressSpaceLimit() {
  if (active_) setrlimit(RLIMIT_AS, &old_);
}

} // namespace kx::test
