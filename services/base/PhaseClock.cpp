#include "services/base/PhaseClock.h"

#include <system_error>

#include "search/match/TextRoutines.h"

namespace kx {

std::int64_t PhaseClock::Resident() noexcept {
  try {
    return ProcessMemoryUsage();
  } catch (const std::system_error&) {
    return -1; // no /proc: the mark keeps its time alone
  }
}

} // namespace kx
