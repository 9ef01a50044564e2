/*
 * Lines are built in buffer_, and fwrite sees the buffer only when EndLine finds it at kFlushAt
 * bytes or more, and once more in Close. Open must come first; it resets the counters and failed_.
 * Once a write fails, Flush stops calling fwrite and Close returns false.
 */
#include "GedcomSink.h"

namespace kx::gen {

bool GedcomSink::Open(const std::string& path) {
  file_.reset(std::fopen(path.c_str(), "wb"));
  buffer_.clear();
  buffer_.reserve(kFlushAt + 4096);
  lines_ = 0;
  written_ = 0;
  failed_ = false;
  return file_ != nullptr;
}

bool GedcomSink::Close() {
  Flush();
  if (file_ && std::fflush(file_.get()) != 0) {
    failed_ = true;
  }
  if (file_ && std::fclose(file_.release()) != 0) {
    failed_ = true;
  }
  return !failed_;
}

GedcomSink& GedcomSink::Start(int level, std::string_view tag) {
  // Only levels 0 to 9 give a digit here.
  buffer_.push_back(static_cast<char>('0' + level));
  buffer_.push_back(' ');
  buffer_.append(tag);
  return *this;
}

GedcomSink& GedcomSink::Number(std::uint64_t n) {
  char digits[24];
  int len = 0;
  // The do-while writes "0" for zero; digits come out lowest first and are reversed below, and 24
  // bytes hold all 20 digits of the largest value.
  do {
    digits[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (len > 0) {
    buffer_.push_back(digits[--len]);
  }
  return *this;
}

GedcomSink& GedcomSink::Pointer(char kind, std::uint32_t id) {
  buffer_.push_back('@');
  buffer_.push_back(kind);
  Number(id);
  buffer_.push_back('@');
  return *this;
}

void GedcomSink::EndLine(std::string_view terminator) {
  buffer_.append(terminator);
  ++lines_;
  if (buffer_.size() >= kFlushAt) {
    Flush();
  }
}

void GedcomSink::Flush() {
  if (!buffer_.empty() && file_ && !failed_) {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) != buffer_.size()) {
      failed_ = true;
    }
  }
  // Bytes() counts everything ended, whether or not fwrite took it.
  written_ += buffer_.size();
  buffer_.clear();
}

} // namespace kx::gen
