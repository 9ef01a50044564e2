#pragma once
// Makes every write of this process past `bytes` bytes into a file fail
// with EFBIG while the object lives: a full disk that even root cannot
// write past, for the tests of what a failed write leaves behind.

#include <sys/resource.h>

namespace kx::test {

class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

} // namespace kx::test
