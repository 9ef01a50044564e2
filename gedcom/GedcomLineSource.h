#pragma once
// GedcomLineSource: cuts an open file into text lines, reading it in large
// blocks (a file of half a gigabyte has tens of millions of lines).
//
// A line ends at CR, LF, CR LF or LF CR; a byte 26 (Ctrl-Z) ends the file.
// A file in UTF-16 or UTF-32 (UnicodeTranscoder::Detect) is turned into
// UTF-8 as it is read; the lines handed out are UTF-8 then. A UTF-8
// byte-order mark at the start of the text is dropped.
//
// Lines may be of any length; the block grows to hold a long one, in place
// where the system allows (large blocks are remapped, not copied), so a long
// line is never held twice.
//
// The source does not own the file. One thread at a time.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gedcom/UnicodeTranscoder.h"

namespace kx {

class GedcomLineSource {
public:
  enum class Result { Line, End, Error, TooLong };
  static constexpr std::size_t kDefaultBlockSize = std::size_t(256) << 10;

  explicit GedcomLineSource(std::FILE* file, std::size_t blockSize = kDefaultBlockSize);

  // The next line, without its line end. The view stays valid until the next
  // call. After Error, ErrorNumber holds the system error number. A line of
  // more than maxLength bytes gives TooLong, its first maxLength bytes in
  // line, as soon as that many are read; the source ends there.
  Result Next(std::string_view& line,
              std::size_t maxLength = std::numeric_limits<std::size_t>::max());
  // File offset just behind the last line handed out (for a transcoded
  // file: the bytes of the file read so far).
  long long Position() const;
  int ErrorNumber() const { return errorNumber_; }
  // The file's form, known after the first call of Next.
  UnicodeTranscoder::Form Form() const { return form_; }

private:
  struct FreeBlock {
    void operator()(char* block) const { std::free(block); }
  };

  std::size_t FindLineEnd();
  bool Fill();
  bool GrowTo(std::size_t capacity);
  bool Start();
  // Up to wanted bytes of the file (the head kept by Start first).
  std::size_t ReadFile(char* to, std::size_t wanted);
  // Up to wanted bytes of UTF-8 from a transcoded file; 0 only at its end.
  std::size_t ReadTranscoded(char* to, std::size_t wanted);
  bool FileDrained() const { return fileEnded_ && head_.empty(); }

  std::FILE* file_;
  std::size_t blockSize_;
  std::unique_ptr<char, FreeBlock> buffer_;
  std::size_t capacity_ = 0;
  std::size_t begin_ = 0; // first byte not yet handed out
  std::size_t end_ = 0;   // end of the bytes read
  long long blockOffset_ = 0;
  bool atEof_ = false;
  bool ended_ = false;
  bool started_ = false;
  int errorNumber_ = 0;
  std::size_t scanned_ = 0; // no line end lies in [begin_, scanned_)

  UnicodeTranscoder::Form form_ = UnicodeTranscoder::Form::None;
  std::string head_; // the first bytes, read to tell the form, not yet used
  bool fileEnded_ = false;
  long long fileRead_ = 0;
  std::optional<UnicodeTranscoder> transcoder_;
  std::string transcoded_; // converted, not yet handed to the block
  std::size_t transcodedUsed_ = 0;
  std::string raw_; // scratch for the file's bytes before conversion
};

} // namespace kx
