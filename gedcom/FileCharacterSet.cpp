#include "gedcom/FileCharacterSet.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "gedcom/UnicodeTranscoder.h"
#include "services/base/RegularFile.h"

namespace kx {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCtrlZ = 26;
constexpr std::size_t kFormHeadSize = 4; // what UnicodeTranscoder::Detect looks at

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// What one header line tells: nothing, the end of the header (a level-0
// line), or the character set (a level-1 CHAR line).
enum class LineMeaning { Nothing, HeaderEnds, CharLine };

LineMeaning MeaningOf(std::string_view line, std::string_view& charValue) {
  line = TrimBlanks(line);
  std::size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9')
    ++digits;
  if (digits == 0) return LineMeaning::Nothing;
  std::string_view level = line.substr(0, digits);
  while (level.size() > 1 && level.front() == '0')
    level.remove_prefix(1);
  if (level == "0") return LineMeaning::HeaderEnds;
  if (level != "1") return LineMeaning::Nothing;
  std::string_view rest = line.substr(digits);
  if (rest.empty() || !IsBlank(rest.front())) return LineMeaning::Nothing;
  rest = TrimBlanks(rest);
  std::size_t tagEnd = 0;
  while (tagEnd < rest.size() && !IsBlank(rest[tagEnd]))
    ++tagEnd;
  if (!EqualNoCase(rest.substr(0, tagEnd), "CHAR")) return LineMeaning::Nothing;
  charValue = TrimBlanks(rest.substr(tagEnd));
  return LineMeaning::CharLine;
}

// The decision on the bytes seen so far, or nothing when more bytes could
// still change it (complete is false while the file has more to read; the last
// line is then possibly cut short and is not judged).
std::optional<FileCharacterSet> ScanHead(std::string_view bytes, bool complete) {
  if (!complete && bytes.size() < kFormHeadSize) return std::nullopt;
  if (UnicodeTranscoder::Detect(bytes.substr(0, kFormHeadSize)).form !=
      UnicodeTranscoder::Form::None)
    return FileCharacterSet::Utf8;
  if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    return FileCharacterSet::Utf8;
  if (!complete && kUtf8ByteOrderMark.substr(0, bytes.size()) == bytes) return std::nullopt;

  bool firstLine = true;
  // GEDCOM 7 is UTF-8 only and needs no CHAR line.
  bool inGedc = false, seven = false;
  const FileCharacterSet withoutChar = FileCharacterSet::Windows1252;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find_first_of(std::string_view("\r\n\x1A", 3), pos);
    if (end == std::string_view::npos && !complete) return std::nullopt;
    const std::string_view line =
        bytes.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (!TrimBlanks(line).empty()) {
      std::string_view charValue;
      const LineMeaning meaning = MeaningOf(line, charValue);
      if (!firstLine && meaning == LineMeaning::HeaderEnds)
        return seven ? FileCharacterSet::Utf8 : withoutChar;
      if (!firstLine && meaning == LineMeaning::CharLine) return CharacterSetNamed(charValue);
      const std::string_view trimmed = TrimBlanks(line);
      if (trimmed.substr(0, 2) == "1 ") inGedc = trimmed == "1 GEDC";
      if (inGedc && trimmed.substr(0, 8) == "2 VERS 7") seven = true;
      firstLine = false;
    }
    if (end == std::string_view::npos || bytes[end] == kCtrlZ)
      return seven ? FileCharacterSet::Utf8 : withoutChar;
    pos = end + 1;
  }
  if (complete) return seven ? FileCharacterSet::Utf8 : withoutChar;
  return std::nullopt;
}

} // namespace

FileCharacterSet CharacterSetNamed(std::string_view charValue) {
  charValue = TrimBlanks(charValue);
  // A 16- or 32-bit file is told by its bytes, not by this name, so a file
  // whose bytes are 8-bit and that calls itself UNICODE holds UTF-8.
  if (EqualNoCase(charValue, "UTF-8") || EqualNoCase(charValue, "UTF8") ||
      EqualNoCase(charValue, "UNICODE"))
    return FileCharacterSet::Utf8;
  if (EqualNoCase(charValue, "ANSEL")) return FileCharacterSet::Ansel;
  return FileCharacterSet::Windows1252;
}

FileCharacterSet CharacterSetOfHead(std::string_view head) {
  return *ScanHead(head, true);
}

FileCharacterSet DetectCharacterSet(const std::string& gedcomPath) {
  // A GEDZIP archive holds a GEDCOM 7 file, which is UTF-8.
  if (gedcomPath.size() >= 4 &&
      EqualNoCase(std::string_view(gedcomPath).substr(gedcomPath.size() - 4), ".gdz"))
    return FileCharacterSet::Utf8;
  // The window asks before the reader has looked at the file: a pipe must
  // not block it here either.
  const RegularFile in = RegularFile::Open(gedcomPath);
  if (!in.File) return FileCharacterSet::Windows1252;
  // Most headers fit the first block; the block doubles for the rare long
  // one, so the head is scanned only a few times before the limit.
  std::string head;
  std::size_t block = std::size_t(16) << 10;
  while (head.size() < kCharacterSetHeadLimit) {
    const std::size_t want = std::min(block, kCharacterSetHeadLimit - head.size());
    const std::size_t had = head.size();
    head.resize(had + want);
    const std::size_t got = std::fread(head.data() + had, 1, want, in.File.get());
    head.resize(had + got);
    if (std::ferror(in.File.get())) return FileCharacterSet::Windows1252;
    const bool complete = got < want || head.size() >= kCharacterSetHeadLimit;
    if (auto found = ScanHead(head, complete)) return *found;
    block *= 2;
  }
  return FileCharacterSet::Windows1252;
}

} // namespace kx
