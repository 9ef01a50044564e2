#include "gedcom/GedcomLineSource.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace kx {

GedcomLineSource::GedcomLineSource(std::FILE* file, std::size_t blockSize)
    : file_(file), blockSize_(std::max<std::size_t>(blockSize, 1)) {}

namespace {

bool IsLineEnd(unsigned char c) {
  return c <= 26 && (c == '\r' || c == '\n' || c == 26);
}

// True when one of the eight bytes is below 27 (may also flag bytes beside
// it; they are then checked one by one).
bool HasLowByte(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return ((word - 0x1B1B1B1B1B1B1B1Bull) & ~word & 0x8080808080808080ull) != 0;
}

} // namespace

// Skips eight bytes at a time while none can end a line; the scan resumes
// where it stopped, so a long line that needs several reads is scanned once.
std::size_t GedcomLineSource::FindLineEnd() {
  const char* bytes = buffer_.get();
  std::size_t at = std::max(scanned_, begin_);
  while (at < end_) {
    while (at + 8 <= end_ && !HasLowByte(bytes + at))
      at += 8;
    const std::size_t stop = std::min(at + 8, end_);
    while (at < stop && !IsLineEnd(static_cast<unsigned char>(bytes[at])))
      ++at;
    if (at < stop) break;
  }
  scanned_ = at;
  return at;
}

// Moves the unread tail to the front, grows the block when the tail fills
// half of it (so a long line needs few reads), and reads more. False when
// nothing more could be read.
bool GedcomLineSource::Fill() {
  if (begin_ > 0) {
    const std::size_t tail = end_ - begin_;
    std::memmove(buffer_.get(), buffer_.get() + begin_, tail);
    scanned_ = scanned_ > begin_ ? scanned_ - begin_ : 0;
    blockOffset_ += static_cast<long long>(begin_);
    begin_ = 0;
    end_ = tail;
  }
  if (capacity_ == 0 || end_ * 2 > capacity_) {
    const std::size_t capacity = std::max(blockSize_, capacity_ * 2);
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    if (end_) std::memcpy(buffer.get(), buffer_.get(), end_);
    buffer_ = std::move(buffer);
    capacity_ = capacity;
  }
  const std::size_t wanted = capacity_ - end_;
  errno = 0;
  const std::size_t got = std::fread(buffer_.get() + end_, 1, wanted, file_);
  end_ += got;
  if (got < wanted) {
    if (std::ferror(file_)) {
      errorNumber_ = errno ? errno : EIO;
      return false;
    }
    atEof_ = true;
  }
  return got > 0;
}

bool GedcomLineSource::DropByteOrderMark() {
  while (end_ - begin_ < 3 && !atEof_) {
    if (!Fill() && errorNumber_) return false;
  }
  if (end_ - begin_ >= 3 && std::memcmp(buffer_.get() + begin_, "\xEF\xBB\xBF", 3) == 0)
    begin_ += 3;
  return true;
}

GedcomLineSource::Result GedcomLineSource::Next(std::string_view& line) {
  if (ended_) return Result::End;
  if (!started_) {
    started_ = true;
    if (!DropByteOrderMark()) return Result::Error;
  }
  for (;;) {
    const std::size_t at = FindLineEnd();
    if (at < end_) {
      const char byte = buffer_[at];
      if (byte == '\x1a') {
        line = std::string_view(buffer_.get() + begin_, at - begin_);
        begin_ = at;
        ended_ = true;
        return line.empty() ? Result::End : Result::Line;
      }
      if (at + 1 == end_ && !atEof_) {
        // The byte behind a CR or LF decides whether the two form one line end.
        if (!Fill() && errorNumber_) return Result::Error;
        continue;
      }
      line = std::string_view(buffer_.get() + begin_, at - begin_);
      std::size_t next = at + 1;
      if (next < end_ && (buffer_[next] == '\r' || buffer_[next] == '\n') && buffer_[next] != byte)
        ++next;
      begin_ = next;
      return Result::Line;
    }
    if (atEof_) {
      ended_ = true;
      if (begin_ == end_) return Result::End;
      line = std::string_view(buffer_.get() + begin_, end_ - begin_);
      begin_ = end_;
      return Result::Line;
    }
    if (!Fill() && errorNumber_) return Result::Error;
  }
}

} // namespace kx
