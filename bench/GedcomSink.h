// GedcomSink: buffered line writer for the generated GEDCOM file.
// Owns the output file and a 1 MiB buffer; lines are built in place and the
// buffer goes out with fwrite when it is full, never per line. Counts lines
// and bytes for the closing figures. Not thread-safe.

#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kx::gen {

class GedcomSink {
public:
  // Opens (truncates) the file; false when it cannot be opened.
  bool Open(const std::string& path);
  // Writes what is buffered and closes the file; false on any write error.
  bool Close();

  // Starts the line "level TAG"; the line stays open until End().
  GedcomSink& Start(int level, std::string_view tag);
  GedcomSink& Put(std::string_view text) {
    buffer_.append(text);
    return *this;
  }
  GedcomSink& Put(char c) {
    buffer_.push_back(c);
    return *this;
  }
  GedcomSink& Number(std::uint64_t n);
  // "@" + kind + number + "@", as in @I12@.
  GedcomSink& Pointer(char kind, std::uint32_t id);
  void End() { EndLine("\n"); }
  // Ends the line with the given bytes ("\r\n", "\r" or "\n").
  void EndLine(std::string_view terminator);

  // Whole lines: "level TAG value", "level TAG", "level TAG @K1@".
  void Line(int level, std::string_view tag, std::string_view value) {
    Start(level, tag).Put(' ').Put(value).End();
  }
  void Line(int level, std::string_view tag) { Start(level, tag).End(); }
  void PointerLine(int level, std::string_view tag, char kind, std::uint32_t id) {
    Start(level, tag).Put(' ').Pointer(kind, id).End();
  }
  // "0 @K1@ TAG"
  void Record(char kind, std::uint32_t id, std::string_view tag) {
    Put("0 ").Pointer(kind, id).Put(' ').Put(tag).End();
  }

  std::uint64_t Lines() const { return lines_; }
  std::uint64_t Bytes() const { return written_ + buffer_.size(); }

private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  static constexpr std::size_t kFlushAt = std::size_t{1} << 20;

  void Flush();

  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string buffer_;
  std::uint64_t lines_ = 0;
  std::uint64_t written_ = 0;
  bool failed_ = false;
};

} // namespace kx::gen
