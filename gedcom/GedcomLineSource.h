#pragma once
// GedcomLineSource: cuts an open file into text lines, reading it in large
// blocks (a file of half a gigabyte has tens of millions of lines).
//
// A line ends at CR, LF, CR LF or LF CR; a byte 26 (Ctrl-Z) ends the file.
// A UTF-8 byte-order mark at the start of the file is dropped. Lines may be
// of any length; the block grows to hold a long one.
//
// The source does not own the file. One thread at a time.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

namespace kx {

class GedcomLineSource {
public:
  enum class Result { Line, End, Error };
  static constexpr std::size_t kDefaultBlockSize = std::size_t(8) << 20;

  explicit GedcomLineSource(std::FILE* file, std::size_t blockSize = kDefaultBlockSize);

  // The next line, without its line end. The view stays valid until the next
  // call. After Error, ErrorNumber holds the system error number.
  Result Next(std::string_view& line);
  // File offset just behind the last line handed out.
  long long Position() const { return blockOffset_ + static_cast<long long>(begin_); }
  int ErrorNumber() const { return errorNumber_; }

private:
  std::size_t FindLineEnd();
  bool Fill();
  bool DropByteOrderMark();

  std::FILE* file_;
  std::size_t blockSize_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t begin_ = 0; // first byte not yet handed out
  std::size_t end_ = 0;   // end of the bytes read
  long long blockOffset_ = 0;
  bool atEof_ = false;
  bool ended_ = false;
  bool started_ = false;
  int errorNumber_ = 0;
  std::size_t scanned_ = 0; // no line end lies in [begin_, scanned_)
};

} // namespace kx
