#pragma once
// UnicodeTranscoder: turns a file's UTF-16 or UTF-32 text into UTF-8 as it is
// read, so that everything after the reader sees UTF-8 bytes only.
//
// Detect tells the form from the first four bytes of a file: a byte-order
// mark, or else the zero bytes around a first ASCII character (a GEDCOM file
// begins with "0", so UTF-16LE shows 30 00, UTF-32BE 00 00 00 30). Anything
// else is left as it is (Form::None): 8-bit text or UTF-8.
//
// Convert takes the file's bytes in pieces of any size; a code unit or a
// surrogate pair cut between two pieces is kept for the next call. A unit
// that is not valid (a lone surrogate, a value above U+10FFFF, an odd byte
// left at the end) becomes U+FFFD and the text goes on.
//
// One object per file; one thread at a time.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kx {

class UnicodeTranscoder {
public:
  enum class Form { None, Utf16LE, Utf16BE, Utf32LE, Utf32BE };
  struct Detected {
    Form form = Form::None;
    std::size_t byteOrderMark = 0; // bytes of the mark, to be skipped
  };
  // head: the first four bytes of the file, fewer when it is shorter.
  static Detected Detect(std::string_view head);

  explicit UnicodeTranscoder(Form form);

  // Upper bound of the UTF-8 bytes one Convert call writes for in.
  static constexpr std::size_t MaxOutput(std::size_t inSize) { return (inSize / 2 + 4) * 3; }
  // Writes the UTF-8 of in's whole units to out (room for MaxOutput bytes)
  // and returns the bytes written. With last set, what is still kept is
  // written too (as U+FFFD).
  std::size_t Convert(std::string_view in, char* out, bool last);

private:
  std::uint32_t UnitAt(const unsigned char* bytes) const;
  char* Put(std::uint32_t unit, char* out);

  Form form_;
  std::size_t unitSize_;
  unsigned char kept_[4] = {}; // the start of a unit cut by the piece's end
  std::size_t keptSize_ = 0;
  std::uint32_t highSurrogate_ = 0; // waiting for its low half; 0 when none
};

} // namespace kx
