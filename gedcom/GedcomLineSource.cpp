#include "gedcom/GedcomLineSource.h"

#include <algorithm>
#include <bit>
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

// A mark in the top bit of each of the eight bytes below 27. The lowest
// mark is always right; marks above it may be wrong (a borrow), and are
// checked byte by byte.
std::uint64_t LowBytes(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return (word - 0x1B1B1B1B1B1B1B1Bull) & ~word & 0x8080808080808080ull;
}

constexpr std::size_t kHeadSize = 4; // enough to tell UTF-32 from UTF-16

} // namespace

long long GedcomLineSource::Position() const {
  if (transcoder_) return fileRead_;
  return blockOffset_ + static_cast<long long>(begin_);
}

// Skips eight bytes at a time while none can end a line; the scan resumes
// where it stopped, so a long line that needs several reads is scanned once.
std::size_t GedcomLineSource::FindLineEnd() {
  const char* bytes = buffer_.get();
  std::size_t at = std::max(scanned_, begin_);
  while (at + 8 <= end_) {
    const std::uint64_t marks = LowBytes(bytes + at);
    if (marks == 0) {
      at += 8;
      continue;
    }
    // The first byte below 27 (a tab, say, or a line end).
    at += static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    if (IsLineEnd(static_cast<unsigned char>(bytes[at]))) {
      scanned_ = at;
      return at;
    }
    ++at;
  }
  while (at < end_ && !IsLineEnd(static_cast<unsigned char>(bytes[at])))
    ++at;
  scanned_ = at;
  return at;
}

// realloc, unlike a new block and a copy, lets the C library move a large
// block by remapping its pages, so the line in it is never held twice.
bool GedcomLineSource::GrowTo(std::size_t capacity) {
  char* grown = static_cast<char*>(std::realloc(buffer_.get(), capacity));
  if (!grown) return false;
  static_cast<void>(buffer_.release());
  buffer_.reset(grown);
  capacity_ = capacity;
  return true;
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
  if ((capacity_ == 0 || end_ * 2 > capacity_) &&
      !GrowTo(std::max(blockSize_, capacity_ > SIZE_MAX / 2 ? SIZE_MAX : capacity_ * 2))) {
    errorNumber_ = ENOMEM;
    return false;
  }
  const std::size_t wanted = capacity_ - end_;
  const std::size_t got = transcoder_ ? ReadTranscoded(buffer_.get() + end_, wanted)
                                      : ReadFile(buffer_.get() + end_, wanted);
  end_ += got;
  if (errorNumber_) return false;
  atEof_ = FileDrained() && transcodedUsed_ == transcoded_.size();
  return got > 0;
}

std::size_t GedcomLineSource::ReadFile(char* to, std::size_t wanted) {
  std::size_t got = std::min(wanted, head_.size());
  std::memcpy(to, head_.data(), got);
  head_.erase(0, got);
  if (got < wanted && !fileEnded_) {
    errno = 0;
    const std::size_t read = std::fread(to + got, 1, wanted - got, file_);
    fileRead_ += static_cast<long long>(read);
    if (read < wanted - got) {
      if (std::ferror(file_))
        errorNumber_ = errno ? errno : EIO;
      else
        fileEnded_ = true;
    }
    got += read;
  }
  return got;
}

std::size_t GedcomLineSource::ReadTranscoded(char* to, std::size_t wanted) {
  while (transcodedUsed_ == transcoded_.size() && !FileDrained() && !errorNumber_) {
    const std::size_t piece = std::min(wanted, blockSize_);
    raw_.resize(piece);
    const std::size_t read = ReadFile(raw_.data(), piece);
    transcoded_.resize(UnicodeTranscoder::MaxOutput(read));
    transcoded_.resize(transcoder_->Convert(std::string_view(raw_.data(), read), transcoded_.data(),
                                            FileDrained()));
    transcodedUsed_ = 0;
  }
  const std::size_t got = std::min(wanted, transcoded_.size() - transcodedUsed_);
  std::memcpy(to, transcoded_.data() + transcodedUsed_, got);
  transcodedUsed_ += got;
  return got;
}

// Reads the first bytes to tell the file's form, then drops a UTF-8
// byte-order mark from the text.
bool GedcomLineSource::Start() {
  started_ = true;
  head_.resize(kHeadSize);
  errno = 0;
  const std::size_t got = std::fread(head_.data(), 1, kHeadSize, file_);
  fileRead_ = static_cast<long long>(got);
  head_.resize(got);
  if (got < kHeadSize) {
    if (std::ferror(file_)) {
      errorNumber_ = errno ? errno : EIO;
      return false;
    }
    fileEnded_ = true;
  }
  const UnicodeTranscoder::Detected detected = UnicodeTranscoder::Detect(head_);
  form_ = detected.form;
  head_.erase(0, detected.byteOrderMark);
  if (form_ != UnicodeTranscoder::Form::None) transcoder_.emplace(form_);

  while (end_ - begin_ < 3 && !atEof_) {
    if (!Fill() && errorNumber_) return false;
  }
  if (end_ - begin_ >= 3 && std::memcmp(buffer_.get() + begin_, "\xEF\xBB\xBF", 3) == 0)
    begin_ += 3;
  return true;
}

GedcomLineSource::Result GedcomLineSource::Next(std::string_view& line, std::size_t maxLength) {
  if (ended_) return Result::End;
  if (!started_ && !Start()) return Result::Error;
  for (;;) {
    const std::size_t at = FindLineEnd();
    if (at - begin_ > maxLength) {
      line = std::string_view(buffer_.get() + begin_, maxLength);
      ended_ = true;
      return Result::TooLong;
    }
    if (at < end_) {
      const char byte = buffer_.get()[at];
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
      const char after = next < end_ ? buffer_.get()[next] : '\0';
      if ((after == '\r' || after == '\n') && after != byte) ++next;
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
