/*
 * Detects UTF-16 or UTF-32 from a file's first bytes, either by byte-order mark or by ASCII padded
 * with zero bytes, and re-encodes such text through PutUtf8. Convert takes chunks cut anywhere.
 * Bytes of a split unit wait in kept_, and a UTF-16 high surrogate waits in highSurrogate_ for its
 * low half. The last call turns either leftover into a replacement character.
 */
#include "gedcom/UnicodeTranscoder.h"

#include "gedcom/Utf8Text.h"

namespace kx {

namespace {

// Zero is excluded so that four zero bytes match no unmarked pattern.
bool IsAscii(unsigned char c) {
  return c > 0 && c < 0x80;
}

} // namespace

UnicodeTranscoder::Detected UnicodeTranscoder::Detect(std::string_view head) {
  unsigned char b[4] = {1, 1, 1, 1}; // missing bytes match no pattern
  for (std::size_t i = 0; i < 4 && i < head.size(); ++i)
    b[i] = static_cast<unsigned char>(head[i]);
  const bool four = head.size() >= 4, two = head.size() >= 2;
  // UTF-32LE's mark begins with UTF-16LE's, so the longer marks go first.
  if (four && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0) return {Form::Utf32LE, 4};
  if (four && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) return {Form::Utf32BE, 4};
  if (two && b[0] == 0xFF && b[1] == 0xFE) return {Form::Utf16LE, 2};
  if (two && b[0] == 0xFE && b[1] == 0xFF) return {Form::Utf16BE, 2};
  // Without a mark, an ASCII byte among zeros decides. 30 00 00 00 also fits the UTF-16LE test, so
  // the 32-bit forms are tried first.
  if (four && IsAscii(b[0]) && b[1] == 0 && b[2] == 0 && b[3] == 0) return {Form::Utf32LE, 0};
  if (four && b[0] == 0 && b[1] == 0 && b[2] == 0 && IsAscii(b[3])) return {Form::Utf32BE, 0};
  if (two && IsAscii(b[0]) && b[1] == 0) return {Form::Utf16LE, 0};
  if (two && b[0] == 0 && IsAscii(b[1])) return {Form::Utf16BE, 0};
  return {};
}

// UTF-32 forms read four-byte units; all others read two.
UnicodeTranscoder::UnicodeTranscoder(Form form)
    : form_(form), unitSize_(form == Form::Utf32LE || form == Form::Utf32BE ? 4 : 2) {}

std::uint32_t UnicodeTranscoder::UnitAt(const unsigned char* b) const {
  switch (form_) {
  case Form::Utf16LE:
    return b[0] | (std::uint32_t(b[1]) << 8);
  case Form::Utf16BE:
    return b[1] | (std::uint32_t(b[0]) << 8);
  case Form::Utf32LE:
    return b[0] | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
           (std::uint32_t(b[3]) << 24);
  case Form::Utf32BE:
    return b[3] | (std::uint32_t(b[2]) << 8) | (std::uint32_t(b[1]) << 16) |
           (std::uint32_t(b[0]) << 24);
  case Form::None:
    break;
  }
  return b[0];
}

char* UnicodeTranscoder::Put(std::uint32_t unit, char* out) {
  const bool high = unit >= 0xD800 && unit <= 0xDBFF;
  const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
  if (highSurrogate_) {
    const std::uint32_t first = highSurrogate_;
    highSurrogate_ = 0;
    // D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (low) return PutUtf8(0x10000 + ((first - 0xD800) << 10) + (unit - 0xDC00), out);
    // An unpaired high surrogate becomes a replacement character, and this unit is then handled as
    // usual.
    out = PutUtf8(kReplacementCharacter, out);
  }
  if (high && unitSize_ == 2) {
    highSurrogate_ = unit;
    return out;
  }
  // Unpaired low surrogates, any surrogate in UTF-32 and values past 0x10FFFF are replaced.
  if (high || low || unit > 0x10FFFF) return PutUtf8(kReplacementCharacter, out);
  return PutUtf8(unit, out);
}

std::size_t UnicodeTranscoder::Convert(std::string_view in, char* out, bool last) {
  char* const start = out;
  auto bytes = reinterpret_cast<const unsigned char*>(in.data());
  std::size_t size = in.size();
  // Completes a unit split across calls before reading whole units; a chunk still too short just
  // adds to kept_.
  if (keptSize_) {
    while (keptSize_ < unitSize_ && keptSize_ < sizeof kept_ && size) {
      kept_[keptSize_++] = *bytes++;
      --size;
    }
    if (keptSize_ == unitSize_) {
      out = Put(UnitAt(kept_), out);
      keptSize_ = 0;
    }
  }
  for (; size >= unitSize_; bytes += unitSize_, size -= unitSize_)
    out = Put(UnitAt(bytes), out);
  // Left: less than a unit, and nothing kept before (a kept start took all
  // the bytes it needed first).
  for (std::size_t i = 0; i < size && i < sizeof kept_; ++i)
    kept_[keptSize_++] = bytes[i];
  // Flushes both leftovers and resets, so the transcoder can start a new text.
  if (last) {
    if (highSurrogate_) out = PutUtf8(kReplacementCharacter, out);
    if (keptSize_) out = PutUtf8(kReplacementCharacter, out);
    highSurrogate_ = 0;
    keptSize_ = 0;
  }
  return static_cast<std::size_t>(out - start);
}

} // namespace kx
