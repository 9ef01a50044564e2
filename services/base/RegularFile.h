#pragma once
// RegularFile: opens a file for reading only when it is a regular file. A
// pipe or a device could block the open or the reads for ever (a pipe
// without a writer, /dev/zero), so neither is opened; the open itself does not
// wait, in case the name changed between the look and the open.
//
// Any thread.

#include <cstdio>
#include <memory>
#include <string>

namespace kx {

class RegularFile {
public:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  using Stream = std::unique_ptr<std::FILE, Closer>;

  // The stream (blocking reads), or null with Error or NotRegular set.
  static RegularFile Open(const std::string& path);

  Stream File;
  long long Size = 0;
  int Error = 0;           // errno of a failed look or open
  bool NotRegular = false; // a folder, a device, a pipe or a socket
  bool Folder = false;
};

} // namespace kx
