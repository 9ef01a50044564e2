/*
 * Converts the core's 8-bit text to and from QString according to one process-wide encoding, held
 * in an atomic and set per opened file from its detected character set. ToQString and FromQString
 * switch on that encoding to UTF-8, to the ANSEL routines, or to Windows-1252, which uses a
 * 32-entry table for 0x80-0x9F and treats every other byte as its own code point.
 * CharactersNotHeld reuses both conversions to find what a round trip loses.
 */
#include "ui/widgets/QtText.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "gedcom/AnselText.h"
#include "gedcom/FileCharacterSet.h"

namespace kx::ui {
namespace {

// Set on the user-interface thread; read wherever text is converted.
std::atomic<FileEncoding> currentEncoding = FileEncoding::Windows1252;

// Windows-1252 differs from Latin-1 only in 0x80-0x9F.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes 0x80-0x9F index the table from 0, so 0x80 becomes U+20AC; every other byte is the Latin-1
// code point of the same value.
QString FromCp1252(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char c : bytes)
    out.append(c >= 0x80 && c < 0xA0 ? QChar(kCp1252High[c - 0x80]) : QChar(c));
  return out;
}

// Code units outside the direct ranges are looked up in the table, e.g. U+2013 sits at index 22
// and becomes 0x96; anything not found, including U+0080 and each half of a surrogate pair,
// becomes '?'.
std::string ToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out.push_back(static_cast<char>(u));
      continue;
    }
    char mapped = '?';
    for (size_t i = 0; i < kCp1252High.size(); ++i)
      if (kCp1252High[i] == u) mapped = static_cast<char>(0x80 + i);
    out.push_back(mapped);
  }
  return out;
}

// Checks the top bit of every byte; empty input counts as ASCII.
bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

QString FromAnsel(std::string_view bytes) {
  // Most names and places are plain ASCII; they need no conversion.
  if (IsAscii(bytes))
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  const std::string utf8 = AnselToUtf8(bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
      .normalized(QString::NormalizationForm_C);
}

std::string ToAnsel(const QString& text) {
  // Composed first, so that letters ANSEL holds whole (o and u with horn)
  // stay whole; the core splits off the marks it can write.
  return Utf8ToAnsel(text.normalized(QString::NormalizationForm_C).toStdString());
}

} // namespace

void SetFileEncoding(FileEncoding encoding) {
  currentEncoding = encoding;
}
FileEncoding CurrentFileEncoding() {
  return currentEncoding;
}

void SetFileEncodingFor(const std::string& gedcomPath) {
  switch (DetectCharacterSet(gedcomPath)) {
  case FileCharacterSet::Utf8:
    SetFileEncoding(FileEncoding::Utf8);
    break;
  case FileCharacterSet::Ansel:
    SetFileEncoding(FileEncoding::Ansel);
    break;
  case FileCharacterSet::Windows1252:
    SetFileEncoding(FileEncoding::Windows1252);
    break;
  }
}

// Windows-1252 leaves the switch by break, so the Cp1252 conversion after it serves that case.
QString ToQString(std::string_view bytes) {
  switch (currentEncoding.load()) {
  case FileEncoding::Utf8:
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  case FileEncoding::Ansel:
    return FromAnsel(bytes);
  case FileEncoding::Windows1252:
    break;
  }
  return FromCp1252(bytes);
}

std::string FromQString(const QString& text) {
  switch (currentEncoding.load()) {
  case FileEncoding::Utf8:
    return text.toStdString();
  case FileEncoding::Ansel:
    return ToAnsel(text);
  case FileEncoding::Windows1252:
    break;
  }
  return ToCp1252(text);
}

// UTF-8 holds everything, so the check is skipped there. Otherwise each composed character, with a
// surrogate pair taken whole, is encoded and decoded again; if it comes back different it is
// collected once, e.g. 'ł' in Windows-1252 comes back as '?'.
QString CharactersNotHeld(const QString& text) {
  if (currentEncoding.load() == FileEncoding::Utf8) return {};
  QString lost;
  const QString composed = text.normalized(QString::NormalizationForm_C);
  for (qsizetype i = 0; i < composed.size();) {
    const qsizetype length = composed.at(i).isHighSurrogate() && i + 1 < composed.size() ? 2 : 1;
    const QString character = composed.mid(i, length);
    i += length;
    if (ToQString(FromQString(character)) != character && !lost.contains(character))
      lost += character;
  }
  return lost;
}

} // namespace kx::ui
