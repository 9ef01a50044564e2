#pragma once
// Lets this process map at most `extraBytes` more than it has mapped now
// while the object lives: a report that runs away with memory then fails
// with std::bad_alloc (or the sanitizer's out-of-memory report) within
// seconds instead of swapping the machine for minutes. Measured from the
// present size, so sanitizer builds, which reserve terabytes of shadow
// address space at start, get the same headroom as plain ones.

#include <sys/resource.h>

namespace kx::test {

class AddressSpaceLimit {
public:
  explicit AddressSpaceLimit(rlim_t extraBytes);
  ~AddressSpaceLimit();
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

  // Whether the limit is in force (the present size could be read).
  bool Active() const noexcept { return active_; }

private:
  rlimit old_{};
  bool active_ = false;
};

} // namespace kx::test
