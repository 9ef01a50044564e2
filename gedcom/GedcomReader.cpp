#include "gedcom/GedcomReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "services/base/RegularFile.h"

namespace kx {

using namespace std::string_view_literals;

namespace {

constexpr std::string_view kUnicodeMessage =
    "UTF Encoding detected.  Kinvex does not support Unicode at this time.  To convert the "
    "GEDCOM file to ANSI, open it in Notepad and Save As a new file.  Be sure to change the "
    "Encoding drop-down to ANSI.  Open the new file in Kinvex.";
constexpr std::string_view kMacintoshMessage =
    "Macintosh Encoding detected.  Kinvex does not support Macintosh at this time. Try opening "
    "in Tessik and re-save.";
// Refusals without a message of their own; the file's name follows.
constexpr std::string_view kNotGedcom =
    "This is not a GEDCOM file (it does not begin with \"0 HEAD\"): ";
constexpr std::string_view kEmptyFile = "The GEDCOM file is empty: ";
constexpr std::string_view kHeaderOnly =
    "The GEDCOM file holds only its header line \"0 HEAD\" and no records: ";

// A first line longer than this cannot be the header: "0 HEAD" with blanks
// around it. It is judged from these bytes, whatever follows.
constexpr std::size_t kFirstLineLimit = 1024;

// Blanks in the sense of trimming: every control character and the space.
bool IsTrimmable(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsTrimmable(s.front()))
    s.remove_prefix(1);
  return s;
}
std::string_view Trim(std::string_view s) {
  s = TrimLeft(s);
  while (!s.empty() && IsTrimmable(s.back()))
    s.remove_suffix(1);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != b[i]) return false;
  }
  return true;
}

// The level: one or two digits at the start of the line; a third digit makes
// the line invalid (levels stop at 99). Returns -1 when invalid.
int LevelOf(std::string_view line, std::size_t& end) {
  if (line.empty() || !IsDigit(line[0])) return -1;
  int level = line[0] - '0';
  end = 1;
  if (line.size() > 1 && IsDigit(line[1])) {
    level = level * 10 + (line[1] - '0');
    end = 2;
    if (line.size() > 2 && IsDigit(line[2])) return -1;
  }
  return level;
}

// The four bytes of a four-letter tag, upper-cased, as one number.
constexpr std::uint32_t TagWord(std::string_view tag) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    char c = tag[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    word = word << 8 | static_cast<unsigned char>(c);
  }
  return word;
}

// Runs for every line of the file: one comparison of numbers per tag.
bool KeepsLeadingBlanks(std::string_view tag) {
  if (tag.size() != 4) return false;
  const std::uint32_t word = TagWord(tag);
  for (std::uint32_t t : {TagWord("NOTE"), TagWord("SOUR"), TagWord("CONT"), TagWord("CONC"),
                          TagWord("DESC"), TagWord("TEXT")})
    if (word == t) return true;
  return false;
}

char KindOf(std::string_view tag) {
  if (EqualsNoCase(tag, "INDI"sv)) return 'I';
  if (EqualsNoCase(tag, "FAM"sv)) return 'F';
  if (EqualsNoCase(tag, "NOTE"sv)) return 'N';
  if (EqualsNoCase(tag, "SOUR"sv)) return 'S';
  return 'O';
}

// "@xref@" (blanks after it allowed): xref; anything else, such as a calendar
// escape before a date, has no pointer.
std::string_view PointerOf(std::string_view value) {
  while (!value.empty() && IsTrimmable(value.back()))
    value.remove_suffix(1);
  if (value.size() < 3 || value.front() != '@' || value.back() != '@') return {};
  std::string_view inside = value.substr(1, value.size() - 2);
  for (char c : inside)
    if (IsBlank(c)) return {};
  return inside;
}

struct LineParts {
  std::string_view identifier, tag, value;
};

// "@I1@ INDI value": the identifier, then tag and value from the trimmed rest.
LineParts CutIdentifierLine(std::string_view rest) {
  LineParts parts;
  const std::size_t close = rest.find('@', 1);
  if (close == std::string_view::npos) {
    parts.identifier = Trim(rest.substr(1));
    return parts;
  }
  parts.identifier = Trim(rest.substr(1, close - 1));
  const std::string_view after = Trim(rest.substr(close + 1));
  const std::size_t space = after.find(' ');
  parts.tag = after.substr(0, space);
  if (space != std::string_view::npos) parts.value = after.substr(space + 1);
  return parts;
}

// Custom lines and the lines beneath them: the whole first word is the tag.
LineParts CutWordLine(std::string_view rest) {
  LineParts parts;
  const std::size_t space = rest.find(' ');
  parts.tag = Trim(rest.substr(0, space));
  if (space != std::string_view::npos) parts.value = rest.substr(space + 1);
  return parts;
}

// Standard lines: tags are cut to four characters (EMAIL becomes EMAI).
LineParts CutOrdinaryLine(std::string_view rest) {
  LineParts parts;
  std::size_t tagEnd = 0;
  while (tagEnd < rest.size() && tagEnd < 4 && !IsTrimmable(rest[tagEnd]))
    ++tagEnd;
  parts.tag = rest.substr(0, tagEnd);
  // The first blank from the second byte on; none lies inside the tag, and
  // it nearly always follows the tag at once.
  std::size_t space = std::max<std::size_t>(tagEnd, 1);
  while (space < rest.size() && rest[space] != ' ')
    ++space;
  if (space < rest.size()) parts.value = rest.substr(space + 1);
  if (!KeepsLeadingBlanks(parts.tag)) parts.value = TrimLeft(parts.value);
  return parts;
}

// GEDCOM 7: the whole first word is the tag, and "@@" begins a value that
// begins with one "@".
LineParts CutGedcom7Line(std::string_view rest) {
  LineParts parts;
  const std::size_t space = rest.find(' ');
  parts.tag = Trim(rest.substr(0, space));
  if (space != std::string_view::npos) parts.value = rest.substr(space + 1);
  if (!KeepsLeadingBlanks(parts.tag) && parts.tag != "SNOTE"sv) parts.value = TrimLeft(parts.value);
  return parts;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// The byte patterns a Unicode file shows when it is read as 8-bit text.
// (UTF-16 and UTF-32 never show here: the line source converts them.)
bool HasUnicodeSignature(std::string_view line) {
  for (std::string_view sig : {"n++"sv, "\xA6\xA0"sv}) {
    if (StartsWith(line, sig)) return true;
  }
  if (line == "0\xA6\xA0"sv) return true;
  for (std::string_view sig : {"\xA0\xA6"sv, "+/v"sv, "\x98\x64\x4C"sv, "\xA6\x73\x66"sv,
                               "\x0E\xA6\xA0"sv, "ve("sv, "\x38\x31\xF2"sv}) {
    if (StartsWith(line, sig)) return true;
  }
  return false;
}

} // namespace

GedcomReader::GedcomReader(FrontEnd& frontEnd) : frontEnd_(frontEnd) {}

void GedcomReader::ResetState() {
  LineNumber = -1;
  SourceForm = UnicodeTranscoder::Form::None;
  CurrentRecordID.clear();
  idGroup_ = nullptr;
  CurrentLevel1Tag.clear();
  level1Code_ = -1;
  InCustomTag = false;
  CustomLevel = 99;
  ReadFailed = false;
  InvalidFile = false;
  GedcomVersion.clear();
  Gedcom7 = false;
  inHeader_ = inGedc_ = false;
  voidLevel_ = -1;
  RecordGroups.clear();
  scratch_.Clear();
}

bool GedcomReader::ReadGedcomFile(const std::string& fileName) {
  ResetState();
  const RegularFile opened = RegularFile::Open(fileName);
  if (!opened.File) {
    std::string message = "Cannot open GEDCOM file: \r\n";
    if (opened.Folder)
      message += fileName + " is a folder, not a file.";
    else if (opened.NotRegular)
      message += fileName + " is not a regular file (it is a device, pipe or socket).";
    else
      message += std::to_string(opened.Error) + ":" + std::strerror(opened.Error);
    frontEnd_.Message(message);
    InvalidFile = true;
    return false;
  }
  std::setvbuf(opened.File.get(), nullptr, _IONBF, 0); // the line source reads whole blocks
  frontEnd_.ProgressRange(0, opened.Size);
  fileName_ = ShownName.empty() ? fileName : ShownName;

  GedcomLineSource source(opened.File.get(), BlockSize);
  try {
    ReadRecords(source);
  } catch (const EGEDListError&) {
    ReportReadError(EFBIG);
  } catch (const std::bad_alloc&) {
    ReportReadError(ENOMEM);
  } catch (const std::length_error&) {
    ReportReadError(ENOMEM);
  }
  FinishGroup();
  scratch_.ReleaseStorage();
  return !InvalidFile && !ReadFailed;
}

void GedcomReader::ReadRecords(GedcomLineSource& source) {
  std::string_view view;
  const auto first = source.Next(view, kFirstLineLimit);
  SourceForm = source.Form();
  if (first == GedcomLineSource::Result::End) return Refuse(kEmptyFile);
  LineNumber = 1;
  if (first == GedcomLineSource::Result::Error) return ReportReadError(source.ErrorNumber());
  if (!AcceptFirstLine(view, first == GedcomLineSource::Result::Line)) {
    InvalidFile = true;
    return;
  }
  const std::string firstLine(view); // the view dies with the next read

  std::string_view line;
  auto result = NextLine(source, line);
  if (result == GedcomLineSource::Result::Error) return ReportReadError(source.ErrorNumber());
  // A header line and nothing else is no file to show.
  if (result == GedcomLineSource::Result::End) return Refuse(kHeaderOnly);
  const int lineNumber = LineNumber;
  LineNumber = 1;
  HandleLine(firstLine);
  LineNumber = lineNumber;
  while (!ReadFailed) {
    HandleLine(line);
    if (ReadFailed) break;
    result = NextLine(source, line);
    if (result == GedcomLineSource::Result::End) break;
    if (result == GedcomLineSource::Result::Error) return ReportReadError(source.ErrorNumber());
  }
}

GedcomLineSource::Result GedcomReader::NextLine(GedcomLineSource& source, std::string_view& line) {
  for (;;) {
    ++LineNumber;
    if (LineNumber % 250 == 0) {
      frontEnd_.ProgressPosition(source.Position());
      frontEnd_.ProcessPendingEvents();
    }
    const auto result = source.Next(line);
    if (result != GedcomLineSource::Result::Line || !Trim(line).empty()) return result;
  }
}

bool GedcomReader::AcceptFirstLine(std::string_view line, bool whole) {
  if (whole && Trim(line) == "0 HEAD") return true;
  bool told = false;
  if (HasUnicodeSignature(line)) {
    frontEnd_.Message(kUnicodeMessage);
    told = true;
  }
  if (StartsWith(line, "0 HEAD1")) {
    frontEnd_.Message(kMacintoshMessage);
    told = true;
  }
  if (!told) frontEnd_.Message(std::string(kNotGedcom) + fileName_);
  return false;
}

void GedcomReader::Refuse(std::string_view why) {
  frontEnd_.Message(std::string(why) + fileName_);
  InvalidFile = true;
}

void GedcomReader::HandleLine(std::string_view line) {
  std::size_t end = 0;
  if (LevelOf(line, end) == 0) FinishGroup();
  ParseLine(line, scratch_);
}

void GedcomReader::FinishGroup() {
  if (scratch_.Count() == 0) return;
  RecordGroups.push_back(std::make_unique<JGEDList>(scratch_, slabs_));
  scratch_.Clear();
  if (OnGroupRead) OnGroupRead(*RecordGroups.back());
}

void GedcomReader::ReportReadError(int errorNumber) {
  frontEnd_.Message("Error encountered reading GEDCOM file at line " + std::to_string(LineNumber) +
                    "\r\n" + std::to_string(errorNumber) + ":" + std::strerror(errorNumber));
  ReadFailed = true;
}

void GedcomReader::ParseLine(std::string_view line, JGEDList& group) {
  std::size_t pos = 0;
  const int level = LevelOf(line, pos);
  if (level < 0) {
    frontEnd_.Message("Invalid Level Number in GEDCOM file at line " + std::to_string(LineNumber));
    ReadFailed = true;
    return;
  }
  if (voidLevel_ >= 0) {
    if (level > voidLevel_) return;
    voidLevel_ = -1;
  }
  while (pos < line.size() && IsBlank(line[pos]))
    ++pos;
  const std::string_view rest = line.substr(pos);

  LineParts parts;
  bool isCustom = false;
  if (!rest.empty() && rest.front() == '@') {
    parts = CutIdentifierLine(rest);
    InCustomTag = false;
  } else if (Gedcom7) {
    parts = CutGedcom7Line(rest);
    isCustom = !parts.tag.empty() && parts.tag.front() == '_';
    if (isCustom) {
      InCustomTag = true;
      CustomLevel = static_cast<std::uint8_t>(level);
    } else if (InCustomTag && level > CustomLevel) {
      isCustom = true;
    } else {
      InCustomTag = false;
    }
  } else if (!rest.empty() && rest.front() == '_') {
    parts = CutWordLine(rest);
    isCustom = true;
    InCustomTag = true;
    CustomLevel = static_cast<std::uint8_t>(level);
  } else if (InCustomTag && level > CustomLevel) {
    parts = CutWordLine(rest);
    isCustom = true;
  } else {
    parts = CutOrdinaryLine(rest);
    InCustomTag = false;
  }

  std::string_view pointer = PointerOf(parts.value);
  if (Gedcom7) {
    if (StartsWith(parts.value, "@@")) {
      parts.value.remove_prefix(1);
      pointer = {};
    } else if (pointer == "VOID"sv) {
      if (!KeepRawLines) {
        voidLevel_ = level;
        return;
      }
      pointer = {};
    }
    if (parts.tag == "SNOTE"sv) parts.tag = "NOTE"sv;
  }
  if (level == 0 || inHeader_) WatchHeader(level, parts.tag, parts.value);

  const int tagCode = JGEDList::TagCode(parts.tag);
  std::string_view parentTag;
  int parentCode = -1;
  if (level == 0) {
    CurrentRecordID.assign(parts.identifier);
    group.SetRecordID(parts.identifier);
    idGroup_ = &group;
    group.SetRecordKind(KindOf(parts.tag));
    group.SetFirstLine(LineNumber);
  } else if (level == 1) {
    CurrentLevel1Tag.assign(parts.tag);
    level1Code_ = tagCode;
  } else {
    parentTag = CurrentLevel1Tag;
    parentCode = level1Code_;
  }
  // The group's own copy of the identifier, when it holds the current one:
  // Add tells it is the group's by its address, without comparing bytes.
  const std::string_view recordID =
      &group == idGroup_ ? group.RecordID() : std::string_view(CurrentRecordID);
  group.Add(static_cast<std::uint8_t>(level), isCustom, recordID, parts.tag, tagCode, parts.value,
            parentTag, parentCode, pointer, KeepRawLines ? line : std::string_view());
}

void GedcomReader::WatchHeader(int level, std::string_view tag, std::string_view value) {
  if (level == 0) {
    inHeader_ = tag == "HEAD"sv && RecordGroups.empty() && GedcomVersion.empty();
    inGedc_ = false;
    return;
  }
  if (!inHeader_) return;
  if (level == 1) {
    inGedc_ = tag == "GEDC"sv;
  } else if (level == 2 && inGedc_ && tag == "VERS"sv && GedcomVersion.empty()) {
    GedcomVersion.assign(Trim(value));
    // A version 7 header switches the rest of the file (its own later
    // lines too) to the GEDCOM 7 rules.
    Gedcom7 = !GedcomVersion.empty() && GedcomVersion.front() == '7';
  }
}

void GedcomReader::UseSeparatorSettings(bool concSpace, bool contSpace) {
  ConcSeparator = concSpace ? " " : "";
  ContSeparator = contSpace ? "" : "\r\n";
}

std::string GedcomReader::JoinContinuation(const JGEDList& group, std::string_view value,
                                           int& index) const {
  return JoinContinuation(group, value, index, ConcSeparator, ContSeparator);
}

std::string GedcomReader::JoinContinuation(const JGEDList& group, std::string_view value,
                                           int& index, std::string_view concSeparator,
                                           std::string_view contSeparator) {
  std::string joined(value);
  const int level = group.LevelAt(index);
  int next = index + 1;
  for (; next < group.Count(); ++next) {
    const JGEDRecord line = group.Get(next);
    if (line.Level <= level) break;
    if (line.Tag == "CONC"sv) {
      joined += concSeparator;
    } else if (line.Tag == "CONT"sv) {
      joined += contSeparator;
    } else {
      break;
    }
    joined += line.Value;
  }
  index = next;
  return joined;
}

} // namespace kx
