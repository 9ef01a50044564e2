#include "tests/support/FileSizeLimit.h"

#include <csignal>

namespace kx::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  // Past the limit the kernel sends SIGXFSZ, which would end the test
  // program; ignored, the write returns EFBIG instead.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &old_);
  rlimit limit = old_;
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &old_);
  std::signal(SIGXFSZ, oldHandler_);
}

} // namespace kx::test
